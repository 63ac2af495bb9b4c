// Money at the table: a cut is fined when its round ends and not before, never when the hand
// ends in that round; a hand's losers pay the winner; every change of the player's gold reaches
// the store at once; a computer left with nothing walks out and a stranger sits down.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "TableFixture.h"
#include "engine/Text.h"
#include "frame/Wallet.h"
#include "rules/GoldMath.h"
#include "rules/TavikRatio.h"

namespace {

class SettleTable : public TableFixture {
protected:
    std::array<int64_t, 4> Golds() const {
        std::array<int64_t, 4> g{};
        for (int s = 0; s < 4; ++s) g[s] = Seat(s)->Gold();
        return g;
    }
    void PlayAtTurn(const std::string& cards) {
        ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 40), 0) << "waiting to play " << cards;
        Raise(cards);
        h->Tap("NorthCard/BtnPlay");
        h->Steps(1);
        ASSERT_TRUE(Seat(0)->isLock) << cards << " was not accepted";
    }
    void PassAtTurn() {
        ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 40), 0);
        h->Tap("NorthCard/BtnQuitInnings");
    }
};

// The player opens 3♠; seat 1 can only answer with 2♥; seat 2 cuts it with four 7s.
TEST_F(SettleTable, ACutIsFinedWhenItsRoundEndsAndNotBefore) {
    Open();
    GameStatic::goldEnterTable = 1000;
    MakeEveryoneRich();
    Deal({"3s 4s 5s 6s 8s 9s 10s Js Qs Ks As 2s 3c", "2h 4c 5d 6h 8c 9d 10h Jc Qd Kh Ac 3d 4h",
          "7s 7c 7d 7h 5c 6d 8h 9c 10d Jh Qc Kd Ah", ""});
    h->Advance(OPENING_SECONDS);
    PlayAtTurn("3s");
    ASSERT_GE(SecondsUntil([&] { return Seat(2)->HeldCount() == 9; }, 30), 0) << "seat 2 cuts";
    EXPECT_EQ(Caption(), "Quads 7");
    const auto atCut = Golds();
    PassAtTurn();
    // Seat 1 passes last: the round ends with its pass.
    ASSERT_GE(SecondsUntil([&] { return Seat(1)->IsQuitInnings(); }, 30), 0);
    EXPECT_EQ(Golds(), atCut) << "nothing is fined while the round goes on";
    ASSERT_GE(SecondsUntil([&] { return table->countPlayerQuitInnings == 0; }, 3), 0);
    const auto after = Golds();
    EXPECT_EQ(after[2], atCut[2] + 5000);
    EXPECT_EQ(after[1], atCut[1] - 5000);
    EXPECT_EQ(after[0], atCut[0]);
    EXPECT_EQ(after[3], atCut[3]);
    EXPECT_EQ(h->Label("NorthCard/Seats/Seat2/Notify"), "+5K");
    EXPECT_EQ(h->Label("NorthCard/Seats/Seat1/Notify"), "-5K");
}

// The player leads eight spades, then J♦; seat 1 answers with 2♥, the player cuts it with four
// kings, its last cards: the hand is over before the round, and nobody is fined.
TEST_F(SettleTable, NoFineWhenTheHandEndsInTheCutsRound) {
    Open();
    GameStatic::goldBet = 100;
    GameStatic::goldEnterTable = 1000;
    MakeEveryoneRich();
    Deal({"3s 4s 5s 6s 7s 8s 9s 10s Jd Ks Kc Kd Kh", "3c 4d 5h 6c 7d 8h 9c 10d Jh Qc Ah Js 2h",
          "3d 4c 5d 6h 7c 8d 9h 10c Qd Ac Qs As 2s", ""});
    h->Advance(OPENING_SECONDS);
    PlayAtTurn("3s 4s 5s 6s 7s 8s 9s 10s");
    PlayAtTurn("Jd");
    ASSERT_GE(SecondsUntil([&] { return Seat(1)->HeldCount() == 12; }, 30), 0);
    EXPECT_EQ(Caption(), "2♥");
    const auto before = Golds();
    std::array<int64_t, 4> owed{};
    PlayAtTurn("Ks Kc Kd Kh");
    int64_t pot = 0;
    for (int s = 1; s < 4; ++s) {
        owed[s] = TavikRatio::SourthCardRatio::MoneyLose(Seat(s)->HeldIds(), 100);
        pot += owed[s];
    }
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 2), 0);
    h->Advance(1);
    const auto after = Golds();
    EXPECT_EQ(after[0], before[0] + pot);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(after[s], before[s] - owed[s]) << "seat " << s;
    EXPECT_EQ(LoginResult::win, 1);
    ExpectStoreMatchesProfile("after the player's win");
    h->Advance(10);
    EXPECT_EQ(Golds(), after) << "the round's cut is dropped with the hand";
}

TEST_F(SettleTable, ABrokeComputerLeavesAndIsReplacedAndReadyWaitsForIt) {
    Open();
    // At the lowest tier a fast win costs each loser 13 × 5 × 50 = 3,250.
    Seat(1)->Gold(3250);
    Seat(3)->Gold(3251);
    Deal({"", "", "2s 2c 2d 2h", ""});
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 20), 0);
    EXPECT_EQ(Seat(1)->Gold(), 0);
    EXPECT_FALSE(Seat(1)->isRemaker) << "seat 1 is leaving";
    EXPECT_EQ(Seat(3)->Gold(), 1);
    EXPECT_TRUE(Seat(3)->isRemaker) << "1 gold is enough to stay";
    EXPECT_EQ(LoginResult::gold, 5000 - 3250);
    ExpectStoreMatchesProfile("after the fast win");

    ASSERT_GE(SecondsUntil([&] { return Seat(1)->gameObject->LocalPosition().x == 2000.0f; }, 5), 0);
    const int hands = table->HandsStarted();
    table->OnReadyClick();
    EXPECT_EQ(table->HandsStarted(), hands) << "no deal while a seat is empty";
    EXPECT_TRUE(h->IsShown("NorthCard/LayerNotifi/PopupNotifi"));
    EXPECT_EQ(h->Label("NorthCard/LayerNotifi/PopupNotifi/Content"),
              "Waiting for every seat to be filled. Please wait a moment.");

    ASSERT_GE(SecondsUntil([&] { return Seat(1)->isRemaker; }, 5), 0);
    const int64_t gold = Seat(1)->Gold();
    EXPECT_EQ(gold % GameStatic::goldEnterTable, 0);
    EXPECT_GE(gold / GameStatic::goldEnterTable, 500);
    EXPECT_LE(gold / GameStatic::goldEnterTable, 999);
    EXPECT_EQ(Seat(1)->gameObject->anchoredPosition, Seat(1)->startPos);
    EXPECT_EQ(Seat(1)->Id(), 1);
}

// Gold and the win counter stop at the top of their range instead of wrapping round to a debt
// (and then to nothing, as a seat's gold never goes below 0).
TEST_F(SettleTable, WinsAndFinesNearTheTopOfTheRangeStopThere) {
    Open();
    MakeEveryoneRich(GoldMath::MAX - 10);
    LoginResult::win = std::numeric_limits<int32_t>::max();
    Deal({"2s 2c 2d 2h", "", "", ""});
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 20), 0);
    EXPECT_EQ(Seat(0)->Gold(), GoldMath::MAX);
    EXPECT_EQ(LoginResult::gold, GoldMath::MAX);
    EXPECT_EQ(LoginResult::win, std::numeric_limits<int32_t>::max());
    ExpectStoreMatchesProfile("after a win at the top of the range");

    Seat(0)->TightCard(GoldMath::MAX, true);
    EXPECT_EQ(LoginResult::gold, GoldMath::MAX);
    Seat(1)->Gold(5);
    Seat(1)->TightCard(GoldMath::MAX, false);
    EXPECT_EQ(Seat(1)->Gold(), 0);
}

// The seat shows the wallet's gold: gold that reached the wallet while the player sat here (a
// video's, a mission's) is kept through the hand's payment rather than written over by the seat's.
TEST_F(SettleTable, GoldPaidDuringTheHandIsKeptThroughItsPayment) {
    Open();
    MakeEveryoneRich();
    Wallet::Add(500);
    Deal({"2s 2c 2d 2h", "", "", ""});
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 20), 0);
    int64_t paid = 0;
    for (int s = 1; s < 4; ++s) paid += 1'000'000 - Seat(s)->Gold();
    ASSERT_GT(paid, 0);
    EXPECT_EQ(LoginResult::gold, 1'000'500 + paid);
    EXPECT_EQ(Seat(0)->Gold(), LoginResult::gold);
    ExpectStoreMatchesProfile("after the payment");
}

}  // namespace
