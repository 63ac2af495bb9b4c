/*
 * Tests the sound and music switches of the settings popup. Tapping a switch changes its picture
 * only; OK writes both to the store and applies them to SoundManager and BackgroundMusic, while
 * Cancel drops them. The tests therefore compare the picture, the store and the live state
 * separately. The number of times the click clip was played shows whether sound is really off.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/BackgroundMusic.h"
#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/Resources.h"
#include "popups/PopupSetting.h"

namespace {

const std::string SETTING = "LayerSetting/PopupSetting/";

}  // namespace

class PopupSettingTest : public PopupsTest {
protected:
    void OpenSetting() {
        Popup<PopupSetting>()->Show();
        H().Advance(PopupSetting::SLIDE_SECONDS + 0.1);
        ASSERT_TRUE(Shown(SETTING));
    }
    void CloseWith(const std::string& button) {
        ASSERT_TRUE(Tap(SETTING + button));
        H().Advance(PopupSetting::SLIDE_SECONDS + 0.1);
    }
    // The count grows over the whole run, so a test compares it with a value taken earlier.
    int Clicks() {
        auto& audio = H().Engine().Audio();
        return audio.PlayCount(H().Engine().GetResources().Clip("click", audio));
    }
};

TEST_F(PopupSettingTest, OkStoresAndAppliesBothSwitches) {
    OpenSetting();
    EXPECT_EQ(Sprite(SETTING + "SoundRow/BtnSound"), "switch_on");
    ASSERT_TRUE(Tap(SETTING + "SoundRow/BtnSound"));
    ASSERT_TRUE(Tap(SETTING + "MusicRow/BtnMusic"));
    EXPECT_EQ(Sprite(SETTING + "SoundRow/BtnSound"), "switch_off");
    EXPECT_EQ(Sprite(SETTING + "MusicRow/BtnMusic"), "switch_off");
    // Flipping only changes the picture.
    EXPECT_FALSE(H().Store().HasKey(DataManager::KEY_SOUND));
    EXPECT_TRUE(SoundManager::isSound);

    const int before = Clicks();
    CloseWith("BtnOk");
    EXPECT_EQ(Clicks(), before + 1) << "the OK click sounds before the switch applies";
    EXPECT_FALSE(SoundManager::isSound);
    // The music object must exist here, since the next line reads its mute state.
    ASSERT_NE(BackgroundMusic::Instance, nullptr);
    EXPECT_TRUE(BackgroundMusic::Instance->IsMuted());
    auto reopened = H().ReopenStore();
    EXPECT_EQ(reopened->GetString(DataManager::KEY_SOUND), "False");
    EXPECT_EQ(reopened->GetString(DataManager::KEY_MUSIC), "False");
    EXPECT_FALSE(Shown("LayerSetting"));

    // Later clicks are silent.
    OpenSetting();
    ASSERT_TRUE(Tap(SETTING + "SoundRow/BtnSound"));
    // Still the count from the OK click: the taps that reopened nothing audible added none.
    EXPECT_EQ(Clicks(), before + 1);
}

TEST_F(PopupSettingTest, CancelStoresNothingAndTheNextOpeningShowsTheStoredSwitches) {
    OpenSetting();
    ASSERT_TRUE(Tap(SETTING + "SoundRow/BtnSound"));
    ASSERT_TRUE(Tap(SETTING + "MusicRow/BtnMusic"));
    CloseWith("BtnCancel");

    // The keys must be missing altogether, so the switches seen on the next opening are the
    // defaults, both on.
    EXPECT_FALSE(H().Store().HasKey(DataManager::KEY_SOUND));
    EXPECT_FALSE(H().Store().HasKey(DataManager::KEY_MUSIC));
    EXPECT_TRUE(SoundManager::isSound);
    // With no music object there is nothing muted, so a null Instance passes too.
    EXPECT_FALSE(BackgroundMusic::Instance && BackgroundMusic::Instance->IsMuted());

    OpenSetting();
    EXPECT_EQ(Sprite(SETTING + "SoundRow/BtnSound"), "switch_on");
    EXPECT_EQ(Sprite(SETTING + "MusicRow/BtnMusic"), "switch_on");
    EXPECT_TRUE(Popup<PopupSetting>()->isSound);
    EXPECT_TRUE(Popup<PopupSetting>()->isMusic);
}

TEST_F(PopupSettingTest, OpensWithTheStoredSwitches) {
    // The two switches get different values, so mixing them up would show in the pictures.
    DataManager::SaveSound(true);
    DataManager::SaveMusic(false);
    OpenSetting();
    EXPECT_EQ(Sprite(SETTING + "SoundRow/BtnSound"), "switch_on");
    EXPECT_EQ(Sprite(SETTING + "MusicRow/BtnMusic"), "switch_off");
    ASSERT_TRUE(Tap(SETTING + "MusicRow/BtnMusic"));
    CloseWith("BtnOk");
    // The switch started from a stored false, so OK has to overwrite an existing value and not
    // just add a key.
    EXPECT_EQ(Stored(DataManager::KEY_MUSIC), "True");
    EXPECT_FALSE(BackgroundMusic::Instance && BackgroundMusic::Instance->IsMuted());
}
