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
