/*
 * Checks which doors win for a throw of four coins, first with a table of throws and then with a
 * sweep over every possible count. Both go through the number of face-1 coins, since WinningDoors
 * never sees the coins themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/XocDiaDoors.h"

namespace {

struct CoinCase {
    const char* name;
    std::array<int32_t, 4> coins;
    // The even or odd door comes first, followed by the extra door of an uneven split; two and two
    // wins just the one.
    std::vector<int32_t> doors;
};

// Every count of face-1 coins, and the same count in other orders: only the count matters.
const CoinCase COIN_CASES[] = {
    {"0000 all face 0", {0, 0, 0, 0}, {0, 2}},   {"1111 all face 1", {1, 1, 1, 1}, {0, 3}},
    {"1000 one face 1", {1, 0, 0, 0}, {1, 4}},   {"0010 one face 1, another coin", {0, 0, 1, 0}, {1, 4}},
    {"1110 three face 1", {1, 1, 1, 0}, {1, 5}}, {"0111 three face 1, another order", {0, 1, 1, 1}, {1, 5}},
    {"1100 two and two", {1, 1, 0, 0}, {0}},     {"0101 two and two, another order", {0, 1, 0, 1}, {0}},
};

TEST(XocDiaDoors, TheCoinCasesWinTheirDoors) {
    for (const CoinCase& c : COIN_CASES) {
        const int32_t k = XocDiaDoors::CountFace1(c.coins);
        EXPECT_EQ(XocDiaDoors::WinningDoors(k), c.doors) << c.name;
        // Relies on that order, reading the first door as the parity of the count.
        EXPECT_EQ(XocDiaDoors::IsOdd(k), c.doors.front() == XocDiaDoors::LE) << c.name;
    }
}

TEST(XocDiaDoors, EveryCountWinsExactlyOneOfEvenAndOdd) {
    // Runs up to and including COINS, because four coins give five counts, 0 to 4.
    for (int32_t k = 0; k <= XocDiaDoors::COINS; ++k) {
        const std::vector<int32_t> doors = XocDiaDoors::WinningDoors(k);
        int evenOrOdd = 0;
        for (int32_t d : doors) {
            EXPECT_GE(d, 0) << "k=" << k;
            EXPECT_LT(d, XocDiaDoors::DOORS) << "k=" << k;
            if (d == XocDiaDoors::CHAN || d == XocDiaDoors::LE) ++evenOrOdd;
        }
        EXPECT_EQ(evenOrOdd, 1) << "k=" << k;
    }
}

}  // namespace
