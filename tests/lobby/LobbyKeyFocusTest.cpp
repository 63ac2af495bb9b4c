// The lobby's popups by keyboard: Tab walks the shown popup's buttons, Enter presses one.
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
    // A single Tab is enough: from a freshly opened popup the first focus stop is the sound
    // switch.
    input.KeyDown(engine::Key::Tab);
    h->Steps(2);
    EXPECT_TRUE(h->IsShown("Lobby/LayerSetting/PopupSetting/SoundRow/BtnSound/KeyFocus"));
    // Read before the press, so the test holds whichever way the switch starts, as long as the
    // popup opens showing the stored value.
    const bool before = Scene()->popupSetting->isSound;
    input.Enter();
    h->Steps(2);
    EXPECT_NE(Scene()->popupSetting->isSound, before);
    EXPECT_EQ(DataManager::IsSound(), before) << "only OK stores the switch";
}

}  // namespace
