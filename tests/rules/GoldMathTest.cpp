/*
 * Checks that gold sums and products stop at MIN or MAX instead of wrapping round, and that
 * fractional products are cut to whole gold.
 */
#include <gtest/gtest.h>

#include <limits>

#include "rules/GoldMath.h"

TEST(GoldMath, SumsAndProductsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(GoldMath::Add(5'000, 200), 5'200);
    EXPECT_EQ(GoldMath::Add(GoldMath::MAX - 1, 10), GoldMath::MAX);
    EXPECT_EQ(GoldMath::Add(GoldMath::MIN + 1, -10), GoldMath::MIN);
    EXPECT_EQ(GoldMath::Sub(GoldMath::MIN + 1, 10), GoldMath::MIN);
    EXPECT_EQ(GoldMath::Sub(10, GoldMath::MIN), GoldMath::MAX);
    EXPECT_EQ(GoldMath::Mul(GoldMath::MAX / 2, 3), GoldMath::MAX);
    EXPECT_EQ(GoldMath::Mul(GoldMath::MAX / 2, -3), GoldMath::MIN);
    EXPECT_EQ(GoldMath::Mul(1'000, 150), 150'000);
}

// 333 × 0.1 is 33.3 and gives 33. 1e300 × 1e300 overflows a double to infinity and gives 0, while
// 1e30 is finite, only too large, and stops at MAX.
TEST(GoldMath, FractionalProductsTruncateAndNonFiniteOnesPayNothing) {
    EXPECT_EQ(GoldMath::MulTruncate(1'000, 1.5), 1'500);
    EXPECT_EQ(GoldMath::MulTruncate(333, 0.1), 33);
    EXPECT_EQ(GoldMath::MulTruncate(1e300, 1e300), 0);
    EXPECT_EQ(GoldMath::MulTruncate(std::numeric_limits<double>::quiet_NaN(), 2), 0);
    EXPECT_EQ(GoldMath::MulTruncate(1e30, 1), GoldMath::MAX);
}
