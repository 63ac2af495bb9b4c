#pragma once
#include <cstdint>

#include "rules/ComputerLevel.h"
#include "rules/SeatView.h"
#include "rules/SourthCardComputer.h"

// The move of a computer seat at its level. The table's Normal seats keep asking their own
// SourthCardComputer as they always have; Easy and Hard never Wait, they answer every kind.
class LevelComputer {
public:
    static ComputerMove Choose(ComputerLevel::Level level, const SeatView& view, uint64_t seed);
};
