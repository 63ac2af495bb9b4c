// The long-run return of every door, worked out by hand from the ratio table and the way dice
// and coins fall: 216 throws (sum s comes in 3, 6, 10, 15, 21, 25, 27, 27, 25, … ways; a face shows
// in 91; tài and xỉu lose the triples of 1s and 6s) and 16 falls (k coins of face 1 in C(4, k)).
#include <gtest/gtest.h>

#include "rules/DoorOdds.h"

namespace {

TEST(DoorOdds, TaiXiuReturnsAreTheseFractions) {
    const char* expected[] = {
        "107/108",                                                               // tài
        "17/72",   "17/72",   "17/72",  "17/72",  "17/72",  "17/72",             // one triple, 51 × 1/216
        "107/108",                                                               // xỉu
        "25/36",                                                                 // any triple, 25 × 6/216
        "17/24",   "19/36",   "25/36",  "65/72",  "7/8",    "175/216", "7/8",    // sums 4 .. 10
        "7/8",     "175/216", "7/8",    "65/72",  "25/36",  "19/36",   "17/24",  // sums 11 .. 17
        "91/108",  "91/108",  "91/108", "91/108", "91/108", "91/108",            // faces
    };
    const auto returns = DoorOdds::TaiXiuReturns();
    ASSERT_EQ(returns.size(), std::size(expected));
    for (size_t door = 0; door < returns.size(); ++door)
        EXPECT_EQ(returns[door].Text(), expected[door]) << "door " << door;
}

TEST(DoorOdds, XocDiaReturnsAreTheseFractions) {
    const char* expected[] = {"1", "1", "11/16", "11/16", "1", "1"};
    const auto returns = DoorOdds::XocDiaReturns();
    ASSERT_EQ(returns.size(), std::size(expected));
    for (size_t door = 0; door < returns.size(); ++door)
        EXPECT_EQ(returns[door].Text(), expected[door]) << "door " << door;
}

TEST(DoorOdds, ReducedFractions) {
    EXPECT_EQ(DoorOdds::Reduced(214, 216), (DoorOdds::Fraction{107, 108}));
    EXPECT_EQ(DoorOdds::Reduced(16, 16), (DoorOdds::Fraction{1, 1}));
    EXPECT_EQ(DoorOdds::Reduced(0, 216).Text(), "0");
}

}  // namespace
