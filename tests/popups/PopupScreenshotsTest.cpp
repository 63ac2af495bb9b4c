/*
 * Takes one run through the popups for each language, opening each in turn, waiting for it to come
 * to rest and saving a picture. All of it happens in one scene, so each popup is closed and given
 * time to go before the next one opens; otherwise it would stand in the next picture. The loading
 * overlay comes last because it replaces the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PopupsFixture.h"
#include "engine/Input.h"
#include "popups/PopupHelp.h"
#include "popups/PopupLoading.h"
#include "popups/PopupMenu.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"

// Every popup at rest, in both languages, for the eye (test-out/popup_*.png). Each shot
// also checks that the popup's slide or unfolding ended where the layout puts it.
class PopupScreenshotsTest : public PopupsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Start(GetParam()); }
    // Checks that the picture was written, not what is in it; the language at the end of the name
    // keeps the two runs from sharing a file.
    void Shot(const std::string& what) {
        const std::string path = H().Screenshot("popup_" + what + "_" + GetParam());
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

TEST_P(PopupScreenshotsTest, EveryPopupAtRest) {
    auto* profile = Popup<PopupPersional>();
    profile->ShowProfile();
    H().Advance(0.5);
    EXPECT_FLOAT_EQ(profile->gameObject->anchoredPosition.y, PopupPersional::REST_Y);
    Shot("persional");
    ASSERT_TRUE(Tap("LayerPersional/PopupPersional/AvatarBox/Avatar"));
    H().Advance(0.3);
    Shot("persional_avatars");
    // The second tap folds the chooser away, so it is gone from the rename picture.
    ASSERT_TRUE(Tap("LayerPersional/PopupPersional/AvatarBox/Avatar"));
    ASSERT_TRUE(Tap("LayerPersional/PopupPersional/Info/NameRow/BtnEdit"));
    H().Advance(0.3);
    Shot("persional_rename");
    // Twelve presses for the ten characters of "Player1234"; the two left over meet an empty
    // field.
    for (int n = 0; n < 12; ++n) H().Engine().GetInput().Backspace();
    H().Steps(1);
    Shot("persional_name_hint");
    // 27 letters against a cap of 24, so the notice about the limit is in the picture.
    H().Type("Nguyễn Thị Minh Khai Hà Nội");
    Shot("persional_name_cap");
    profile->Close();
    H().Advance(0.5);

    auto* setting = Popup<PopupSetting>();
    setting->Show();
    H().Advance(0.5);
    EXPECT_FLOAT_EQ(setting->gameObject->anchoredPosition.y, PopupSetting::REST_Y);
    // Flips one switch, so the picture holds both the on and the off state.
    ASSERT_TRUE(Tap("LayerSetting/PopupSetting/MusicRow/BtnMusic"));
    Shot("setting");
    setting->Close();
    H().Advance(0.5);

    auto* help = Popup<PopupHelp>();
    help->Show();
    H().Advance(0.5);
    EXPECT_FLOAT_EQ(help->gameObject->anchoredPosition.y, PopupHelp::REST_Y);
    Shot("help");
    // Four pages on by the keyboard: the fines and payments, formulas whole on their lines.
    for (int page = 0; page < 4; ++page) H().Engine().GetInput().Scroll(engine::ScrollKey::PageDown);
    H().Steps(2);
    Shot("help_fines");
    help->Close();
    H().Advance(0.5);

    auto* menu = Popup<PopupMenu>();
    menu->Show();
    H().Advance(0.5);
    EXPECT_FLOAT_EQ(menu->gameObject->anchoredPosition.y, PopupMenu::REST_Y);
    Shot("menu");
    menu->Close();
    H().Advance(0.5);

    auto* navigator = Popup<PopupNavigator>();
    // An empty callback is enough to make the statistics row appear.
    navigator->openThongKe = [] {};
    navigator->Toggle(nullptr);
    H().Advance(0.5);
    EXPECT_FLOAT_EQ(navigator->gameObject->localScale.y, 1.0f);
    Shot("navigator");
    navigator->Toggle(nullptr);
    H().Advance(0.5);

    Popup<PopupLoading>()->LoadScene(TARGET_SCENE);
    // A few frames only: the overlay has to be caught before the target scene takes over.
    H().Steps(3);
    Shot("loading");
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupScreenshotsTest, ::testing::Values("vi", "en"),
                         [](const auto& info) { return std::string(info.param); });
