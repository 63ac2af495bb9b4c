// The lobby's popups by keyboard: Tab walks the shown popup's buttons, Enter or Space presses
// one; a notice's only button needs no Tab.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "core/DataManager.h"
#include "engine/Input.h"
#include "popups/PopupSetting.h"

namespace {

using LobbyKeyFocus = LobbyFixture;

TEST_F(LobbyKeyFocus, TabAndEnterFlipTheSoundSwitchInTheSettings) {
    Open();
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnSetting"));
    h->Advance(0.5);
    engine::Input& input = h->Engine().GetInput();
    input.KeyDown(engine::Key::Tab);
    h->Steps(2);
    EXPECT_TRUE(h->IsShown("Lobby/LayerSetting/PopupSetting/SoundRow/BtnSound/KeyFocus"));
    const bool before = Scene()->popupSetting->isSound;
    input.Enter();
    h->Steps(2);
    EXPECT_NE(Scene()->popupSetting->isSound, before);
    EXPECT_EQ(DataManager::IsSound(), before) << "only OK stores the switch";
    input.KeyDown(engine::Key::Space);
    h->Steps(2);
    EXPECT_EQ(Scene()->popupSetting->isSound, before) << "Space presses the focused switch too";
}

TEST_F(LobbyKeyFocus, EnterPressesANoticesOnlyButtonWithoutTab) {
    Open();
    engine::Input& input = h->Engine().GetInput();
    Scene()->ShowNotifiPopup("Notice", "One button", true, true);
    h->Advance(0.5);
    ASSERT_TRUE(h->IsShown("Lobby/LayerNotifi/PopupNotifi"));
    input.Enter();
    h->Advance(0.5);
    EXPECT_FALSE(h->IsShown("Lobby/LayerNotifi/PopupNotifi"));

    // With two buttons Enter waits for a Tab to say which; Space without a focus presses nothing.
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnSetting"));
    h->Advance(0.5);
    const bool before = Scene()->popupSetting->isSound;
    input.Enter();
    h->Steps(2);
    input.KeyDown(engine::Key::Space);
    h->Advance(0.5);
    EXPECT_TRUE(h->IsShown("Lobby/LayerSetting/PopupSetting"));
    EXPECT_EQ(Scene()->popupSetting->isSound, before);
}

}  // namespace
