#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Gold is a signed 64-bit count. A sum or a payout that would run past the end of the range stops
// at the end instead of wrapping round to a debt: every table and reward adds gold through here.
struct GoldMath {
    static constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    static constexpr int64_t MIN = std::numeric_limits<int64_t>::min();

    static int64_t Add(int64_t a, int64_t b) {
        int64_t r;
        if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MAX : MIN;
        return r;
    }
    static int64_t Sub(int64_t a, int64_t b) {
        int64_t r;
        if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? MAX : MIN;
        return r;
    }
    static int64_t Mul(int64_t a, int64_t b) {
        int64_t r;
        if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? MIN : MAX;
        return r;
    }
    // A product with a fractional factor (wheel prizes, float ratios), truncated toward zero.
    // A product that is not a finite number pays nothing.
    static int64_t MulTruncate(double a, double b) {
        const double p = a * b;
        if (!std::isfinite(p)) return 0;
        if (p >= 9.2233720368547748e18) return MAX;
        if (p <= -9.2233720368547748e18) return MIN;
        return static_cast<int64_t>(p);
    }
};
