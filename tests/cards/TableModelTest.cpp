// The table shows what the hand model says: the seats hold what the model deals and takes, the
// model refuses nothing the seats send, and a seed replays the same deal and the same hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/Random.h"

namespace {

// The first deal after `--seed 7`, seat by seat in the order the cards are dealt. The chance
// stream serves the deal alone, so the splash, the seats' names and the scatter of the cards do
// not move it.
const std::array<std::string, 4> SEED_7_DEAL = {
    "A♠ 8♥ 3♥ 4♣ Q♣ 3♦ J♦ 10♣ 5♦ Q♠ 9♥ 9♠ 10♠",
    "6♠ 2♥ 2♦ 6♦ A♥ 4♠ 10♥ 10♦ Q♦ J♥ 2♠ J♠ 8♦",
    "A♣ K♥ 8♣ K♣ 5♥ K♦ 9♦ 7♦ 7♣ 8♠ 5♣ Q♥ K♠",
    "J♣ 7♠ 4♥ 3♣ 6♥ 9♣ 6♣ 5♠ 4♦ 7♥ A♦ 2♣ 3♠",
};

std::array<std::string, 4> FirstDealOfSeed(uint64_t seed) {
    engine::Random::Seed(seed);
    NorthCardHand hand({50, 200}, true);
    std::array<std::string, 4> out;
    for (const HandEvent& e : hand.Deal([](uint32_t n) { return engine::Random::Chance().Below(n); }))
        out[static_cast<size_t>(e.seat)] = Notation(e.cards);
    return out;
}

class TableModel : public TableFixture {};

TEST_F(TableModel, ASeedDealsTheSameFirstHandOnTheModelAndOnTheTable) {
    EXPECT_EQ(FirstDealOfSeed(7), SEED_7_DEAL);
    Open(/*autoplay=*/false, /*seed=*/7);
    ASSERT_TRUE(h->IsShown("NorthCard/BtnReady"));
    table->OnReadyClick();
    h->Advance(DEAL_SECONDS);
    for (size_t s = 0; s < 4; ++s) {
        std::vector<uint8_t> dealt = Hand(SEED_7_DEAL[s]);
        std::vector<uint8_t> held = Seat(static_cast<int>(s))->HeldIds();
        std::sort(dealt.begin(), dealt.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, dealt) << "seat " << s;
    }
}

TEST_F(TableModel, TheSeatsHoldWhatTheModelSaysAndNothingIsRefused) {
    for (uint64_t seed : {3, 58, 901}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Open(/*autoplay=*/true, seed);
        int settled = 0;
        bool wasSettled = false;
        for (int step = 0; settled < 6; ++step) {
            h->Steps(1);
            ASSERT_LT(step, 6 * 30 * 60 * 60) << "the table is stuck";
            if (table->IsSettled() && !wasSettled) ++settled;
            wasSettled = table->IsSettled();
            // Once dealt, and until the hand is cleared, a seat's cards are the model's.
            if (table->listId.empty() && table->HandsStarted() > 0 && !table->IsSettled()) {
                for (int s = 0; s < 4; ++s) {
                    std::vector<uint8_t> held = Seat(s)->HeldIds();
                    std::sort(held.begin(), held.end());
                    if (Seat(s)->isFastWin) continue;  // shown in hand until its caption lands
                    ASSERT_EQ(held, table->Hand().Hand(s)) << "seat " << s << " at step " << step;
                }
            }
        }
        EXPECT_EQ(table->RefusedMoves(), 0);
    }
}

// The computer seats and the player's own seat under --autoplay play the move the table's
// chooser gives for the position they were asked, as the simulator and the hint do.
TEST_F(TableModel, EveryComputerMoveIsTheChoosersMove) {
    Open(/*autoplay=*/true, /*seed=*/58);
    std::array<bool, 4> wasSending{};
    std::array<ComputerMove, 4> chosen{};
    size_t seen = 0;
    int compared = 0, byPlayer = 0;
    for (int step = 0; table->HandsStarted() < 4; ++step) {
        ASSERT_LT(step, 4 * 30 * 60 * 60) << "the table is stuck";
        h->Steps(1);
        for (int s = 0; s < 4; ++s) {
            const bool sending = table->Turns().IsSending(s);
            // Asked this step: the model still shows the position the seat answers.
            if (sending && !wasSending[s]) chosen[static_cast<size_t>(s)] = table->Turns().ComputerChoice(s);
            wasSending[static_cast<size_t>(s)] = sending;
        }
        const auto& entries = table->Record().Entries();
        if (entries.size() < seen) seen = 0;  // a new hand's record
        for (; seen < entries.size(); ++seen) {
            const HandEvent& e = entries[seen];
            if (e.kind != HandEvent::Kind::Played || e.type == TYPE_CARD::QuarterQuarter2) continue;
            const ComputerMove& move = chosen[static_cast<size_t>(e.seat)];
            if (move.kind != MoveKind::Play) continue;  // sent and landed within one step
            EXPECT_EQ(Notation(e.cards), Notation(move.cards)) << "seat " << e.seat << " at step " << step;
            ++compared;
            byPlayer += e.seat == 0 ? 1 : 0;
            chosen[static_cast<size_t>(e.seat)] = {};
        }
    }
    EXPECT_GT(compared, 40);
    EXPECT_GT(byPlayer, 5) << "the player's own seat under --autoplay";
}

// In the first hand the player may pass the opening instead of playing 3♠: the next seat then
// leads whatever it likes, and the rules take it.
TEST_F(TableModel, AnOpenerWhoPassesLeavesTheLeadToTheNextSeat) {
    Open();
    Deal({"3s 5s 7s", "", "", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_TRUE(Seat(0)->IsTurnRunning()) << "seat 0 holds 3♠";
    table->OnQuitInningsClick();
    ASSERT_GE(SecondsUntil([&] { return Seat(1)->HeldCount() < 13; }, 15), 0) << "seat 1 leads";
    EXPECT_EQ(table->RefusedMoves(), 0);
    EXPECT_EQ(table->Hand().Hand(1).size(), Seat(1)->HeldCount());
}

// `dade --headless --scene NorthCardScene --autoplay --seconds 3600 --seed 7` stores these.
TEST_F(TableModel, AnHourOfSeedSevenStoresTheSameResults) {
    Open(/*autoplay=*/true, /*seed=*/7);
    while (engine::Engine::Time() < 3600.0) h->Steps(1);
    EXPECT_EQ(h->Store().GetInt("win0"), 0);
    EXPECT_EQ(h->Store().GetInt("lose0"), 14);
    EXPECT_EQ(h->Store().FindString("gold0"), "0");
}

}  // namespace
