// What a new player meets at the table: the back key closes what is on top before it opens
// anything.
#include <gtest/gtest.h>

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
    table->LoadScene();
    h->Steps(2);
    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(NavigatorShown());
    EXPECT_TRUE(h->IsShown("NorthCard/PopupLoading"));
}

}  // namespace
