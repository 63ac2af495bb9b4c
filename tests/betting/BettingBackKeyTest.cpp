// The back key at a betting table closes what is drawn on top before it touches the navigator.
#include "XocDiaFixture.h"
#include "frame/ProfileDialog.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupSetting.h"

namespace {

using BettingBackKey = XocDiaFixture;

TEST_F(BettingBackKey, TheSettingsCloseBeforeTheNavigatorOpensAgain) {
    Open();
    // The navigator's settings button: the navigator folds, then the settings open.
    table->popupNavigator->Toggle([this] { table->ShowPopupSetting(); });
    h->Advance(0.4);
    table->popupNavigator->OnSettingClick();
    h->Advance(0.8);
    ASSERT_TRUE(table->popupSetting->IsShown());
    ASSERT_FALSE(table->popupNavigator->IsShown());

    h->Back();
    h->Advance(0.5);
    EXPECT_FALSE(table->popupSetting->IsShown()) << "the settings close first";
    EXPECT_FALSE(table->popupNavigator->IsShown()) << "and nothing opens behind them";
    h->Back();
    h->Advance(0.5);
    EXPECT_TRUE(table->popupNavigator->IsShown()) << "nothing shown: the navigator";
}

// The profile opened from a seat's face, then the settings over it: the key takes the one drawn on
// top first, then the other, and only then opens the navigator.
TEST_F(BettingBackKey, TheTopmostOfTwoPopupsClosesFirst) {
    Open();
    table->ShowPlayerPersional("Guest", "avatar1", 1'000, 1, 0, 0, false);
    table->ShowPopupSetting();
    h->Advance(0.8);
    ASSERT_TRUE(table->popupPersional->IsShown() && table->popupSetting->IsShown());

    h->Back();
    h->Advance(0.5);
    EXPECT_FALSE(table->popupSetting->IsShown()) << "the settings are drawn over the profile";
    EXPECT_TRUE(table->popupPersional->IsShown());
    h->Back();
    h->Advance(0.5);
    EXPECT_FALSE(table->popupPersional->IsShown());
    EXPECT_FALSE(table->popupNavigator->IsShown());
    h->Back();
    h->Advance(0.5);
    EXPECT_TRUE(table->popupNavigator->IsShown()) << "nothing shown: the navigator";
}

}  // namespace
