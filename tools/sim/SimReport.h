#pragma once
// What dade-sim prints: a table for people, or one JSON object for scripts.
#include <string>

#include "sim/BettingSim.h"
#include "sim/TienLenSim.h"

struct SimReport {
    static std::string Text(const BettingSim::Tally& tally, uint64_t seed);
    static std::string Json(const BettingSim::Tally& tally, uint64_t seed);
    static std::string Text(const TienLenSim::Tally& tally, uint64_t seed);
    static std::string Json(const TienLenSim::Tally& tally, uint64_t seed);
    // The name of a door, as the tables call it ("tài", "sum 9", "face 3", "k = 1").
    static std::string DoorName(BettingSim::Game game, size_t door);
};
