// The Tài Xỉu road: marks, the bead road's bound (a whole column goes), the counts over the last
// hundred rounds, the hottest and coldest sums, and its stored text, damaged or not.
#include <gtest/gtest.h>

#include "rules/TaiXiuRoad.h"

using Mark = TaiXiuRoad::Mark;

// Three equal dice are a triple whatever their sum. Otherwise the sum decides, and the cases stand
// on both sides of the border: 4 + 3 + 3 = 10 is small, 5 + 3 + 3 = 11 is big.
TEST(TaiXiuRoad, MarksFollowTheDiceAndTriplesStandApart) {
    const struct {
        TaiXiuRoad::Throw t;
        Mark mark;
    } cases[] = {
        {{1, 1, 1}, Mark::Triple}, {{6, 6, 6}, Mark::Triple}, {{2, 2, 2}, Mark::Triple}, {{1, 2, 3}, Mark::Small},
        {{4, 3, 3}, Mark::Small},  {{5, 3, 3}, Mark::Big},    {{5, 5, 6}, Mark::Big},
    };
    for (const auto& c : cases) EXPECT_EQ(TaiXiuRoad::MarkOf(c.t), c.mark) << c.t[0] << c.t[1] << c.t[2];
}

TEST(TaiXiuRoad, AFullRoadDropsItsOldestColumn) {
    TaiXiuRoad road;
    // The third die runs from 1 to 6 and starts again, so the front shows how much was dropped:
    // losing a single cell would leave {1, 2, 2} there.
    for (size_t i = 0; i < TaiXiuRoad::CELLS; ++i) road.Add({1, 2, static_cast<int32_t>(1 + i % 6)});
    ASSERT_EQ(road.Throws().size(), TaiXiuRoad::CELLS);
    road.Add({6, 6, 5});
    ASSERT_EQ(road.Throws().size(), TaiXiuRoad::CELLS - TaiXiuRoad::ROWS + 1);
    EXPECT_EQ(road.Throws().front(), (TaiXiuRoad::Throw{1, 2, 1})) << "the first cell of the second column";
    EXPECT_EQ(road.Throws().back(), (TaiXiuRoad::Throw{6, 6, 5}));
}

TEST(TaiXiuRoad, CountsLookAtTheLastHundredRounds) {
    TaiXiuRoad road;
    for (int i = 0; i < 15; ++i) road.Add({6, 6, 6});  // old rounds beyond the hundred
    for (int i = 0; i < 60; ++i) road.Add({1, 2, 3});  // 6, small
    for (int i = 0; i < 37; ++i) road.Add({5, 5, 6});  // 16, big
    for (int i = 0; i < 3; ++i) road.Add({2, 2, 2});   // 6, small and a triple
    const TaiXiuRoad::Counts c = road.Count();
    EXPECT_EQ(c.rounds, 100);
    // Count goes by the sum, unlike MarkOf: the 3 triple twos count as small and as triples, so
    // small is 60 + 3, and small and big together still make 100.
    EXPECT_EQ(c.small, 63);
    EXPECT_EQ(c.big, 37);
    EXPECT_EQ(c.triples, 3);
    EXPECT_EQ(c.sums[18], 0) << "the triple 6s are older than the hundred";
    EXPECT_EQ(c.Hottest(), (std::vector<int32_t>{6}));
    // Three dice have 16 sums, 3 to 18. Here 6 and 16 came up, so the other 14 share the lowest
    // count, 0.
    EXPECT_EQ(c.Coldest().size(), 14u);
    EXPECT_EQ(c.sums[c.Coldest().front()], 0);

    TaiXiuRoad empty;
    EXPECT_TRUE(empty.Count().Hottest().empty());
    EXPECT_TRUE(empty.Count().Coldest().empty());
}

TEST(TaiXiuRoad, TheStoredTextReadsBackAndADamagedOneReadsAsNothing) {
    TaiXiuRoad road;
    road.Add({5, 5, 6});
    road.Add({1, 2, 3});
    EXPECT_EQ(road.Text(), "556 123");
    const auto back = TaiXiuRoad::FromText(road.Text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Throws(), road.Throws());
    EXPECT_TRUE(TaiXiuRoad::FromText("")) << "an empty road";
    // Broken in turn: a throw of two dice, a comma, a die of 7, a double space, letters, a space
    // at the end.
    for (const char* bad : {"556 12", "556,123", "576 123", "556  123", "abc", "556 123 "})
        EXPECT_FALSE(TaiXiuRoad::FromText(bad)) << bad;
}
