// The table for the eye (test-out/taixiu_*.png), in both languages and three window shapes:
// betting with chips on the doors, the result with its lit doors, dice and sum, and the
// statistics after fifteen rounds.
#include <filesystem>
#include <tuple>

#include "TaiXiuFixture.h"
#include "betting/TaiXiuThongKe.h"
#include "support/ShotShapes.h"

namespace {

// Plays one fixed round and fourteen more on autoplay, taking pictures of the betting, the result,
// the statistics and the menu on the way. The steps depend on their order: the bets need open
// betting, and the result is caught while its box is up. Shot builds the file name from the test's
// parameters and the stage.
class TaiXiuScreenshots : public TaiXiuFixture, public ::testing::WithParamInterface<LanguageAndShape> {
protected:
    // A missing picture is reported without ending the test, so the later stages are still taken.
    void Shot(const std::string& what) {
        const auto& [lang, shape] = GetParam();
        const std::string path = h->Screenshot("taixiu_" + std::string(lang) + "_" + shape.name + "_" + what);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

TEST_P(TaiXiuScreenshots, BettingResultAndStatistics) {
    const auto& [lang, shape] = GetParam();
    Harness::Config c;
    c.lang = lang;
    c.width = shape.w;
    c.height = shape.h;
    c.seed = 5;
    c.autoplay = true;
    Open(c);
    // 2, 3, 6 makes 11, so the three bets below win: big, the sum 11 and the face 2.
    table->stackedDice = {{2, 3, 6}};
    SetMyGold(250'000);
    ASSERT_TRUE(UntilBettingOpens());
    h->Advance(0.2);
    Bet(0, 1'000);
    Bet(16, 100);
    Bet(24, 10);
    h->Advance(24.0);
    Shot("betting");
    ASSERT_TRUE(h->AdvanceUntil([&] { return table->bgOpentTimer->ActiveSelf(); }, 60));
    h->Advance(0.5);
    Shot("result");
    // The pictured round has not settled yet and counts as the first: 14 here and one below make
    // 15.
    for (int round = 1; round < 15; ++round) ASSERT_TRUE(UntilSettled());
    ASSERT_TRUE(UntilSettled());
    TaiXiuThongKe::Of(table->gameObject)->Open();
    h->Advance(0.6);
    Shot("statistics");
    TaiXiuThongKe::Of(table->gameObject)->Close();
    h->Advance(0.6);
    ASSERT_TRUE(h->Tap("DiskShake/BtnLeave"));
    h->Advance(0.4);
    Shot("menu");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, TaiXiuScreenshots,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(WIDE, FOUR_BY_THREE, TALL,
                                                              Shape{"portrait", 1080, 1920})),
                         LanguageAndShapeName);

}  // namespace
