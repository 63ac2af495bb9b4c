/*
 * Checks three pieces of reward arithmetic: the seconds between two clock readings, the gold for a
 * length of time, and the wheel's prize from two factors. The first and last run over tables of
 * inputs and results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/GoldMath.h"
#include "rules/RewardMath.h"

TEST(RewardMath, ElapsedTimeFromADayOfMonthAndATimeOfDay) {
    const struct {
        const char* name;
        RewardMath::DayTime start, now;
        // Length of the month the start lies in. From day 31 at 23:55 to day 1 at 00:05, 1 - 31 +
        // 31 makes one day, less 23:50, so 600 seconds.
        int daysBefore;
        int64_t seconds;
    } cases[] = {
        {"same day", {15, 9, 5, 0}, {15, 9, 15, 0}, 30, 600},
        {"past midnight", {15, 23, 55, 0}, {16, 0, 5, 0}, 30, 600},
        {"across a 31-day month end", {31, 23, 55, 0}, {1, 0, 5, 0}, 31, 600},
        {"across February", {28, 23, 0, 0}, {1, 1, 0, 0}, 28, 7200},
        {"clock set back", {15, 10, 0, 0}, {15, 9, 0, 0}, 30, -3600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardMath::ElapsedSeconds(c.start, c.now, c.daysBefore), c.seconds) << c.name;
}

TEST(RewardMath, GiftGoldIsTenPerWholeMinuteAndNeverNegative) {
    EXPECT_EQ(RewardMath::GiftGold(0, 10, 0), 100);
    EXPECT_EQ(RewardMath::GiftGold(0, 0, 59), 0);
    EXPECT_EQ(RewardMath::GiftGold(0, 0, 60), 10);
    // 90 whole minutes at 10 gold each; the odd 30 seconds are dropped.
    EXPECT_EQ(RewardMath::GiftGold(1, 30, 30), 900);
    EXPECT_EQ(RewardMath::GiftGold(-1, 0, 0), 0);
    // The product stops at the int32_t limit instead of wrapping.
    EXPECT_EQ(RewardMath::GiftGold(std::numeric_limits<int32_t>::max(), 0, 0), std::numeric_limits<int32_t>::max());
}

TEST(RewardMath, WheelPrizeIsTheTruncatedProduct) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float outer, inner;
        bool isPrize;
        int64_t gold;
        // Keeps the fraction that gold drops, 1.5 against 1, and stays uncapped when gold stops at
        // GoldMath::MAX.
        float figure;
    } cases[] = {
        {2, 500, true, 1000, 1000},
        {0.5f, 3, true, 1, 1.5f},
        {0, 500, false, 0, 0},
        {2, 0, false, 0, 0},
        {-1, 500, false, 0, -500},
        {3e38f, 3e38f, false, 0, inf},
        {1e21f, 1e6f, true, GoldMath::MAX, 1e27f},
    };
    for (const auto& c : cases) {
        const RewardMath::WheelPrize p = RewardMath::Wheel(c.outer, c.inner);
        EXPECT_EQ(p.isPrize, c.isPrize) << c.outer << " x " << c.inner;
        EXPECT_EQ(p.gold, c.gold) << c.outer << " x " << c.inner;
        EXPECT_FLOAT_EQ(p.figure, c.figure) << c.outer << " x " << c.inner;
    }
    // Kept out of the table because NaN equals nothing, itself included, so the figure comparison
    // could not pass.
    EXPECT_FALSE(RewardMath::Wheel(std::nanf(""), 2).isPrize);
}
