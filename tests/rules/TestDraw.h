#pragma once
// The rules' tests deal from their own small generator (splitmix64): the rules take any source
// of numbers, and these tests need no engine.
#include <cstdint>

#include "rules/NorthCardHand.h"

inline NorthCardHand::Draw TestDraw(uint64_t seed) {
    return [x = seed](uint32_t n) mutable {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<uint32_t>(z % n);
    };
}
