// What a new player meets at the table: the back key closes what is on top before it opens
// anything, and the loading screen on the way out covers everything.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupSetting.h"

namespace {

constexpr double SLIDE = 0.5;

class NewPlayerTable : public TableFixture {
protected:
    bool NavigatorShown() const { return h->IsShown("NorthCard/PopupNavigator"); }
};

TEST_F(NewPlayerTable, TheBackKeyClosesTheSettingsAndTheLeaveQuestionBeforeOpeningTheNavigator) {
    Open();
    ASSERT_TRUE(h->Tap("NorthCard/BtnSetting"));
    h->Advance(SLIDE);
    ASSERT_TRUE(table->popupSetting->IsShown());

    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(h->IsShown("NorthCard/LayerSetting/PopupSetting")) << "the settings close first";
    EXPECT_FALSE(NavigatorShown()) << "and nothing opens behind them";

    ASSERT_TRUE(h->Tap("NorthCard/BtnNavigator"));
    h->Advance(SLIDE);
    ASSERT_TRUE(h->IsShown("NorthCard/LayerExitGame/PopupExitGame"));
    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(h->IsShown("NorthCard/LayerExitGame/PopupExitGame"));
    EXPECT_FALSE(static_cast<bool>(table->popupExit->_okCallback)) << "the leave is dropped";
    EXPECT_FALSE(NavigatorShown());
    EXPECT_EQ(h->SceneName(), "NorthCardScene");

    h->Back();
    h->Advance(SLIDE);
    EXPECT_TRUE(NavigatorShown()) << "nothing shown: the navigator";
    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(NavigatorShown()) << "and the key folds it again";
}

TEST_F(NewPlayerTable, TheBackKeyDoesNothingOnceTheTableIsBeingLeft) {
    Open();
    h->Advance(4.0);  // every seat has sat down
    table->LoadScene();
    h->Advance(1.0);
    h->Screenshot("table_leaving");
    // The table keeps its 1.6 shape inside a wider screen; the loading screen covers the bands
    // beside it too, so no plate or ring of the table can show round its edges.
    engine::Engine& e = h->Engine();
    const engine::Size canvas = e.Canvas();
    const float scale = std::min(e.GetDisplay().PixelWidth() / canvas.w, e.GetDisplay().PixelHeight() / canvas.h);
    const float bandX = (e.GetDisplay().PixelWidth() / scale - canvas.w) / 2, bandY = (e.GetDisplay().PixelHeight() / scale - canvas.h) / 2;
    ASSERT_GT(bandX, 0.0f);
    const engine::Rect cover = h->Find("NorthCard/PopupLoading")->CanvasRect();
    EXPECT_LE(cover.x, -bandX);
    EXPECT_GE(cover.x + cover.w, canvas.w + bandX);
    EXPECT_LE(cover.y, -bandY);
    EXPECT_GE(cover.y + cover.h, canvas.h + bandY);
    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(NavigatorShown());
    EXPECT_TRUE(h->IsShown("NorthCard/PopupLoading"));
}

}  // namespace
