// What a new player meets at the table: the back key closes what is on top before it opens
// anything; a first lead left to the clock does not lock the hand to the three of spades; the
// seats' names and pictures are all different; the loading screen on the way out covers
// everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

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

// Each seat holds one card of every rank, in suits that turn with the rank: no pair, no run,
// so every lead is a single, and the player's 2♥ beats any of them.
TEST_F(NewPlayerTable, AFirstLeadLeftToTheClockLeavesLaterPlaysFreeOfTheThreeOfSpades) {
    Open();
    MakeEveryoneRich();
    Deal({"3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 2h", "3c 4d 5h 6s 7c 8d 9h 10s Jc Qd Kh As 2c",
          "3d 4h 5s 6c 7d 8h 9s 10c Jd Qh Ks Ac 2d", "3h 4s 5c 6d 7h 8s 9c 10d Jh Qs Kc Ad 2s"});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning()) << "the player holds 3♠ and opens";
    h->Advance(PlayerSourthCard::TURN_SECONDS + STEP);
    ASSERT_TRUE(Seat(0)->IsQuitInnings()) << "the opening lead timed out";
    EXPECT_FALSE(table->Turns().IsStartPlay());

    // Play on until the player is asked to answer a single in a round it has not passed.
    bool played = false;
    for (int turn = 0; turn < 12 && !played && !table->IsSettled(); ++turn) {
        ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning() || table->IsSettled(); }, 60), 0);
        if (table->IsSettled()) break;
        Raise("2h");
        h->Tap("NorthCard/BtnPlay");
        h->Steps(1);
        played = Seat(0)->HeldCount() == 12;
        if (!played) {
            table->OnUnSelectClick();
            h->Tap("NorthCard/BtnQuitInnings");
        }
    }
    EXPECT_TRUE(played) << "the 2♥ went down";
    EXPECT_NE(SystemNotice(), "In the first game, the opening play must include the 3♠.");
    EXPECT_TRUE(Seat(0)->HeldCard(::Card("3s")) != nullptr) << "and the 3♠ is still in the hand";
}

// However the draws fall, the four seats show four pictures and four names.
TEST_F(NewPlayerTable, NoTwoSeatsShareANameOrAPicture) {
    Open();
    auto expectDistinct = [&](const std::string& when) {
        std::set<std::string> names, avatars;
        for (int s = 0; s < 4; ++s) {
            names.insert(Seat(s)->name);
            avatars.insert(Seat(s)->pathAvatar);
        }
        EXPECT_EQ(names.size(), 4u) << when;
        EXPECT_EQ(avatars.size(), 4u) << when;
    };
    for (int n = 0; n < 200; ++n) {
        table->CreatePlayer();
        expectDistinct("table filled, draw " + std::to_string(n));
        // A stranger sitting down in a seat left empty.
        Seat(1 + n % 3)->Join();
        expectDistinct("a stranger sat down, draw " + std::to_string(n));
    }
}

TEST_F(NewPlayerTable, TheBackKeyDoesNothingOnceTheTableIsBeingLeft) {
    Open();
    h->Advance(4.0);  // every seat has sat down
    table->LoadScene();
    h->Advance(1.0);
    h->Screenshot("table_leaving");
    // The table keeps its 1.6 shape inside a wider screen; the loading screen covers the bands
    // beside it too, so no plate or ring of the table can show round its edges.
    engine::Engine& e = h->Engine();
    const engine::Size canvas = e.Canvas();
    const float scale = std::min(e.GetDisplay().PixelWidth() / canvas.w, e.GetDisplay().PixelHeight() / canvas.h);
    const float bandX = (e.GetDisplay().PixelWidth() / scale - canvas.w) / 2,
                bandY = (e.GetDisplay().PixelHeight() / scale - canvas.h) / 2;
    ASSERT_GT(bandX, 0.0f);
    const engine::Rect cover = h->Find("NorthCard/PopupLoading")->CanvasRect();
    EXPECT_LE(cover.x, -bandX);
    EXPECT_GE(cover.x + cover.w, canvas.w + bandX);
    EXPECT_LE(cover.y, -bandY);
    EXPECT_GE(cover.y + cover.h, canvas.h + bandY);
    h->Back();
    h->Advance(SLIDE);
    EXPECT_FALSE(NavigatorShown());
    EXPECT_TRUE(h->IsShown("NorthCard/PopupLoading"));
}

}  // namespace
