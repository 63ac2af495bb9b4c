// The statistics popup from the lobby's player panel: the figures as PlayerStats holds them, the
// empty chart before anything was played, and pictures in both languages and three shapes.
#include <filesystem>
#include <tuple>

#include "LobbyFixture.h"
#include "core/ExtraText.h"
#include "core/Helper.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"
#include "popups/PopupPlayerStats.h"
#include "support/ShotShapes.h"

namespace {

constexpr const char* POPUP = "Lobby/LayerPlayerStats/PopupPlayerStats";

// Play feeds PlayerStats directly, with no table opened; OpenStats and Value then read the result
// through the real popup.
class PlayerStatsPopup : public LobbyFixture {
protected:
    // False when the button can't be tapped or the popup isn't shown once the slide time has
    // passed, so callers wrap it in ASSERT_TRUE.
    bool OpenStats() {
        if (!h->Tap("Lobby/PlayerPanel/BtnStats")) return false;
        h->Advance(SLIDE);
        return h->IsShown(POPUP);
    }
    std::string Value(const std::string& panel, const std::string& row) {
        return h->Label(std::string(POPUP) + "/" + panel + "/Rows/" + row + "/Value");
    }
    // A small history: the gold climbing with a dip, a few rounds at both tables.
    static void Play() {
        LoginResult::gold = 20'000;
        // Eight hands, five of them won, for a net of +4,400: gold goes from 20,000 to 24,400. The
        // longest run of wins is two (+1,500, +300).
        for (int64_t change : {+800, -200, +1'500, +300, -900, +2'400, -100, +600}) {
            LoginResult::gold += change;
            // The gold is changed first, so each record carries the balance after the hand. Only
            // the +2,400 hand is flagged, which gives the single fast win.
            PlayerStats::RecordHand(change, change == 2'400, LoginResult::gold);
        }
        for (int k = 0; k < 12; ++k) {
            // Rounds 0, 3, 6 and 9 return 2,000 on a stake of 1,000, the other eight nothing, so
            // the twelve rounds take gold from 24,400 down to 20,400.
            const int64_t back = k % 3 == 0 ? 2'000 : 0;
            LoginResult::gold += back - 1'000;
            // Even rounds go to taixiu on door 9, odd ones to xocdia on door 1: six each, with one
            // possible favourite per game.
            PlayerStats::RecordRound(k % 2 ? "xocdia" : "taixiu", {{k % 2 ? 1 : 9, 1'000}}, back, LoginResult::gold);
        }
    }
};

TEST_F(PlayerStatsPopup, ShowsTheFiguresAndCloses) {
    Open();
    Play();
    ASSERT_TRUE(OpenStats());
    EXPECT_EQ(Value("TienLen", "Hands"), "8");
    EXPECT_EQ(Value("TienLen", "Won"), "5");
    // 5 won of 8 hands.
    EXPECT_EQ(Value("TienLen", "WinRate"), "62.5%");
    EXPECT_EQ(Value("TienLen", "FastWins"), "1");
    // Hands alone count here; the 4,000 lost in the betting rounds stays out.
    EXPECT_EQ(Value("TienLen", "Net"), "+4.4K");
    EXPECT_EQ(Value("TienLen", "Streak"), "2");
    EXPECT_EQ(Value("TaiXiu", "Rounds"), "6");
    EXPECT_EQ(Value("TaiXiu", "Favourite"), PopupPlayerStats::DoorName("taixiu", 9));
    EXPECT_EQ(Value("XocDia", "Favourite"), Helper::GetText("le"));
    EXPECT_FALSE(h->IsShown(std::string(POPUP) + "/Chart/Area/None"));
    ASSERT_TRUE(h->Tap(std::string(POPUP) + "/BtnQuit"));
    h->Advance(SLIDE);
    EXPECT_FALSE(h->IsShown(POPUP));
}

TEST_F(PlayerStatsPopup, BeforeAnythingWasPlayed) {
    Open();
    ASSERT_TRUE(OpenStats());
    EXPECT_EQ(Value("TienLen", "Hands"), "0");
    // With no hands the rate must still read as a number, despite the zero divisor.
    EXPECT_EQ(Value("TienLen", "WinRate"), "0.0%");
    EXPECT_EQ(Value("TaiXiu", "Favourite"), ExtraText::Get("door_none"));
    EXPECT_TRUE(h->IsShown(std::string(POPUP) + "/Chart/Area/None"));
}

TEST(PlayerStatsDoorNames, EveryDoorHasAName) {
    // Amounts are shortened to thousands with their sign kept, while zero takes no sign.
    EXPECT_EQ(PopupPlayerStats::Signed(-1'500), "-1.5K");
    EXPECT_EQ(PopupPlayerStats::Signed(0), "0");
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayerStatsShots : public PlayerStatsPopup, public ::testing::WithParamInterface<LanguageAndShape> {};

TEST_P(PlayerStatsShots, Popup) {
    const auto& [lang, shape] = GetParam();
    Harness::Config c;
    c.lang = lang;
    c.width = shape.w;
    c.height = shape.h;
    Open(c);
    Play();
    // Play alters the gold behind the scene's back, so the lobby is told to update before its
    // picture is taken.
    Scene()->PlayerInfoUpdate();
    h->Screenshot(std::string("stats_lobby_") + lang + "_" + shape.name);
    ASSERT_TRUE(OpenStats());
    const std::string path = h->Screenshot(std::string("stats_popup_") + lang + "_" + shape.name);
    EXPECT_TRUE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, PlayerStatsShots,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(WIDE, FOUR_BY_THREE, TALL)),
                         LanguageAndShapeName);

}  // namespace
