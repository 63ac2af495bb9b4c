// The table for the eye (test-out/xocdia_*.png), in both languages and three window shapes:
// betting with chips on the doors, the lifted bowl with the winning doors lit, and a full strip.
#include <filesystem>
#include <string>
#include <tuple>

#include "XocDiaFixture.h"

namespace {

struct Shape {
    int w, h;
    const char* name;
};

class XocDiaScreenshots : public XocDiaFixture, public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {
protected:
    void Shot(const std::string& what) {
        const auto& [lang, shape] = GetParam();
        const std::string path = h->Screenshot("xocdia_" + what + "_" + lang + "_" + shape.name);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

TEST_P(XocDiaScreenshots, BettingResultAndFullStrip) {
    const auto& [lang, shape] = GetParam();
    Open(5, lang, false, shape.w, shape.h);
    // Nineteen earlier rounds on the strip: the round played here fills it.
    for (int k = 0; k < 19; ++k) Strip()->SetResutlSprite((k * 7) % 5);
    table->stackedCoins.push_back({1, 0, 0, 0});
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(250'000);
    h->Tap("XocDia/ChipSelector/Chip1000");
    h->Tap("XocDia/Doors/Door1");
    h->Tap("XocDia/Doors/Door4");
    h->Tap("XocDia/ChipSelector/Chip100");
    h->Tap("XocDia/Doors/Door1");
    h->Advance(4.0);  // the bettors have started, the banner is still up
    Shot("betting");
    ASSERT_GE(SecondsUntil([&] { return !table->Round().Winning().empty(); }, 40), 0);
    h->Advance(1.5);
    Shot("result");
    ASSERT_GE(SecondsUntil([&] { return table->Settlements() > 0; }, 20), 0);
    h->Advance(0.3);
    EXPECT_EQ(Strip()->ShownCount(), 20u);
    Shot("fullstrip");
    ASSERT_TRUE(h->Tap("XocDia/BtnNavigator"));
    h->Advance(0.4);
    Shot("navigator");
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndShapes, XocDiaScreenshots,
    ::testing::Combine(::testing::Values("en", "vi"),
                       ::testing::Values(Shape{1280, 720, "wide"}, Shape{1024, 768, "4x3"}, Shape{2340, 1080, "phone"},
                                         Shape{1080, 1920, "portrait"})),
    [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace
