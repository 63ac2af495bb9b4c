#pragma once
#include <cstdint>

#include "rules/SeatView.h"
#include "rules/SourthCardComputer.h"

// The Easy computer plays like somebody still learning the game: it leads a card it happens to
// pick, breaking its pairs and straights, throws a 2 on the first single it can, and often
// forgets to cut. Every move it makes is a legal one; its chances come from a seed drawn from
// the computers' stream, so a seeded game replays exactly.
class EasyComputer {
public:
    // Out of 100: how often it leads a card at random, spends a 2 on a single it could answer
    // otherwise, lets a cut go by, and lets any other answer it has go by. Tuned so that one
    // Easy seat among three Normal ones wins one hand in ten or fewer.
    static constexpr uint32_t RANDOM_LEAD = 85;
    static constexpr uint32_t EARLY_TWO = 90;
    static constexpr uint32_t MISSED_CUT = 80;
    static constexpr uint32_t MISSED_ANSWER = 8;

    static ComputerMove Choose(const SeatView& view, uint64_t seed);
};
