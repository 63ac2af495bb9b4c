// The road page of the Tài Xỉu statistics: forty seeded rounds drawn cell by cell exactly as the
// table threw them, kept in the store for the next visit; an hour on autoplay counted into the
// day's missions exactly as the statistics; and the page for the eye (test-out/taixiu_roads_*).
#include <filesystem>
#include <tuple>

#include "BetMissionsCheck.h"
#include "TaiXiuFixture.h"
#include "betting/TaiXiuRoads.h"
#include "betting/TaiXiuThongKe.h"
#include "betting/ThongKe1.h"
#include "engine/Button.h"
#include "support/ShotShapes.h"

namespace {

// Checks the road page against the throws read from the table itself. The tests play rounds to
// their settlement, note the three dice, and compare them with the cells, the counts and the road
// that a second boot loads. Visits share a road through a common data directory, so the harness is
// reset before the next Open on it.
class TaiXiuRoadsPage : public TaiXiuFixture {
protected:
    TaiXiuThongKe* Popup() const { return TaiXiuThongKe::Of(table->gameObject); }
    // Null when the scene has no statistics popup, so tests assert it before using the page.
    TaiXiuRoads* Roads() const { return Popup() ? Popup()->roads : nullptr; }
};

TEST_F(TaiXiuRoadsPage, FortySeededRoundsAreDrawnCellByCellAndKeptForTheNextVisit) {
    const std::string dir = Harness::MakeTempDir();
    Harness::Config c;
    c.seed = 3;
    c.dataDir = dir;
    Open(c);
    ASSERT_TRUE(Roads());
    EXPECT_TRUE(Roads()->Road().Throws().empty());
    std::vector<TaiXiuRoad::Throw> thrown;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(UntilSettled()) << "round " << round;
        // The dice are read right after the settlement, before the next round can throw new ones.
        thrown.push_back({table->result1, table->result2, table->result3});
    }
    const auto& cells = Roads()->Cells();
    ASSERT_EQ(cells.size(), TaiXiuRoad::CELLS);
    for (size_t i = 0; i < cells.size(); ++i) {
        // The cells exist from the start and are switched on as rounds come in: after 40 rounds, 0
        // to 39 are active and the rest stay off.
        ASSERT_EQ(cells[i]->ActiveSelf(), i < thrown.size()) << "cell " << i;
        if (i >= thrown.size()) continue;
        const TaiXiuRoad::Throw& t = thrown[i];
        const int sum = t[0] + t[1] + t[2];
        // The triple is tested first: 5, 5, 5 sums to 15 but takes the triple mark, not the big
        // one.
        const char* sprite = t[0] == t[1] && t[1] == t[2] ? "ketqua_bo_ba" : sum > 10 ? "ketqua_tai" : "ketqua_xiu";
        EXPECT_EQ(cells[i]->GetComponent<engine::Image>()->sprite, sprite) << "cell " << i;
        EXPECT_EQ(cells[i]->Child(0)->GetComponent<engine::Text>()->text, std::to_string(sum)) << "cell " << i;
        // Six to a column, top to bottom, columns left to right.
        EXPECT_FLOAT_EQ(cells[i]->anchoredPosition.x - cells[0]->anchoredPosition.x,
                        static_cast<float>(i / 6) * TaiXiuRoads::CELL_STEP);
        // Subtracted the other way round from x, because y falls as the rows go down. Cell 39 sits
        // in column 39 / 6 = 6, row 39 % 6 = 3.
        EXPECT_FLOAT_EQ(cells[0]->anchoredPosition.y - cells[i]->anchoredPosition.y,
                        static_cast<float>(i % 6) * TaiXiuRoads::CELL_STEP);
    }
    int big = 0;
    // Triples count here too: 4, 4, 4 makes 12 and is big although its cell carries the triple
    // mark. The sum 18 is left out.
    for (const auto& t : thrown) big += t[0] + t[1] + t[2] >= 11 && t[0] + t[1] + t[2] <= 17;
    EXPECT_EQ(Roads()->Road().Count().big, big);
    EXPECT_NE(Roads()->txtBig->text.find(std::to_string(big)), std::string::npos) << Roads()->txtBig->text;

    // Killed after the last settlement: the next visit shows the same road.
    h.reset();
    Open(c);
    ASSERT_TRUE(Roads());
    EXPECT_EQ(Roads()->Road().Throws(), thrown);
    EXPECT_TRUE(Roads()->Cells()[39]->ActiveSelf());
    EXPECT_FALSE(Roads()->Cells()[40]->ActiveSelf());
    h.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(TaiXiuRoadsPage, TheButtonSwitchesPagesAndADamagedRoadStartsEmpty) {
    const std::string dir = Harness::MakeTempDir();
    Harness::Config c;
    c.dataDir = dir;
    Open(c);
    // A record with unreadable parts. The next boot must drop it whole, keep no throw from it and
    // mention the road on stderr.
    h->Store().SetRecord(TaiXiuRoads::GROUP, TaiXiuRoads::KEY, "556 9x");
    ASSERT_TRUE(h->Store().Flush());
    h.reset();
    // Capturing starts before Open because the road is loaded while the table boots, and it ends
    // before the first check so later output is not swallowed.
    testing::internal::CaptureStderr();
    Open(c);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("road"), std::string::npos) << err;
    ASSERT_TRUE(Roads());
    EXPECT_TRUE(Roads()->Road().Throws().empty());
    EXPECT_FALSE(Roads()->ShowingRoads());
    Popup()->Open();
    h->Advance(0.6);
    ASSERT_TRUE(h->TapObject(Roads()->btnPage->gameObject));
    EXPECT_TRUE(Roads()->ShowingRoads());
    EXPECT_FALSE(Popup()->thongke1->gameObject->ActiveSelf()) << "the charts stay as they are, hidden";
    ASSERT_TRUE(h->TapObject(Roads()->btnPage->gameObject));
    EXPECT_FALSE(Roads()->ShowingRoads());
    h.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(TaiXiuRoadsPage, AnHourOnAutoplayCountsWhatTheTableSettled) {
    Harness::Config c;
    c.seed = 3;
    c.autoplay = true;
    Open(c);
    SetMyGold(1'000'000);
    while (engine::Engine::Time() < 3600.0) h->Steps(1);
    using Kind = MissionGoals::Kind;
    ExpectMissionsCountedTheTable(PlayerStats::taiXiu, Kind::TaiXiuRounds, Kind::TaiXiuStake, Kind::XocDiaStake,
                                  h->Store());
}

class TaiXiuRoadsScreenshots : public TaiXiuRoadsPage, public ::testing::WithParamInterface<LanguageAndShape> {};

TEST_P(TaiXiuRoadsScreenshots, TheRoadsPage) {
    const auto& [lang, shape] = GetParam();
    Harness::Config c;
    c.lang = lang;
    c.width = shape.w;
    c.height = shape.h;
    c.seed = 3;
    Open(c);
    // Triples among the rounds, so all three marks show.
    table->stackedDice = {{2, 2, 2}, {1, 2, 3}, {6, 5, 4}, {5, 5, 5}};
    // 45 rounds fill seven columns of six and put three cells in the eighth.
    for (int round = 0; round < 45; ++round) ASSERT_TRUE(UntilSettled());
    Popup()->Open();
    h->Advance(0.6);
    ASSERT_TRUE(h->TapObject(Roads()->btnPage->gameObject));
    h->Advance(0.1);
    const std::string path = h->Screenshot("taixiu_roads_" + std::string(lang) + "_" + shape.name);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// Two languages by four shapes make eight pictures; the shape's name goes into the file name, so
// it must differ between shapes.
INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, TaiXiuRoadsScreenshots,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(WIDE, FOUR_BY_THREE, TALL, Shape{"upright", 1080, 1920})),
                         LanguageAndShapeName);

}  // namespace
