// The Xóc Đĩa road: only counts 0..4 are rounds, a full road drops its oldest column, and its
// stored text reads back (a damaged one reads as nothing).
#include <gtest/gtest.h>

#include "rules/XocDiaRoad.h"

TEST(XocDiaRoad, AFullRoadDropsItsOldestColumnAndIgnoresNonRounds) {
    XocDiaRoad road;
    road.Add(-1);
    road.Add(5);
    EXPECT_TRUE(road.Results().empty());
    for (size_t i = 0; i < XocDiaRoad::CELLS; ++i) road.Add(static_cast<int32_t>(i % 5));
    ASSERT_EQ(road.Results().size(), XocDiaRoad::CELLS);
    road.Add(4);
    ASSERT_EQ(road.Results().size(), XocDiaRoad::CELLS - XocDiaRoad::ROWS + 1);
    EXPECT_EQ(road.Results().front(), static_cast<int32_t>(XocDiaRoad::ROWS % 5));
    EXPECT_EQ(road.Results().back(), 4);
}

TEST(XocDiaRoad, TheStoredTextReadsBackAndADamagedOneReadsAsNothing) {
    XocDiaRoad road;
    for (int32_t k : {0, 3, 2, 4, 1}) road.Add(k);
    EXPECT_EQ(road.Text(), "03241");
    const auto back = XocDiaRoad::FromText(road.Text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Results(), road.Results());
    for (const char* bad : {"0325", "03 2", "x", "-1"}) EXPECT_FALSE(XocDiaRoad::FromText(bad)) << bad;
}
