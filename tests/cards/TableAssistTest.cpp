// The player's helpers at the table: the hint, the computers' speed, the keyboard and the
// review of the last hand, each driven as the player meets it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "cards/PopupHandReview.h"
#include "cards/TableAssist.h"
#include "cards/TableKeyboard.h"
#include "core/ComputerSpeed.h"

namespace {

// Seat 1 opens 3♠; seat 2 has no spade and no 2 and passes; seat 3 answers 6♠.
const std::array<std::string, 4> ROUND_DEAL = {"4s 9s 10s Js Qs Ks As 2s 2c 2h 4c 5c 5d",
                                               "3s 5s 7s 8s 2d 4d 4h 5h 6c 7c 8c 9c 10c", "",
                                               "3c 6s 7d 7h 8d 8h 9d 9h 10d 10h Jc Jd Jh"};

class TableAssistTest : public TableFixture {
protected:
    TableAssist* Assist() const { return h->Find("NorthCard/Assist")->GetComponent<TableAssist>(); }
    TableKeyboard* Keys() const { return h->Find("NorthCard/Assist")->GetComponent<TableKeyboard>(); }

    void Key(engine::Key key) {
        h->Engine().GetInput().KeyDown(key);
        h->Steps(2);
    }
    void Letter(char letter) {
        h->Engine().GetInput().KeyDown(engine::Key::Letter, letter);
        h->Steps(2);
    }
    void Enter() {
        h->Engine().GetInput().Enter();
        h->Steps(2);
    }
    void OpenAtSpeed(ComputerSpeed::Level level, uint64_t seed = 1, const std::string& lang = "en") {
        Open(
            false, seed, [this, level] { h->Store().SetInt(ComputerSpeed::KEY_COMPUTER_SPEED, level); }, lang);
    }

    // Plays the local seat's turns by keyboard alone (H, then Enter or P) until the hand is
    // settled; the number of the player's plays, or -1 when the hand does not end.
    int PlayHandByKeyboard() {
        int plays = 0;
        for (double t = 0; t < 1800; t += STEP) {
            if (table->IsSettled()) return plays;
            if (Assist()->IsMyTurn()) {
                Letter('h');
                if (Assist()->IsPassLit()) {
                    Letter('p');
                } else {
                    const std::vector<uint8_t> raised = Seat(0)->listCardPlay;
                    EXPECT_FALSE(raised.empty());
                    Enter();
                    h->Steps(1);
                    EXPECT_TRUE(table->IsSettled() || Notation(table->Hand().TableCards()) == Notation(raised))
                        << "the hinted play " << Notation(raised) << " did not reach the table; notice "
                        << SystemNotice();
                    EXPECT_EQ(SystemNotice(), "");
                    ++plays;
                }
                continue;
            }
            h->Steps(1);
        }
        return -1;
    }
};

TEST(ComputerSpeedStore, AnAbsentOrStrangeValueIsNormal) {
    Harness harness;
    engine::PrefsStore& store = harness.Store();
    EXPECT_EQ(ComputerSpeed::Stored(), ComputerSpeed::Normal) << "absent";
    store.SetString(ComputerSpeed::KEY_COMPUTER_SPEED, "1");
    EXPECT_EQ(ComputerSpeed::Stored(), ComputerSpeed::Normal) << "a text";
    store.SetInt(ComputerSpeed::KEY_COMPUTER_SPEED, 7);
    EXPECT_EQ(ComputerSpeed::Stored(), ComputerSpeed::Normal) << "out of range";
    ComputerSpeed::Save(ComputerSpeed::Fast);
    EXPECT_EQ(harness.ReopenStore()->FindInt(ComputerSpeed::KEY_COMPUTER_SPEED), 1);
    EXPECT_EQ(ComputerSpeed::Stored(), ComputerSpeed::Fast);
}

// The opener's thinking and the next seat's pass, at each speed, on the virtual clock.
TEST_F(TableAssistTest, TheComputersThinkAndPassAtTheChosenSpeed) {
    struct Speed {
        ComputerSpeed::Level level;
        double thinkMin, thinkMax, pass;
    };
    for (Speed s : {Speed{ComputerSpeed::Normal, 2, 9, 2.0}, Speed{ComputerSpeed::Fast, 0.5, 1.5, 0.5},
                    Speed{ComputerSpeed::Instant, 0, STEP, 0}}) {
        SCOPED_TRACE(s.level);
        h.reset();
        OpenAtSpeed(s.level);
        EXPECT_EQ(ComputerSpeed::current, s.level);
        Deal(ROUND_DEAL);
        h->Advance(OPENING_SECONDS);
        ASSERT_TRUE(Seat(1)->IsTurnRunning());
        const double think = SecondsUntil([&] { return Seat(1)->HeldCount() == 12; }, 12);
        EXPECT_GE(think, s.thinkMin - 1e-9);
        EXPECT_LE(think, s.thinkMax + STEP);
        h->Steps(1);
        ASSERT_TRUE(Seat(2)->IsQuitInnings());
        // Just before the pass lands nothing is counted; just after, it is.
        const double pass = SecondsUntil([&] { return table->countPlayerQuitInnings == 1; }, 5);
        EXPECT_NEAR(pass, s.pass, STEP + 1e-9);
    }
}

TEST_F(TableAssistTest, TheSettingsStepThroughTheSpeedsAndOkStoresIt) {
    Open();
    EXPECT_EQ(h->Store().FindInt(ComputerSpeed::KEY_COMPUTER_SPEED), std::nullopt) << "nothing written unasked";
    const std::string popup = "NorthCard/LayerSetting/PopupSetting";
    table->OnSettingClick();
    h->Advance(0.5);
    EXPECT_EQ(h->Label(popup + "/SpeedRow/BtnSpeed/Label"), "Normal");
    ASSERT_TRUE(h->Tap(popup + "/SpeedRow/BtnSpeed"));
    ASSERT_TRUE(h->Tap(popup + "/SpeedRow/BtnSpeed"));
    EXPECT_EQ(h->Label(popup + "/SpeedRow/BtnSpeed/Label"), "Instant");
    ASSERT_TRUE(h->Tap(popup + "/BtnCancel"));
    h->Advance(0.5);
    EXPECT_EQ(h->Store().FindInt(ComputerSpeed::KEY_COMPUTER_SPEED), std::nullopt) << "cancel stores nothing";
    table->OnSettingClick();
    h->Advance(0.5);
    EXPECT_EQ(h->Label(popup + "/SpeedRow/BtnSpeed/Label"), "Normal");
    ASSERT_TRUE(h->Tap(popup + "/SpeedRow/BtnSpeed"));
    ASSERT_TRUE(h->Tap(popup + "/BtnOk"));
    EXPECT_EQ(h->ReopenStore()->FindInt(ComputerSpeed::KEY_COMPUTER_SPEED), ComputerSpeed::Fast);
}

// A speed chosen at the table counts from the next computer's turn: the computer thinking now
// finishes at the old speed, the next seat passes at the new one.
TEST_F(TableAssistTest, ASpeedChosenAtTheTableCountsFromTheNextTurn) {
    OpenAtSpeed(ComputerSpeed::Normal);
    Deal(ROUND_DEAL);
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(1)->IsTurnRunning());
    const std::string popup = "NorthCard/LayerSetting/PopupSetting";
    table->OnSettingClick();
    h->Advance(0.5);
    ASSERT_TRUE(h->Tap(popup + "/SpeedRow/BtnSpeed"));
    ASSERT_TRUE(h->Tap(popup + "/SpeedRow/BtnSpeed"));
    ASSERT_TRUE(h->Tap(popup + "/BtnOk"));
    EXPECT_EQ(ComputerSpeed::current, ComputerSpeed::Instant);
    const double think = SecondsUntil([&] { return Seat(1)->HeldCount() == 12; }, 12);
    EXPECT_GE(think, 2 - 0.6 - 1e-9) << "the thought begun at Normal (2 s at least, 0.6 s of it in the settings)";
    h->Steps(1);
    ASSERT_TRUE(Seat(2)->IsQuitInnings());
    EXPECT_NEAR(SecondsUntil([&] { return table->countPlayerQuitInnings == 1; }, 5), 0.0, STEP + 1e-9);
}

// The hint is the player's only on their turn, and raises what the play button then sends.
TEST_F(TableAssistTest, TheHintRaisesAPlayOnlyOnThePlayersTurn) {
    Open();
    Deal(ROUND_DEAL);
    h->Advance(OPENING_SECONDS);
    Assist()->OnHintClick();
    EXPECT_TRUE(Seat(0)->listCardPlay.empty()) << "not the player's turn";
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 30), 0) << "the player answers 6♠";
    EXPECT_TRUE(table->btnQuitInnings->Interactable());
    h->Steps(1);  // the hint button wakes on the frame after the turn starts
    ASSERT_TRUE(h->Tap("NorthCard/Assist/BtnHint"));
    EXPECT_EQ(Seat(0)->listCardPlay, Hand("9s"));
    EXPECT_TRUE(table->btnPlay->Interactable());
    ASSERT_TRUE(h->Tap("NorthCard/BtnPlay"));
    h->Steps(1);
    EXPECT_EQ(Notation(table->Hand().TableCards()), "9♠");
    EXPECT_EQ(SystemNotice(), "");
}

// Every key takes the button's road: a whole hand, ready to the payments, without the pointer.
TEST_F(TableAssistTest, AHandIsPlayedByKeyboardAlone) {
    OpenAtSpeed(ComputerSpeed::Instant, 3);
    MakeEveryoneRich();
    table->stackedDeck = StackedDeck(ROUND_DEAL);
    Letter('r');
    EXPECT_EQ(table->HandsStarted(), 1);
    h->Advance(OPENING_SECONDS);
    ASSERT_GE(SecondsUntil([&] { return Assist()->IsMyTurn(); }, 30), 0);

    // The focus walks the hand as laid out; Space raises and lowers the focused card.
    EXPECT_EQ(Keys()->FocusIndex(), -1);
    EXPECT_FALSE(h->IsShown("NorthCard/Assist/FocusMark")) << "no focus before an arrow";
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    Key(engine::Key::Left);
    EXPECT_EQ(Keys()->FocusIndex(), 0);
    EXPECT_TRUE(h->IsShown("NorthCard/Assist/FocusMark"));
    class Card* first = Keys()->FocusedCard();
    ASSERT_NE(first, nullptr);
    Key(engine::Key::Space);
    EXPECT_EQ(Seat(0)->listCardPlay, std::vector<uint8_t>{first->id});
    Key(engine::Key::Space);
    EXPECT_TRUE(Seat(0)->listCardPlay.empty());
    Key(engine::Key::Space);
    Letter('u');
    EXPECT_TRUE(Seat(0)->listCardPlay.empty()) << "U lowers every card";
    Letter('s');
    EXPECT_TRUE([&] {
        const auto ids = Seat(0)->HeldIds();
        return std::is_sorted(ids.begin(), ids.end());
    }()) << "S sorts";

    const int plays = PlayHandByKeyboard();
    ASSERT_GE(plays, 1);
    EXPECT_EQ(table->RefusedMoves(), 0);
    ExpectStoreMatchesProfile("after the hand");
}

// The review shows what the table did: each seat's plays, in order, are the cards that went to
// the felt, and each loser pays for the cards still in its hand.
TEST_F(TableAssistTest, TheReviewListsExactlyThePlaysOfTheHand) {
    OpenAtSpeed(ComputerSpeed::Instant, 11);
    MakeEveryoneRich();
    table->OnReadyClick();
    ASSERT_GE(SecondsUntil([&] { return Assist()->IsMyTurn() || table->IsSettled(); }, 60), 0);
    EXPECT_FALSE(h->IsShown("NorthCard/Assist/BtnReview")) << "no review while the hand is on";
    ASSERT_GE(PlayHandByKeyboard(), 0);
    h->Steps(2);

    const HandRecord& record = table->Record();
    std::array<std::vector<uint8_t>, 4> played;
    int rows = 0;
    int paid = 0;
    for (const HandEvent& e : record.Entries()) {
        ++rows;
        if (e.kind == HandEvent::Kind::Played)
            played[e.seat].insert(played[e.seat].end(), e.cards.begin(), e.cards.end());
        if (e.kind == HandEvent::Kind::Paid) {
            ++paid;
            EXPECT_EQ(Notation(e.cards), Notation(Seat(e.seat)->HeldIds())) << "seat " << e.seat;
        }
    }
    EXPECT_EQ(paid, 3);
    for (int s = 0; s < 4; ++s) {
        std::vector<uint8_t> felt;
        for (class Card* card : Seat(s)->listCardPlayed) felt.push_back(card->id);
        EXPECT_EQ(Notation(played[s]), Notation(felt)) << "seat " << s;
    }

    ASSERT_TRUE(h->Tap("NorthCard/Assist/BtnReview"));
    h->Advance(0.5);
    auto* review = h->Find("NorthCard/Assist/LayerReview/PopupHandReview")->GetComponent<PopupHandReview>();
    EXPECT_TRUE(review->IsShown());
    EXPECT_EQ(review->RowCount(), rows);
    // Tab walks its one button; the back key closes it.
    Key(engine::Key::Tab);
    EXPECT_TRUE(h->IsShown("NorthCard/Assist/LayerReview/PopupHandReview/BtnQuit/KeyFocus"));
    h->Back();
    h->Advance(0.5);
    EXPECT_FALSE(h->IsShown("NorthCard/Assist/LayerReview"));
    EXPECT_FALSE(h->IsShown("NorthCard/PopupNavigator")) << "the back key closed the review only";
}

// Tab and Enter press a popup's buttons: the settings are cancelled by keyboard.
TEST_F(TableAssistTest, TabAndEnterPressTheButtonsOfAShownPopup) {
    Open();
    table->OnSettingClick();
    h->Advance(0.5);
    const std::string popup = "NorthCard/LayerSetting/PopupSetting";
    Key(engine::Key::Tab);
    EXPECT_TRUE(h->IsShown(popup + "/SoundRow/BtnSound/KeyFocus"));
    Key(engine::Key::Tab);
    Key(engine::Key::Tab);
    EXPECT_TRUE(h->IsShown(popup + "/SpeedRow/BtnSpeed/KeyFocus"));
    Enter();
    EXPECT_EQ(h->Label(popup + "/SpeedRow/BtnSpeed/Label"), "Fast");
    Letter('r');
    EXPECT_EQ(table->HandsStarted(), 0) << "the table's keys wait while a popup is shown";
    Key(engine::Key::Tab);
    EXPECT_TRUE(h->IsShown(popup + "/LevelRow/BtnLevel/KeyFocus"));
    Key(engine::Key::Tab);
    EXPECT_TRUE(h->IsShown(popup + "/BtnCancel/KeyFocus"));
    Enter();
    h->Advance(0.5);
    EXPECT_FALSE(h->IsShown(popup));
    EXPECT_EQ(h->Store().FindInt(ComputerSpeed::KEY_COMPUTER_SPEED), std::nullopt);
}

}  // namespace
