// The local seat as the player meets it: taps on cards, the play and pass buttons, and the
// notices that refuse a play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SoundManager.h"

#include "TableFixture.h"

namespace {

// Plays as seat 0 on a clock that moves only when a test advances it, then checks the seats, the
// table and the notice text. A test that needs a turn opens the table, hands Deal its chosen cards
// and advances by OPENING_SECONDS, after which the opener's turn is running. Raise selects cards
// by their text and BtnPlay sends the selection, so whatever an earlier step left raised goes out
// with the next play. Some tests call the table's click handlers directly, which checks the
// handler's own answer apart from the button.
class SeatPlay : public TableFixture {
protected:
    // The class keyword is needed because plain Card(...) is the function that turns a text such
    // as 3s into a card id. Check the result against null, or be sure the seat still holds the
    // card, before using it.
    class Card* CardOf(int seat, const std::string& text) {
        return Seat(seat)->HeldCard(::Card(text));
    }
};

TEST_F(SeatPlay, SortAndPassAreRefusedBeforeTheGameAndOutOfTurn) {
    Open();
    table->OnSortClick();
    EXPECT_EQ(SystemNotice(), "The game has not started yet. Please wait.");
    table->OnQuitInningsClick();
    EXPECT_EQ(SystemNotice(), "It is not your turn yet.");
    EXPECT_FALSE(h->Find("NorthCard/BtnQuitInnings")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(SeatPlay, TapsRaiseAndLowerOnlyTheLocalHandInItsTurn) {
    Open();
    Deal({"3s 5d 9c", "", "", ""});
    h->Advance(6);
    TapCard(::Card("3s"));
    EXPECT_TRUE(Seat(0)->listCardPlay.empty()) << "no tap counts before the first deal is complete";
    // Completes the same opening wait: 6 s have already passed, so the total is still
    // OPENING_SECONDS.
    h->Advance(OPENING_SECONDS - 6);
    ASSERT_TRUE(Seat(0)->IsTurnRunning()) << "the player holds 3♠ and opens";

    class Card* nine = CardOf(0, "9c");
    // The resting height is read before the first tap, so both later checks measure from it: 45
    // units up when raised, and exactly back when lowered.
    const float rest = nine->gameObject->LocalPosition().y;
    TapCard(::Card("9c"));
    h->Advance(0.2);
    EXPECT_EQ(Seat(0)->listCardPlay, Hand("9c"));
    EXPECT_FLOAT_EQ(nine->gameObject->LocalPosition().y, rest + 45);
    EXPECT_TRUE(h->Find("NorthCard/BtnPlay")->GetComponent<engine::Button>()->Interactable());
    TapCard(::Card("9c"));
    h->Advance(0.2);
    EXPECT_TRUE(Seat(0)->listCardPlay.empty());
    EXPECT_FLOAT_EQ(nine->gameObject->LocalPosition().y, rest);
    EXPECT_FALSE(h->Find("NorthCard/BtnPlay")->GetComponent<engine::Button>()->Interactable());

    class Card* theirs = Seat(1)->listCardStore.front();
    theirs->OnClick();
    EXPECT_FALSE(theirs->isChooen) << "a computer's card never rises";
}

TEST_F(SeatPlay, TheFirstHandIsOpenedWithTheThreeOfSpades) {
    Open();
    Deal({"3s 4d 9c", "", "", ""});
    h->Advance(OPENING_SECONDS);
    Raise("4d");
    h->Tap("NorthCard/BtnPlay");
    EXPECT_EQ(SystemNotice(), "In the first game, the opening play must include the 3♠.");
    // Unlike a card that is too low, this refusal lowers the selection. The 3♠ raised next
    // therefore goes alone, taking the hand from 13 to 12.
    EXPECT_TRUE(Seat(0)->listCardPlay.empty()) << "the selection is cleared";
    EXPECT_FALSE(CardOf(0, "4d")->isChooen);
    EXPECT_EQ(Seat(0)->HeldCount(), 13u);
    EXPECT_FALSE(Seat(0)->isLock) << "still the player's turn";
    Raise("3s");
    h->Tap("NorthCard/BtnPlay");
    EXPECT_EQ(Seat(0)->HeldCount(), 12u);
}

TEST_F(SeatPlay, AfterAWonHandTheOpenerMayLeadWithoutTheThreeOfSpades) {
    Open();
    // Four 2s win for seat 2 without a card being played, which gives the next hand a previous
    // winner other than the player.
    Deal({"", "", "2s 2c 2d 2h", ""});
    ASSERT_GE(SecondsUntil([&] { return h->IsShown("NorthCard/BtnReady"); }, 30), 0);
    EXPECT_EQ(table->playerStartPlayer, 2);
    Deal({"3s 4d 9c", "", "", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning()) << "the holder of 3♠ opens again, not the last winner";
    Raise("4d");
    h->Tap("NorthCard/BtnPlay");
    EXPECT_EQ(Seat(0)->HeldCount(), 12u);
    EXPECT_EQ(Caption(), "4♦");
}

TEST_F(SeatPlay, ALowerCardIsRefusedAndAHigherOneOfTheSuitGoes) {
    Open();
    // Seat 1 opens 3♠, seat 2 passes, seat 3 answers 6♠; then it is the player's turn.
    Deal({"4s 9s 10s Js Qs Ks As 2s 2c 2h 4c 5c 5d", "3s 5s 7s 8s 2d 4d 4h 5h 6c 7c 8c 9c 10c", "",
          "3c 6s 7d 7h 8d 8h 9d 9h 10d 10h Jc Jd Jh"});
    h->Advance(OPENING_SECONDS);
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 30), 0);
    EXPECT_TRUE(h->Find("NorthCard/BtnQuitInnings")->GetComponent<engine::Button>()->Interactable());
    Raise("5c");
    h->Tap("NorthCard/BtnPlay");
    EXPECT_EQ(SystemNotice(), "You must play a higher card.");
    EXPECT_EQ(Seat(0)->listCardPlay, Hand("5c")) << "a refused card stays raised";
    // The refused 5♣ is still raised, so it has to be lowered first or it would be sent together
    // with the 9♠.
    table->OnUnSelectClick();
    EXPECT_TRUE(Seat(0)->listCardPlay.empty());
    Raise("9s");
    h->Tap("NorthCard/BtnPlay");
    EXPECT_EQ(Seat(0)->HeldCount(), 12u);
    EXPECT_EQ(Caption(), "9♠");
    EXPECT_TRUE(CardOf(1, "8s") != nullptr);
}

TEST_F(SeatPlay, ALastTwoCannotBeKeptBack) {
    Open();
    Deal({"3s 5s 2h", "", "", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning());
    // Down to 5♠ and 2♥: the hand the rule is about.
    {
        // A reference, so the erase shortens the seat's real hand. Only pointers leave the list;
        // the card objects stay in existence.
        auto& held = Seat(0)->listCardStore;
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [](const class Card* c) { return c->id != ::Card("5s") && c->id != ::Card("2h"); }),
                   held.end());
    }
    // Playing the 5♠ would leave the 2♥ as the last card, so the tap itself is refused, before any
    // press of the play button. Raising the 2♥ is allowed because the 5♠ would remain.
    TapCard(::Card("5s"));
    EXPECT_EQ(SystemNotice(), "Bạn không được để quân 2 cuối!");
    EXPECT_TRUE(Seat(0)->listCardPlay.empty());
    TapCard(::Card("2h"));
    EXPECT_EQ(Seat(0)->listCardPlay, Hand("2h"));
}

TEST_F(SeatPlay, ALeadLeftToTheTimerPassesTheLeadOn) {
    Open();
    Deal({"3s 4d 9c", "", "", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning());
    // The limit of 31 s is one more than the expected 30, so a turn that ends slightly late shows
    // up as a wrong time.
    EXPECT_DOUBLE_EQ(SecondsUntil([&] { return !Seat(0)->IsTurnRunning(); }, 31), 30.0);
    EXPECT_TRUE(Seat(0)->IsQuitInnings());
    EXPECT_EQ(table->countPlayerQuitInnings, 1);
    h->Advance(0.1);
    EXPECT_TRUE(Seat(1)->IsTurnRunning()) << "the next seat leads";
    EXPECT_FALSE(table->Turns().IsStartPlay()) << "the three-of-spades rule ends with the lead it was for";
}

TEST_F(SeatPlay, TheLocalHandTurnsFaceUpAndEveryCardGoesBackAfterTheHand) {
    Open();
    Deal({"", "", "2s 2c 2d 2h", ""});
    // The first card dealt is the player's: it lands at 1.3 s and turns about its vertical axis,
    // edge-on half-way.
    class Card* first = table->arrCardStore.front();
    h->Advance(1.3);
    // Keeps the smallest width seen over 36 steps. Width follows the cosine of the turn, which is
    // 0 at 90° and negative beyond it, hence fabs. A step may not land exactly on 90°, so the
    // check allows up to 0.05.
    float thinnest = 1;
    for (int n = 0; n < 36; ++n) {
        h->Steps(1);
        thinnest = std::min(thinnest, std::fabs(first->gameObject->WorldScale().x));
    }
    EXPECT_LT(thinnest, 0.05f) << "edge-on at the turning point";
    h->Advance(0.2);
    EXPECT_EQ(first->gameObject->localEuler.y, 0.0f);
    EXPECT_TRUE(first->IsFaceUp());
    // Lets the deal go on, but both hands must be checked before this hand ends, because
    // afterwards its cards are hidden and face down.
    h->Advance(9.6);
    for (class Card* card : Seat(0)->listCardStore) {
        const uint8_t id = card->id;
        EXPECT_TRUE(card->IsFaceUp()) << Notation({id});
        EXPECT_EQ(card->sprOpen, "Card" + std::to_string(id));
    }
    for (class Card* card : Seat(1)->listCardStore) {
        const uint8_t id = card->id;
        EXPECT_FALSE(card->IsFaceUp()) << Notation({id});
        EXPECT_FLOAT_EQ(card->gameObject->localScale.x, 0.5f) << "a computer's hand is half size";
    }
    ASSERT_GE(SecondsUntil([&] { return h->IsShown("NorthCard/BtnReady"); }, 20), 0);
    // Goes through the table's own card list instead of the seats' hands, so a card is checked
    // whichever seat held it.
    for (class Card* card : table->arrCardStore) {
        EXPECT_FALSE(card->gameObject->ActiveSelf());
        EXPECT_FALSE(card->IsFaceUp());
        EXPECT_FALSE(card->isLock);
        EXPECT_FALSE(card->isChooen);
    }
}

TEST_F(SeatPlay, LeavingTheTableGoesThroughTheBarToTheLobby) {
    Open();
    // This button asks the leave question; PopupNavigator is what the back key opens when nothing
    // else is shown.
    ASSERT_TRUE(h->Tap("NorthCard/BtnNavigator"));
    h->Advance(0.5);
    ASSERT_TRUE(h->IsShown("NorthCard/LayerExitGame/PopupExitGame"));
    ASSERT_TRUE(h->Tap("NorthCard/LayerExitGame/PopupExitGame/BtnOk"));
    // The popup slides away, then the table's leave begins.
    ASSERT_GE(SecondsUntil([&] { return h->IsShown("NorthCard/PopupLoading"); }, 1), 0);
    EXPECT_FALSE(SoundManager::isSound) << "no effect plays while the scene changes";
    // Stops two steps short of 3 s, when the bar is past 95% but the table is still the current
    // scene. The change itself is then waited for, up to 5 s, not timed exactly.
    h->Advance(3.0 - 2 * STEP);
    EXPECT_EQ(h->SceneName(), "NorthCardScene");
    EXPECT_GT(h->Find("NorthCard/PopupLoading/Bar/Progress")->localScale.x, 0.95f);
    ASSERT_GE(SecondsUntil([&] { return h->SceneName() == "LobbyScene"; }, 5), 0);
}

TEST_F(SeatPlay, TheBackKeyClosesANoticeThenOpensTheNavigator) {
    Open();
    table->ShowNotifiPopup("Notice", "text", true, true);
    h->Advance(0.5);
    h->Back();
    h->Advance(0.5);
    EXPECT_FALSE(h->IsShown("NorthCard/LayerNotifi/PopupNotifi"));
    // The half second before this press lets the notice slide away, so the key finds nothing on
    // top and opens the navigator.
    h->Back();
    h->Advance(0.5);
    EXPECT_TRUE(h->IsShown("NorthCard/PopupNavigator"));
}

}  // namespace
