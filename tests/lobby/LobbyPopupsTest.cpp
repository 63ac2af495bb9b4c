/*
 * Drives the lobby's popups with the back key and with taps on its buttons, and checks which
 * popups are shown afterwards. A test boots the lobby through the fixture, or builds the harness
 * itself when a scene has to be registered first. Actions and checks then alternate, with the
 * virtual clock advanced by SLIDE in between, because a popup counts as open or closed only once
 * its slide is over. Buttons are found by object path, so renaming or moving an object in the
 * lobby's tree breaks the taps here.
 */
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "core/DialogHandler.h"
#include "core/Helper.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "frame/Player.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"

namespace {

using LobbyBackKey = LobbyFixture;

// Four presses walk the whole chain: the settings close, the notice closes, the exit confirmation
// opens, and the last press takes it away again without quitting.
TEST_F(LobbyBackKey, ClosesTheTopPopupFirstThenAsksToQuitThenThinksBetterOfIt) {
    Open();
    LobbyScene* lobby = Scene();
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnSetting"));
    // Opened by a direct call after the settings, so two popups are up at once. The first press
    // still takes the settings, so the closing order is not simply last opened, first closed.
    lobby->ShowNotifiPopup("t", "c", true, true);
    h->Advance(SLIDE);
    ASSERT_TRUE(Shown(lobby->popupSetting) && Shown(lobby->popupNotifi));

    h->Back();
    // Asked before the clock moves on, since a short click could be over by the end of the slide.
    EXPECT_TRUE(lobby->btnExit->GetComponent<engine::Button>()->clickSound->IsPlaying()) << "the exit click";
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(lobby->popupSetting)) << "the first press closes the settings";
    EXPECT_TRUE(Shown(lobby->popupNotifi)) << "and only them";

    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(lobby->popupNotifi));
    EXPECT_FALSE(Shown(lobby->popupExit));

    h->Back();
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(lobby->popupExit)) << "nothing shown: the exit confirmation";
    // The confirmation carries its action as a callback. The next press must clear it as well as
    // hide the popup, or a dropped quit would stay armed.
    EXPECT_TRUE(static_cast<bool>(lobby->popupExit->_okCallback));

    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(lobby->popupExit));
    EXPECT_FALSE(static_cast<bool>(lobby->popupExit->_okCallback)) << "the quit is dropped";
    EXPECT_FALSE(h->Engine().QuitRequested());
    EXPECT_EQ(h->SceneName(), "LobbyScene");
}

// The rules are not among the popups the back key closes: it asks to quit over them.
TEST_F(LobbyBackKey, WithTheRulesShownItAsksToQuitOverThem) {
    Open();
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnHelp"));
    h->Advance(SLIDE);
    ASSERT_TRUE(Shown(Scene()->popupHelp));
    h->Back();
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(Scene()->popupHelp));
    EXPECT_TRUE(Shown(Scene()->popupExit));
}

using LobbyButtons = LobbyFixture;

TEST_F(LobbyButtons, TheExitButtonQuitsOnlyOnYes) {
    Open();
    // One pointer serves both openings: closing hides the popup but must not destroy it, as it is
    // read again after No and after Yes.
    PopupExitGame* exit = Scene()->popupExit;
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnExit"));
    h->Advance(SLIDE);
    ASSERT_TRUE(Shown(exit));
    ASSERT_TRUE(h->TapObject(exit->btnCancel));
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(exit));
    EXPECT_FALSE(h->Engine().QuitRequested());

    ASSERT_TRUE(h->Tap("Lobby/Header/BtnExit"));
    h->Advance(SLIDE);
    ASSERT_TRUE(h->TapObject(exit->btnOk));
    h->Advance(SLIDE);
    EXPECT_TRUE(h->Engine().QuitRequested());
}

TEST_F(LobbyButtons, ThePlayersPanelOpensTheProfileAndFollowsItsChanges) {
    Open();
    ASSERT_TRUE(h->Tap("Lobby/PlayerPanel"));
    h->Advance(SLIDE);
    PopupPersional* profile = Scene()->popupPersional;
    ASSERT_TRUE(Shown(profile));
    EXPECT_EQ(Text(profile->txtUserName), LoginResult::userName);
    EXPECT_TRUE(profile->isEditName);

    // Picks a picture that differs from the current one, whatever that is: avatar5 becomes
    // avatar6, anything else becomes avatar5. Otherwise the sprite checks could pass without a
    // refresh.
    LoginResult::pathAvatar = LoginResult::pathAvatar == "avatar5" ? "avatar6" : "avatar5";
    LoginResult::userName = "Renamed";
    // No frame runs between these calls and the checks, so panel and open profile must have
    // changed by the time the calls return.
    Scene()->PlayerUpdateAvatar();
    Scene()->PlayerInfoUpdate();
    EXPECT_EQ(h->Find("Lobby/PlayerPanel/Avatar")->GetComponent<engine::Image>()->sprite, LoginResult::pathAvatar);
    EXPECT_EQ(profile->avatar->sprite, LoginResult::pathAvatar);
    EXPECT_EQ(h->Label("Lobby/PlayerPanel/Name"), "Renamed");

    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(profile));
    ASSERT_TRUE(h->Tap("Lobby/PlayerPanel")) << "the panel still answers after the refresh";
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(profile));
}

TEST_F(LobbyButtons, SettingsAndRulesOpen) {
    Open();
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnSetting"));
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(Scene()->popupSetting));
    // Closed through its own cancel handler, so that the rules button is tapped with no settings
    // popup over it.
    Scene()->popupSetting->OnCancelClick();
    h->Advance(SLIDE);
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnHelp"));
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(Scene()->popupHelp));
}

// The reward buttons are on the dock and labelled; each opens its own popup, and that one only.
TEST_F(LobbyButtons, TheRewardButtonsOpenTheirPopups) {
    Harness::Config c;
    c.lang = "vi";
    Open(c);
    // Each row holds the button to tap, the text key of its label and the object name of the popup
    // it must open.
    const struct {
        const char* path;
        const char* key;
        const char* popup;
    } buttons[] = {{"Lobby/Dock/BtnGift", "gift", "PopupGift"},
                   {"Lobby/Dock/BtnLuckyWheel", "lucky_wheel", "PopupLuckyWheel"},
                   {"Lobby/Dock/BtnMission", "mission", "PopupMission"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.path);
        EXPECT_EQ(h->Label(b.path), Helper::GetText("vi", b.key));
        ASSERT_TRUE(h->Tap(b.path));
        h->Advance(SLIDE);
        std::vector<DialogHandler*> popups;
        h->Find("Lobby")->GetComponentsInChildren(popups);
        // Comparing two truth values catches both mistakes at once: after the gift button,
        // PopupGift must be shown and every other dialog found under the lobby must not.
        for (DialogHandler* p : popups) EXPECT_EQ(Shown(p), p->gameObject->name == b.popup) << p->gameObject->name;
        EXPECT_FALSE(Scene()->IsLeaving());
        // Leaves no popup open, so the next button in the table is tapped on a clear lobby.
        for (DialogHandler* p : popups)
            if (Shown(p)) p->Close();
        h->Advance(SLIDE);
    }
    EXPECT_EQ(h->Label("Lobby/Header/BtnSetting"), Helper::GetText("vi", "setting"));
}

// The betting tables are entered through the loading overlay, with no bar before it; a game
// the program does not carry shows no button.
TEST_F(LobbyButtons, TheBettingTablesAreEnteredThroughTheLoadingOverlay) {
    h = std::make_unique<Harness>();
    engine::SceneManager& scenes = h->Engine().Scenes();
    const bool taiXiuThere = scenes.Has("DiskShakeScene");
    if (!scenes.Has("DiscShock"))
        scenes.Register("DiscShock", [](engine::Scene& s) { s.Root()->CreateChild("StandIn"); });
    ASSERT_TRUE(h->AdvanceUntil([] { return Scene() != nullptr; }, 10));
    h->Steps(2);
    EXPECT_EQ(h->IsShown("Lobby/Tables/BtnTaiXiu"), taiXiuThere);
    ASSERT_TRUE(h->Tap("Lobby/Tables/BtnXocDia"));
    EXPECT_TRUE(h->IsShown("Lobby/PopupLoading"));
    EXPECT_FALSE(Scene()->IsLeaving()) << "not the Tiến lên table's way out";
    // The two-second limit is shorter than the three-second bar of the other tables, so arriving
    // in time shows that no bar ran.
    EXPECT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "DiscShock"; }, 2));
}

}  // namespace
