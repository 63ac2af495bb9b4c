#pragma once
#include <cstdint>

namespace engine {

// One replayable stream of random numbers. The generator (xoshiro256**, seeded through
// splitmix64) and the mapping from its bits to a range are our own, not the standard library's
// distributions, whose output differs from one standard library to the next: a seed gives the
// same numbers on every toolchain.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t Next();
    // 0 .. n - 1, every value equally likely; 0 when n is 0.
    uint32_t Below(uint32_t n);
    // min .. maxExclusive - 1; min when the range is empty.
    int Range(int min, int maxExclusive);
    // min up to (not quite) max; min when the range is empty.
    float Range(float min, float max);

private:
    uint64_t state[4] = {};
};

}  // namespace engine
