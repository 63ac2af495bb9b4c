// The even/odd road beside the Xóc Đĩa strip: forty seeded rounds drawn cell by cell exactly as
// the table shook them, kept for the next visit; and the table with its road, for the eye
// (test-out/xocdia_road_*.png).
#include <filesystem>
#include <tuple>

#include "XocDiaFixture.h"
#include "betting/XocDiaRoads.h"
#include "engine/Image.h"
#include "support/ShotShapes.h"

namespace {

class XocDiaRoadTable : public XocDiaFixture {};

TEST_F(XocDiaRoadTable, FortySeededRoundsAreDrawnCellByCellAndKeptForTheNextVisit) {
    Open(/*seed=*/5);
    ASSERT_TRUE(XocDiaRoads::Find());
    EXPECT_TRUE(XocDiaRoads::Find()->Road().Results().empty());
    std::vector<int32_t> shaken;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(UntilSettled()) << "round " << round;
        shaken.push_back(table->total);
    }
    const auto& cells = XocDiaRoads::Find()->Cells();
    ASSERT_EQ(cells.size(), XocDiaRoad::CELLS);
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_EQ(cells[i]->ActiveSelf(), i < shaken.size()) << "cell " << i;
        if (i >= shaken.size()) continue;
        EXPECT_EQ(cells[i]->GetComponent<engine::Image>()->sprite, shaken[i] % 2 ? "ketqua_xiu" : "ketqua_tai")
            << "cell " << i;
        EXPECT_FLOAT_EQ(cells[i]->anchoredPosition.x - cells[0]->anchoredPosition.x,
                        static_cast<float>(i / 6) * XocDiaRoads::CELL_STEP);
        EXPECT_FLOAT_EQ(cells[0]->anchoredPosition.y - cells[i]->anchoredPosition.y,
                        static_cast<float>(i % 6) * XocDiaRoads::CELL_STEP);
    }
    // The store holds the road with the last settlement: a kill now keeps it.
    EXPECT_FALSE(h->Store().HasPendingChanges());
    const auto stored = h->Store().FindRecord(XocDiaRoads::GROUP, XocDiaRoads::KEY);
    ASSERT_TRUE(stored);
    const auto road = XocDiaRoad::FromText(*stored);
    ASSERT_TRUE(road);
    EXPECT_EQ(road->Results(), shaken);
}

class XocDiaRoadScreenshots : public XocDiaFixture, public ::testing::WithParamInterface<LanguageAndShape> {};

TEST_P(XocDiaRoadScreenshots, TheTableWithItsRoad) {
    const auto& [lang, shape] = GetParam();
    Open(/*seed=*/5, lang, false, shape.w, shape.h);
    for (int round = 0; round < 45; ++round) ASSERT_TRUE(UntilSettled());
    ASSERT_TRUE(UntilBettingOpens());
    h->Advance(10);
    const std::string path = h->Screenshot("xocdia_road_" + std::string(lang) + "_" + shape.name);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, XocDiaRoadScreenshots,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(WIDE, FOUR_BY_THREE, TALL, Shape{"upright", 1080, 1920})),
                         LanguageAndShapeName);

}  // namespace
