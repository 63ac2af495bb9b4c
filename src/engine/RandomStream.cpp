/*
 * Expands a 64-bit seed into four state words and maps draws from them to integer and float ranges
 * with fixed arithmetic. Below and the float Range pull from Next, and the integer Range from
 * Below, so the number and order of calls decide what later calls return.
 */
#include "engine/RandomStream.h"

namespace engine {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomStream::Seed(uint64_t seed) {
    // splitmix64 never gives four zero words, which would stall the generator.
    for (uint64_t& word : state) word = SplitMix(seed);
}

uint64_t RandomStream::Next() {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

uint32_t RandomStream::Below(uint32_t n) {
    if (n == 0) return 0;
    // Multiply-and-shift (Lemire), redrawing the few low products that would favour some values.
    uint64_t m = (Next() >> 32) * n;
    auto low = static_cast<uint32_t>(m);
    if (low < n) {
        // This is 2^32 mod n in unsigned arithmetic: 4 for n = 6, so low products 0 to 3 are
        // redrawn. It is below n, which is why the outer test can skip the division.
        const uint32_t threshold = static_cast<uint32_t>(-n) % n;
        while (low < threshold) {
            m = (Next() >> 32) * n;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because the span can exceed an int: the full int range gives 4294967295, which
    // still fits 32 unsigned bits.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

float RandomStream::Range(float min, float max) {
    // Written as a negation so that a NaN bound also gives min.
    if (!(max > min)) return min;
    // The top 24 bits fill a float's mantissa exactly.
    const float unit = static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
    const float value = min + (max - min) * unit;
    // The sum can round up to max although unit is below 1; min is returned then, keeping max
    // excluded.
    return value < max ? value : min;
}

}  // namespace engine
