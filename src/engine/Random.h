#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random generator; seeded from the command line for replayable runs.
class Random {
public:
    static void Seed(uint64_t seed);
    // min .. maxExclusive - 1; gives min when the range is empty.
    static int Range(int min, int maxExclusive);
    // min .. max inclusive.
    static float Range(float min, float max);
    static std::mt19937_64& Generator();
};

}  // namespace engine
