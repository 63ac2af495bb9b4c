/*
 * Checks the help popup once for each language: which rules sheet is shown, that its text is the
 * language's asset, and how it scrolls. The test opens the popup, drags the sheet, closes it and
 * opens it again, so the later checks depend on the scroll left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/Helper.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "popups/PopupHelp.h"

namespace {

const std::string HELP = "LayerHelp/PopupHelp/";

struct HelpCase {
    const char* lang;
    const char* shown;
    const char* hidden;
    const char* asset;
};

}  // namespace

class PopupHelpTest : public PopupsTest, public ::testing::WithParamInterface<HelpCase> {
protected:
    // Start builds the harness and the scene itself, so the base SetUp is not called and the
    // case's language holds from the beginning.
    void SetUp() override { Start(GetParam().lang); }
};

TEST_P(PopupHelpTest, ShowsOnlyTheRulesOfTheCurrentLanguageAndScrollsThem) {
    const HelpCase& c = GetParam();
    Popup<PopupHelp>()->Show();
    H().Advance(PopupHelp::SLIDE_SECONDS + 0.1);

    EXPECT_EQ(Label(HELP + "Titler"), Helper::GetText("help_titler"));
    const std::string content = HELP + "Viewport/Content/";
    EXPECT_TRUE(Shown(content + c.shown));
    EXPECT_FALSE(Shown(content + c.hidden));
    // An asset that fails to load turns into "<missing>", so the label cannot match it by both
    // being empty.
    EXPECT_EQ(Label(content + c.shown), H().Engine().GetResources().LoadText(c.asset).value_or("<missing>"));

    // The rules are longer than the view: the content reaches past it and a drag scrolls.
    engine::GameObject* view = Find(HELP + "Viewport");
    // The trailing slash is cut off, so the path names the Content object itself.
    engine::GameObject* sheet = Find(content.substr(0, content.size() - 1));
    ASSERT_GT(sheet->RectSize().h, view->RectSize().h);
    EXPECT_GE(sheet->RectSize().h, Find(content + c.shown)->RectSize().h);
    // A finger pushing the rules up by 200 units.
    engine::Input& input = H().Engine().GetInput();
    const engine::Vec2 centre = view->WorldPivot();
    input.PointerDown(centre);
    input.PointerMove(centre + engine::Vec2{0, 100});
    input.PointerMove(centre + engine::Vec2{0, 200});
    input.PointerUp(centre + engine::Vec2{0, 200});
    H().Steps(1);
    // Two moves of 100 must give exactly 200: the sheet follows the finger one to one.
    EXPECT_FLOAT_EQ(sheet->anchoredPosition.y, 200.0f);

    // Closed and opened again, the rules start from the top.
    ASSERT_TRUE(Tap(HELP + "BtnQuit"));
    H().Advance(PopupHelp::SLIDE_SECONDS + 0.1);
    EXPECT_FALSE(Shown("LayerHelp"));
    Popup<PopupHelp>()->Show();
    // No time passes after Show, so the reset cannot wait for the slide to end.
    EXPECT_FLOAT_EQ(sheet->anchoredPosition.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupHelpTest,
                         ::testing::Values(HelpCase{"vi", "RulesVN", "RulesEn", "help_vi"},
                                           HelpCase{"en", "RulesEn", "RulesVN", "help_en"}),
                         [](const auto& info) { return std::string(info.param.lang); });
