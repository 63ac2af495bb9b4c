// The betting shortcuts for the eye (test-out/comforts_*.png): both tables with chips down and
// the rebet, ×2, undo and clear row under the doors, in both languages and three window shapes.
#include <filesystem>
#include <tuple>

#include "TaiXiuFixture.h"
#include "XocDiaFixture.h"
#include "support/ShotShapes.h"

namespace {

using Param = LanguageAndShape;

// The two tables have different fixtures, so the same parameters drive two suites. Each opens its
// table, puts chips down, doubles them through the shortcut row and saves a picture 4 s later; the
// only check on the picture is that its file exists.
class TaiXiuComfortsShots : public TaiXiuFixture, public ::testing::WithParamInterface<Param> {};
class XocDiaComfortsShots : public XocDiaFixture, public ::testing::WithParamInterface<Param> {};

// Table, language and shape all go into the name, so no case overwrites another's picture.
std::string Name(const char* table, const Param& p) {
    return std::string("comforts_") + table + "_" + std::get<0>(p) + "_" + std::get<1>(p).name;
}

TEST_P(TaiXiuComfortsShots, Betting) {
    const auto& [lang, shape] = GetParam();
    Harness::Config c;
    c.lang = lang;
    c.width = shape.w;
    c.height = shape.h;
    c.seed = 5;
    Open(c);
    // Covers the stakes and their doubling: 1,100 placed, then 1,100 more.
    SetMyGold(50'000);
    ASSERT_TRUE(UntilBettingOpens());
    Bet(0, 1'000);
    Bet(23, 100);
    ASSERT_TRUE(h->Tap("DiskShake/Table/Comforts/BtnDouble"));
    h->Advance(4.0);
    const std::string path = h->Screenshot(Name("taixiu", GetParam()));
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_P(XocDiaComfortsShots, Betting) {
    const auto& [lang, shape] = GetParam();
    Open(3, lang, false, shape.w, shape.h);
    SetMyGold(50'000);
    ASSERT_TRUE(UntilBettingOpens());
    // The chip value comes first, because the click on the door stakes whatever is selected.
    table->ChipValue(1'000);
    Door(0)->OnClick();
    ASSERT_TRUE(h->Tap("XocDia/Comforts/BtnDouble"));
    h->Advance(4.0);
    const std::string path = h->Screenshot(Name("xocdia", GetParam()));
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// Two languages by three shapes: 6 pictures a table.
const auto PARAMS = ::testing::Combine(::testing::Values("en", "vi"), ::testing::Values(WIDE, FOUR_BY_THREE, TALL));
INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, TaiXiuComfortsShots, PARAMS, LanguageAndShapeName);
INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, XocDiaComfortsShots, PARAMS, LanguageAndShapeName);

}  // namespace
