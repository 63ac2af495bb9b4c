// A save the game cannot use this run is said in the window as well as in the log: the player
// must not play on for gold that will never be kept.
#include <memory>
#include <string>

#include "LobbyFixture.h"
#include "core/Helper.h"
#include "engine/SqlitePrefs.h"
#include "lobby/LobbyScene.h"
#include "popups/PopupNotifi.h"

namespace {

class LobbyStoreNotice : public LobbyFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LobbyStoreNotice, ASecondCopySaysTheSaveIsInUse) {
    const std::string lang = GetParam();
    Harness::Config c;
    c.lang = lang;
    c.dataDir = Harness::MakeTempDir();
    auto firstCopy = engine::SqlitePrefs::Open(c.dataDir + "/dade.db");
    firstCopy->SetString("username0", "Player4242");
    ASSERT_TRUE(firstCopy->Flush());

    Open(c);
    PopupNotifi* notice = Scene()->popupNotifi;
    ASSERT_TRUE(Shown(notice));
    EXPECT_EQ(Text(notice->txtContent),
              lang == "en" ? "Your save is in use by another copy of Dade. Nothing from this session will be saved."
                           : "Dữ liệu của bạn đang được một cửa sổ Dade khác sử dụng. Lần chơi này sẽ không được lưu.");
    EXPECT_EQ(LoginResult::userName, "Player4242") << "the profile is shown, only not kept";
    h->Advance(SLIDE);
    h->Screenshot("lobby_" + lang + "_save_in_use");
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyStoreNotice, ::testing::Values("en", "vi"));

TEST_F(LobbyFixture, AUsableSaveShowsNoNotice) {
    Open();
    EXPECT_FALSE(Shown(Scene()->popupNotifi));
}

}  // namespace
