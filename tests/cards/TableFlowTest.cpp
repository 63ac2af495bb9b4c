// The table's flow on the virtual clock: the deal, the opener, the computers' delays, the passes
// that end a round, the fast win.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "TableFixture.h"

namespace {

// Tells whether the seat's pass has landed in the table's list for this round. That is later than
// Seat::IsQuitInnings(), which already holds when a seat with no answer is asked, two seconds
// before its pass is listed.
bool Passed(GameNorthCard* table, int seat) {
    const auto& list = table->listPlayerQuitInnings;
    return std::find(list.begin(), list.end(), seat) != list.end();
}

// The times tested are a step count multiplied by STEP, so rounding can leave them a hair off a
// whole number. Zero passes too, which is why callers also check the 2 to 9 range.
bool IsWholeSecond(double seconds) { return std::fabs(seconds - std::round(seconds)) < 1e-6; }

// Seat 1 opens 3♠; seat 2 has no spade and no 2 and passes; seat 3 answers 6♠; the local player
// answers 9♠; seat 1 tops it with 2♦; seat 2 is asked again, seat 3 has nothing.
const std::array<std::string, 4> ROUND_DEAL = {"4s 9s 10s Js Qs Ks As 2s 2c 2h 4c 5c 5d",
                                               "3s 5s 7s 8s 2d 4d 4h 5h 6c 7c 8c 9c 10c", "",
                                               "3c 6s 7d 7h 8d 8h 9d 9h 10d 10h Jc Jd Jh"};

class TableFlow : public TableFixture {};

TEST_F(TableFlow, TheDealTakesElevenPointTwoSecondsRoundTheSeatsInOrder) {
    Open();
    table->OnReadyClick();
    std::vector<int> order;
    std::array<size_t, 4> held{};
    int steps = 0;
    // The limit of 2000 steps turns a stalled deal into a failed count below instead of an endless
    // loop.
    while (order.size() < 52 && steps < 2000) {
        h->Steps(1);
        ++steps;
        for (int s = 0; s < 4; ++s) {
            // Each card a seat gained in this step adds its seat number once, which rebuilds the
            // dealing order from the hand sizes alone.
            for (size_t k = held[s]; k < Seat(s)->HeldCount(); ++k) order.push_back(s);
            held[s] = Seat(s)->HeldCount();
        }
        // Rounded, not truncated: a quotient that falls just under a whole number would otherwise
        // move the check one step early.
        if (steps == static_cast<int>(std::lround((DEAL_SECONDS - STEP) / STEP))) {
            EXPECT_EQ(order.size(), 51u) << "one step before 11.2 s";
        }
    }
    EXPECT_EQ(steps, static_cast<int>(std::lround(DEAL_SECONDS / STEP))) << "the 52nd card lands at 11.2 s";
    ASSERT_EQ(order.size(), 52u);
    for (size_t k = 0; k < order.size(); ++k) ASSERT_EQ(order[k], static_cast<int>(k % 4)) << "card " << k;
    EXPECT_TRUE(table->isStartGame);
}

TEST_F(TableFlow, EveryHandIsOpenedByTheHolderOfTheThreeOfSpades) {
    Open(/*autoplay=*/true, /*seed=*/11);
    for (int hand = 0; hand < 4; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        // SecondsUntil gives -1 on a timeout, so the comparison with 0 is what fails the test. The
        // next wait stops on the step the button disappears, and the opening is timed from there.
        ASSERT_GE(SecondsUntil([&] { return h->IsShown("NorthCard/BtnReady"); }, 60), 0);
        ASSERT_GE(SecondsUntil([&] { return !h->IsShown("NorthCard/BtnReady"); }, 60), 0) << "autoplay presses ready";
        h->Advance(OPENING_SECONDS - STEP);
        for (int s = 0; s < 4; ++s) EXPECT_FALSE(Seat(s)->IsTurnRunning()) << "seat " << s << " before the opening";
        h->Steps(1);
        int turns = 0;
        for (int s = 0; s < 4; ++s) {
            if (!Seat(s)->IsTurnRunning()) continue;
            ++turns;
            const auto& cards = Seat(s)->HeldIds();
            EXPECT_NE(std::find(cards.begin(), cards.end(), CardId::THREE_OF_SPADES), cards.end()) << "seat " << s;
        }
        // Four 2s at the deal end the hand before anyone opens it.
        bool fastWin = false;
        for (int s = 0; s < 4; ++s) fastWin = fastWin || Seat(s)->isFastWin;
        EXPECT_EQ(turns, fastWin ? 0 : 1);
        // The hand must be over before the loop goes round, so that the next wait for the ready
        // button belongs to a new hand.
        ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 1800), 0);
    }
}

TEST_F(TableFlow, AComputerPlaysAfterWholeSecondsAndPassesAfterTwo) {
    Open();
    Deal(ROUND_DEAL);
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(1)->IsTurnRunning()) << "seat 1 holds 3♠";
    // Falling from 13 cards to 12 marks the play. The 12 s limit leaves room beyond the longest
    // delay accepted, 9 s.
    const double opening = SecondsUntil([&] { return Seat(1)->HeldCount() == 12; }, 12);
    EXPECT_TRUE(opening >= 2 && opening <= 9 && IsWholeSecond(opening)) << opening;
    EXPECT_EQ(Caption(), "3♠");

    // Seat 2 is asked on the next frame; it has nothing and its pass lands 2.0 s later.
    h->Steps(1);
    ASSERT_TRUE(Seat(2)->IsQuitInnings());
    EXPECT_DOUBLE_EQ(SecondsUntil([&] { return Passed(table, 2); }, 5), 2.0);

    h->Steps(1);
    ASSERT_TRUE(Seat(3)->IsTurnRunning());
    const double answer = SecondsUntil([&] { return Seat(3)->HeldCount() == 12; }, 12);
    EXPECT_TRUE(answer >= 2 && answer <= 9 && IsWholeSecond(answer)) << answer;
    EXPECT_EQ(Caption(), "6♠");
}

TEST_F(TableFlow, ThreeDistinctPassesEndTheRoundAndTheOneWhoPlayedLeads) {
    Open();
    Deal(ROUND_DEAL);
    h->Advance(OPENING_SECONDS);
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 30), 0) << "the player answers 6♠";
    Raise("9s");
    h->Tap("NorthCard/BtnPlay");
    ASSERT_GE(SecondsUntil([&] { return Seat(1)->HeldCount() == 11; }, 12), 0) << "seat 1 tops it with 2♦";
    EXPECT_EQ(Caption(), "2♦");

    // Seat 2 passed already: asked again, it passes again and is still counted once.
    h->Steps(1);
    ASSERT_TRUE(table->Turns().IsSending(2));
    // Sending ends when the repeated pass lands. Only then do the two checks below show that it
    // added no second entry for seat 2.
    ASSERT_GE(SecondsUntil([&] { return !table->Turns().IsSending(2); }, 3), 0);
    EXPECT_EQ(table->countPlayerQuitInnings, 1);
    EXPECT_EQ(table->listPlayerQuitInnings, std::vector<int32_t>{2});

    ASSERT_GE(SecondsUntil([&] { return Passed(table, 3); }, 5), 0);
    EXPECT_EQ(table->countPlayerQuitInnings, 2);
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 1), 0);
    h->Tap("NorthCard/BtnQuitInnings");
    // The third distinct pass resets the count, so the wait is for 0; a wait for 3 could miss it.
    ASSERT_GE(SecondsUntil([&] { return table->countPlayerQuitInnings == 0; }, 3), 0)
        << "the third pass ends the round";
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(Seat(s)->IsQuitInnings()) << "seat " << s;
    EXPECT_EQ(Caption(), "");
    // The checks in between don't step the clock, so the 0.1 s is measured from the very step that
    // ended the round.
    EXPECT_DOUBLE_EQ(SecondsUntil([&] { return Seat(1)->IsTurnRunning(); }, 1), 0.1) << "seat 1 leads 0.1 s later";
}

TEST_F(TableFlow, FourTwosWinOneSecondAfterTheirCardAndArePaidOnce) {
    Open();
    GameStatic::goldBet = 100;
    MakeEveryoneRich();
    std::array<int64_t, 4> before{};
    for (int s = 0; s < 4; ++s) before[s] = Seat(s)->Gold();
    // Only the four 2s are fixed: seat 2 is filled up with nine of the remaining cards, and the
    // other seats get thirteen each.
    Deal({"", "", "2s 2c 2d 2h", ""});
    // Seat 2's thirteenth card is the 51st dealt: 1 + 50 × 0.2 = 11 s.
    h->Advance(11.0 + 1.0 - STEP);
    EXPECT_FALSE(table->IsSettled());
    h->Steps(1);
    ASSERT_TRUE(table->IsSettled());
    EXPECT_EQ(Caption(), "Quads 2");
    // Three more seconds give a second payment time to show up in the balances.
    h->Advance(3);
    // Each loser pays 65 times the bet of 100, which is 6,500, and the winner collects all three:
    // 3 × 6,500 = 19,500.
    EXPECT_EQ(Seat(2)->Gold(), before[2] + 19'500);
    for (int s : {0, 1, 3}) EXPECT_EQ(Seat(s)->Gold(), before[s] - 6'500) << "seat " << s;
    EXPECT_EQ(LoginResult::lose, 1);
    EXPECT_EQ(LoginResult::win, 0);
    ExpectStoreMatchesProfile("after the fast win");
    EXPECT_TRUE(Seat(2)->HeldCount() == 0) << "its thirteen cards are laid on the table";
}

TEST_F(TableFlow, ReadyComesBackTenSecondsAfterAHand) {
    Open();
    Deal({"", "", "2s 2c 2d 2h", ""});
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 20), 0);
    // The wait above stops on the step the hand settles, so ten seconds less one step is the last
    // moment the button must still be hidden.
    h->Advance(10.0 - STEP);
    EXPECT_FALSE(h->IsShown("NorthCard/BtnReady"));
    h->Steps(1);
    EXPECT_TRUE(h->IsShown("NorthCard/BtnReady"));
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(Seat(s)->HeldCount() == 0);
    EXPECT_FALSE(table->isEndGame);
}

}  // namespace
