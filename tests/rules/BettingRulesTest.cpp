/*
 * Checks the dice betting rules from the ratio table to the payout. Three dice give a list of
 * winning doors, and the settlement pays each stake on one of those doors by the ratio stored at
 * that door's index. The door numbers therefore have to mean the same thing in the ratio table,
 * the dice rule and the settlement, and these tests pin them down in all three.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/BetSettlement.h"
#include "rules/DoorUtil.h"
#include "rules/GoldMath.h"
#include "rules/TaiXiuRule.h"

namespace {

// The position in the list is the door number, so the order must be kept.
std::vector<int32_t> TaiXiuRatios() { return {DoorUtil::arrRatio.begin(), DoorUtil::arrRatio.end()}; }

// A sum from 4 to 17 has door sum + 5, and its mirror is 21 - sum. Sum 4 (door 9) must pay like
// sum 17 (door 22), and sum 10 (door 15) like sum 11 (door 16).
TEST(DoorUtil, RatiosAreSymmetricAroundTenAndAHalf) {
    for (int32_t sum = 4; sum <= 17; ++sum)
        EXPECT_EQ(DoorUtil::arrRatio[static_cast<size_t>(sum + 5)],
                  DoorUtil::arrRatio[static_cast<size_t>(21 - sum + 5)])
            << "sum " << sum;
    // Doors 0 and 7 are the big and small sides, 8 is any triple, 1 to 6 the triple of that face,
    // and 23 to 28 a face shown at least once (22 + face).
    EXPECT_EQ(DoorUtil::arrRatio[0], 1);
    EXPECT_EQ(DoorUtil::arrRatio[7], 1);
    EXPECT_EQ(DoorUtil::arrRatio[8], 24);
    for (size_t d = 1; d <= 6; ++d) EXPECT_EQ(DoorUtil::arrRatio[d], 50);
    for (size_t d = 23; d <= 28; ++d) EXPECT_EQ(DoorUtil::arrRatio[d], 1);
    EXPECT_EQ(DoorUtil::arrRatioXocDia, (std::array<int32_t, 6>{1, 1, 10, 10, 3, 3}));
}

TEST(DoorUtil, RatioWritesBelowTwoStoreOneAndMissingRatiosPayEvenMoney) {
    const struct { int32_t written, stored; } cases[] = {{0, 1}, {1, 1}, {-5, 1}, {2, 2}, {24, 24}, {50, 50}};
    for (const auto& c : cases) EXPECT_EQ(DoorUtil::StoredRatio(c.written), c.stored) << "written " << c.written;
    EXPECT_EQ(DoorUtil::RatioAt(DoorUtil::arrRatio, 8), 24);
    // Door 28 is the last one the dice can light, so 29 is the first past the end.
    EXPECT_EQ(DoorUtil::RatioAt(DoorUtil::arrRatio, 29), 1);
    EXPECT_EQ(DoorUtil::RatioAt(DoorUtil::arrRatioXocDia, 40), 1);
}

// The lists are compared in order: the side, then any triple, the exact triple, the faces from low
// to high, and the sum. A triple does not close the sides by itself: 4 4 4 still wins big, and
// only sums 3 and 18 win neither.
TEST(TaiXiuRule, WinningDoorsInTheOrderTheyLight) {
    const struct {
        std::string name;
        int32_t d1, d2, d3;
        std::vector<int32_t> doors;
    } cases[] = {
        {"2 3 6, sum 11", 2, 3, 6, {0, 24, 25, 28, 16}},
        {"4 4 4, triple and sum 12", 4, 4, 4, {0, 8, 4, 26, 17}},
        {"1 1 1, sum 3: neither side, no sum door", 1, 1, 1, {8, 1, 23}},
        {"6 6 6, sum 18: neither side, no sum door", 6, 6, 6, {8, 6, 28}},
        {"5 5 6, face 5 once", 5, 5, 6, {0, 27, 28, 21}},
        {"1 2 3, sum 6", 1, 2, 3, {7, 23, 24, 25, 11}},
        {"1 1 2, sum 4: lowest sum door", 1, 1, 2, {7, 23, 24, 9}},
        {"6 6 5, sum 17: highest sum door", 6, 6, 5, {0, 27, 28, 22}},
        {"4 3 3, sum 10: still small", 4, 3, 3, {7, 25, 26, 15}},
    };
    for (const auto& c : cases) EXPECT_EQ(TaiXiuRule::WinningDoors(c.d1, c.d2, c.d3), c.doors) << c.name;
    EXPECT_FALSE(TaiXiuRule::IsBig(3));
    EXPECT_FALSE(TaiXiuRule::IsBig(10));
    EXPECT_TRUE(TaiXiuRule::IsBig(11));
    EXPECT_TRUE(TaiXiuRule::IsBig(18));
}

// A winning stake comes back with its gain, stake * (ratio + 1): 10 on triple 4s gives 10 * 51 =
// 510, and 10 on any triple gives 10 * 25 = 250. The staked total counts losing doors too.
TEST(BetSettlement, PaysTheReturnsOfTheWinningDoorsOnly) {
    const std::vector<int32_t> win2_3_6 = TaiXiuRule::WinningDoors(2, 3, 6);
    const std::vector<int32_t> win4_4_4 = TaiXiuRule::WinningDoors(4, 4, 4);
    const struct {
        std::string name;
        std::map<int32_t, int64_t> stakes;
        const std::vector<int32_t>* winning;
        int64_t won, staked;
    } cases[] = {
        {"100 on big, 10 on sum 11", {{0, 100}, {16, 10}}, &win2_3_6, 270, 110},
        {"1,000 on small only", {{7, 1000}}, &win2_3_6, 0, 1000},
        {"100 on each side", {{0, 100}, {7, 100}}, &win2_3_6, 200, 200},
        {"two winning doors: triple 4s and any triple", {{4, 10}, {8, 10}}, &win4_4_4, 510 + 250, 20},
        {"face 4 shown three times pays once", {{26, 100}}, &win4_4_4, 200, 100},
        {"no stake", {}, &win2_3_6, 0, 0},
    };
    for (const auto& c : cases) {
        const BetSettlement::Outcome o = BetSettlement::Settle(c.stakes, TaiXiuRatios(), *c.winning);
        EXPECT_EQ(o.won, c.won) << c.name;
        EXPECT_EQ(o.staked, c.staked) << c.name;
    }
}

TEST(BetSettlement, AWinningDoorWithoutARatioPaysEvenMoneyAndHugeStakesSaturate) {
    const BetSettlement::Outcome unknown = BetSettlement::Settle({{40, 100}}, TaiXiuRatios(), {40});
    EXPECT_EQ(unknown.won, 200);
    // Half the maximum times 51 is far beyond the limit, so the payout must stop at GoldMath::MAX
    // instead of overflowing.
    const BetSettlement::Outcome huge = BetSettlement::Settle({{1, GoldMath::MAX / 2}}, TaiXiuRatios(), {1});
    EXPECT_EQ(huge.won, GoldMath::MAX);
}

}  // namespace
