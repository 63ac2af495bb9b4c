#pragma once
#include <cstdint>
#include <vector>

#include "rules/SeatView.h"
#include "rules/TypeCard.h"

// Every play a seat may make now, each judged by BeatRule: singles, pairs, triples, fours and
// straights (no 2 in a straight, as the computers have always kept it) from the seat's hand.
class MoveList {
public:
    struct Move {
        std::vector<uint8_t> cards;  // ascending
        TYPE_CARD type = TYPE_CARD::Unknow;
    };
    // In a fixed order for a given hand and table: by size, then from the lowest card up.
    static std::vector<Move> Legal(const SeatView& view);
};
