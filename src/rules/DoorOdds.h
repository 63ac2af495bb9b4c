#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What each door gives back in the long run, per gold staked, worked out from the ratio table and
// the winning-door rule alone: a door with ratio r that wins in w of the n equally likely outcomes
// (216 throws of three dice, 16 falls of four coins) returns (1 + r) × w / n. Below 1 the house
// keeps the difference. Kept as exact fractions so the help text and the simulator never round.
struct DoorOdds {
    struct Fraction {
        int64_t num = 0;
        int64_t den = 1;
        double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
        // "107/108"; a whole number without its denominator.
        std::string Text() const;
        bool operator==(const Fraction&) const = default;
    };
    // The fraction num / den in its lowest terms.
    static Fraction Reduced(int64_t num, int64_t den);

    static std::vector<Fraction> TaiXiuReturns();  // by Tài Xỉu door id, 29 doors
    static std::vector<Fraction> XocDiaReturns();  // by Xóc Đĩa door id, 6 doors
};
