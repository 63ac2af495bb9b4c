// The local seat as the player meets it: taps on cards, the play and pass buttons, and the
// notices that refuse a play.
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"

namespace {

class SeatPlay : public TableFixture {
protected:
    class Card* CardOf(int seat, const std::string& text) { return Seat(seat)->listCardStore.at(::Card(text)); }
};

TEST_F(SeatPlay, SortAndPassAreRefusedBeforeTheGameAndOutOfTurn) {
    Open();
    table->OnSortClick();
    EXPECT_EQ(SystemNotice(), "The game has not started yet. Please wait.");
    table->OnQuitInningsClick();
    EXPECT_EQ(SystemNotice(), "It is not your turn yet.");
    EXPECT_FALSE(h->Find("NorthCard/Buttons/BtnQuitInnings")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(SeatPlay, TapsRaiseAndLowerOnlyTheLocalHandInItsTurn) {
    Open();
    Deal({"3s 5d 9c", "", "", ""});
    h->Advance(6);
    TapCard(::Card("3s"));
    EXPECT_TRUE(Seat(0)->listCardPlay.empty()) << "no tap counts before the first deal is complete";
    h->Advance(OPENING_SECONDS - 6);
    ASSERT_TRUE(Seat(0)->IsTurnRunning()) << "the player holds 3♠ and opens";

    class Card* nine = CardOf(0, "9c");
    const float rest = nine->gameObject->LocalPosition().y;
    TapCard(::Card("9c"));
    h->Advance(0.2);
    EXPECT_EQ(Seat(0)->listCardPlay, Hand("9c"));
    EXPECT_FLOAT_EQ(nine->gameObject->LocalPosition().y, rest + 45);
    EXPECT_TRUE(h->Find("NorthCard/Buttons/BtnPlay")->GetComponent<engine::Button>()->Interactable());
    TapCard(::Card("9c"));
    h->Advance(0.2);
    EXPECT_TRUE(Seat(0)->listCardPlay.empty());
    EXPECT_FLOAT_EQ(nine->gameObject->LocalPosition().y, rest);
    EXPECT_FALSE(h->Find("NorthCard/Buttons/BtnPlay")->GetComponent<engine::Button>()->Interactable());

    class Card* theirs = Seat(1)->listCardStore.begin()->second;
    theirs->OnClick();
    EXPECT_FALSE(theirs->isChooen) << "a computer's card never rises";
}

TEST_F(SeatPlay, TheFirstHandIsOpenedWithTheThreeOfSpades) {
    Open();
    Deal({"3s 4d 9c", "", "", ""});
    h->Advance(OPENING_SECONDS);
    Raise("4d");
    h->Tap("NorthCard/Buttons/BtnPlay");
    EXPECT_EQ(SystemNotice(), "In the first game, the opening play must include the 3♠.");
    EXPECT_TRUE(Seat(0)->listCardPlay.empty()) << "the selection is cleared";
    EXPECT_FALSE(CardOf(0, "4d")->isChooen);
    EXPECT_EQ(Seat(0)->listIdCard.size(), 13u);
    EXPECT_FALSE(Seat(0)->isLock) << "still the player's turn";
    Raise("3s");
    h->Tap("NorthCard/Buttons/BtnPlay");
    EXPECT_EQ(Seat(0)->listIdCard.size(), 12u);
}

TEST_F(SeatPlay, AfterAWonHandTheOpenerMayLeadWithoutTheThreeOfSpades) {
    Open();
    Deal({"", "", "2s 2c 2d 2h", ""});
    ASSERT_GE(SecondsUntil([&] { return h->IsShown("NorthCard/BtnReady"); }, 30), 0);
    EXPECT_EQ(GameNorthCard::playerStartPlayer, 2);
    Deal({"3s 4d 9c", "", "", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning()) << "the holder of 3♠ opens again, not the last winner";
    Raise("4d");
    h->Tap("NorthCard/Buttons/BtnPlay");
    EXPECT_EQ(Seat(0)->listIdCard.size(), 12u);
    EXPECT_EQ(Caption(), "4♦");
}

TEST_F(SeatPlay, ALowerCardIsRefusedAndAHigherOneOfTheSuitGoes) {
    Open();
    // Seat 1 opens 3♠, seat 2 passes, seat 3 answers 6♠; then it is the player's turn.
    Deal({"4s 9s 10s Js Qs Ks As 2s 2c 2h 4c 5c 5d", "3s 5s 7s 8s 2d 4d 4h 5h 6c 7c 8c 9c 10c", "",
          "3c 6s 7d 7h 8d 8h 9d 9h 10d 10h Jc Jd Jh"});
    h->Advance(OPENING_SECONDS);
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 30), 0);
    EXPECT_TRUE(h->Find("NorthCard/Buttons/BtnQuitInnings")->GetComponent<engine::Button>()->Interactable());
    Raise("5c");
    h->Tap("NorthCard/Buttons/BtnPlay");
    EXPECT_EQ(SystemNotice(), "You must play a higher card.");
    EXPECT_EQ(Seat(0)->listCardPlay, Hand("5c")) << "a refused card stays raised";
    table->OnUnSelectClick();
    EXPECT_TRUE(Seat(0)->listCardPlay.empty());
    Raise("9s");
    h->Tap("NorthCard/Buttons/BtnPlay");
    EXPECT_EQ(Seat(0)->listIdCard.size(), 12u);
    EXPECT_EQ(Caption(), "9♠");
    EXPECT_TRUE(CardOf(1, "8s") != nullptr);
}

TEST_F(SeatPlay, ALastTwoCannotBeKeptBack) {
    Open();
    Deal({"3s 5s 2h", "", "", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning());
    // Down to 5♠ and 2♥: the hand the rule is about.
    Seat(0)->listIdCard = Hand("5s 2h");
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
    EXPECT_DOUBLE_EQ(SecondsUntil([&] { return !Seat(0)->IsTurnRunning(); }, 31), 30.0);
    EXPECT_TRUE(Seat(0)->IsQuitInnings());
    EXPECT_EQ(table->countPlayerQuitInnings, 1);
    h->Advance(0.1);
    EXPECT_TRUE(Seat(1)->IsTurnRunning()) << "the next seat leads";
    EXPECT_TRUE(Seat(0)->isStartPlay) << "the three-of-spades rule still holds for the player";
}

}  // namespace
