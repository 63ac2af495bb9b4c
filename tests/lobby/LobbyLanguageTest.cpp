// The language row of the settings: the choice shows at once, is kept for the next runs, the
// device's language counts while nothing is kept, and --lang overrides both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LobbyFixture.h"
#include "core/Helper.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "popups/PopupSetting.h"
#include "rewards/PopupLuckyWheel.h"

namespace {

class LobbyLanguage : public LobbyFixture {
protected:
    const std::string popup = "Lobby/LayerSetting/PopupSetting";
    std::string Value() const { return h->Label(popup + "/LanguageRow/BtnLanguage/Label"); }
    std::string Mission() const { return h->Label("Lobby/Dock/BtnMission/Label"); }
    void OpenSettings() {
        ASSERT_TRUE(h->Tap("Lobby/Header/BtnSetting"));
        h->Advance(SLIDE);
    }
    // The lobby built again after the settings closed.
    void UntilNewLobby(const LobbyScene* old) {
        ASSERT_TRUE(h->AdvanceUntil([old] { return Scene() && Scene() != old; }, 5));
        h->Steps(2);
    }
};

TEST_F(LobbyLanguage, TheChoiceShowsAtOnceAndIsKept) {
    // A save folder of the test's own, kept over three runs.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "dade-language";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Harness::Config c;
    c.lang = "";  // the device's language: not Vietnamese here
    c.dataDir = dir.string();
    Open(c);
    EXPECT_EQ(Helper::lang, "en");
    EXPECT_EQ(Mission(), "Missions");
    // The day's spin, granted and not used, must not go with the old lobby.
    Scene()->popupLuckyWheel->Show();
    h->Advance(SLIDE);
    Scene()->popupLuckyWheel->Close();
    h->Advance(SLIDE);

    OpenSettings();
    EXPECT_TRUE(h->IsShown(popup + "/LanguageRow"));
    EXPECT_EQ(h->Label(popup + "/LanguageRow/Label"), "Language");
    EXPECT_EQ(Value(), "English");
    ASSERT_TRUE(h->Tap(popup + "/LanguageRow/BtnLanguage"));
    EXPECT_EQ(Value(), "Tiếng Việt");
    ASSERT_TRUE(h->Tap(popup + "/BtnCancel"));
    h->Advance(SLIDE);
    EXPECT_EQ(Helper::lang, "en") << "cancel changes nothing";
    EXPECT_FALSE(h->Store().HasKey(Helper::KEY_LANGUAGE));

    OpenSettings();
    EXPECT_EQ(Value(), "English");
    ASSERT_TRUE(h->Tap(popup + "/LanguageRow/BtnLanguage"));
    const LobbyScene* old = Scene();
    ASSERT_TRUE(h->Tap(popup + "/BtnOk"));
    UntilNewLobby(old);
    EXPECT_EQ(Helper::lang, "vi");
    EXPECT_EQ(Mission(), "Nhiệm vụ");
    EXPECT_EQ(h->ReopenStore()->GetString(Helper::KEY_LANGUAGE), "vi");
    Scene()->popupLuckyWheel->Show();
    h->Advance(SLIDE);
    EXPECT_EQ(h->Label("Lobby/LayerLuckyWheel/PopupLuckyWheel/Wheel/BtnLucky/Label"), "1") << "the spin came along";

    // The next run starts in the kept language; --lang still has the last word.
    h.reset();
    Open(c);
    EXPECT_EQ(Helper::lang, "vi");
    EXPECT_EQ(Mission(), "Nhiệm vụ");
    h.reset();
    c.lang = "en";
    Open(c);
    EXPECT_EQ(Helper::lang, "en");
    EXPECT_EQ(Mission(), "Missions");
    h.reset();
    std::filesystem::remove_all(dir);
}

// A table cannot show itself again without ending its round: its settings leave the row out
// and close up over it.
TEST_F(LobbyLanguage, TheTablesLeaveTheRowOut) {
    Open();
    h->Engine().Scenes().LoadNow("NorthCardScene");
    h->Steps(2);
    SceneBase::Instance->gameObject->GetComponentInChildren<PopupSetting>(true)->Show();
    h->Advance(SLIDE);
    EXPECT_FALSE(h->IsShown("NorthCard/LayerSetting/PopupSetting/LanguageRow"));
    EXPECT_TRUE(h->IsShown("NorthCard/LayerSetting/PopupSetting/SpeedRow"));
    // One row of 92 fewer than the layout's 700, the rows above half a row lower.
    EXPECT_FLOAT_EQ(h->Find("NorthCard/LayerSetting/PopupSetting")->sizeDelta.y, 608.0f);
    EXPECT_FLOAT_EQ(h->Find("NorthCard/LayerSetting/PopupSetting/SoundRow")->anchoredPosition.y, 164.0f);
    EXPECT_TRUE(h->IsShown("NorthCard/LayerSetting/PopupSetting/LevelRow"));
}

}  // namespace

namespace {

struct Shape {
    int w, h;
    const char* name;
};

class LanguageScreenshots : public LobbyFixture,
                            public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {};

// The settings with the language row in the lobby, and without it at the card table, for the eye
// (test-out/settings_*.png).
TEST_P(LanguageScreenshots, TheSettingsWithAndWithoutTheRow) {
    Harness::Config c;
    c.lang = std::get<0>(GetParam());
    c.width = std::get<1>(GetParam()).w;
    c.height = std::get<1>(GetParam()).h;
    const std::string suffix = std::string(c.lang) + "_" + std::get<1>(GetParam()).name;
    Open(c);
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnSetting"));
    h->Advance(SLIDE);
    h->Screenshot("settings_lobby_" + suffix);
    h->Engine().Scenes().LoadNow("NorthCardScene");
    h->Steps(2);
    SceneBase::Instance->gameObject->GetComponentInChildren<PopupSetting>(true)->Show();
    h->Advance(SLIDE);
    h->Screenshot("settings_table_" + suffix);
}

// The notice of a player short of every table, with its Missions button (test-out/locked_*.png).
TEST_P(LanguageScreenshots, TheLockedTableNotice) {
    Harness::Config c;
    c.lang = std::get<0>(GetParam());
    c.width = std::get<1>(GetParam()).w;
    c.height = std::get<1>(GetParam()).h;
    Open(c);
    SetGold(150);
    ASSERT_TRUE(TapTile(0));
    h->Advance(SLIDE);
    h->Screenshot("locked_" + std::string(c.lang) + "_" + std::get<1>(GetParam()).name);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, LanguageScreenshots,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(Shape{1280, 720, "wide"}, Shape{1024, 768, "4x3"},
                                                              Shape{1080, 1920, "portrait"})));

}  // namespace
