#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "HandNotation.h"
#include "TestDraw.h"
#include "rules/HandPlayout.h"
#include "rules/TavikRatio.h"

namespace {

// DADE_LONG_TESTS=1 plays far more deals, for a run before a release rather than every build.
uint64_t HandsToPlay() {
    const char* longTests = std::getenv("DADE_LONG_TESTS");
    return longTests != nullptr && std::string(longTests) == "1" ? 300000 : 5000;
}

// After every step: the hands and the cards played are the 52 cards of the deck, each once; at
// the end every loser pays for exactly the cards it holds and the winner collects the sum.
class Watch {
public:
    std::string error;

    void operator()(const NorthCardHand& hand, const std::vector<HandEvent>& events) {
        for (const HandEvent& e : events)
            if (e.kind == HandEvent::Kind::Played && e.type != TYPE_CARD::QuarterQuarter2)
                played.insert(played.end(), e.cards.begin(), e.cards.end());
        std::vector<uint8_t> all = played;
        for (int s = 0; s < NorthCardHand::SEATS; ++s) all.insert(all.end(), hand.Hand(s).begin(), hand.Hand(s).end());
        std::sort(all.begin(), all.end());
        bool whole = all.size() == 52;
        for (size_t k = 0; whole && k < all.size(); ++k) whole = all[k] == CardId::FIRST + k;
        if (!whole) Fail("the deck is no longer 52 distinct cards");
        if (!hand.IsOver()) return;
        const auto& settlement = hand.Settlement();
        int64_t pot = 0;
        for (size_t k = 1; k < settlement.size(); ++k) {
            const HandEvent& paid = settlement[k];
            if (paid.seat == hand.Winner() || paid.other != hand.Winner()) Fail("a payment goes the wrong way");
            if (paid.money != TavikRatio::SourthCardRatio::MoneyLose(hand.Hand(paid.seat), 50))
                Fail("seat " + std::to_string(paid.seat) + " pays for other cards than it holds");
            pot += paid.money;
        }
        if (settlement.size() != 4 || settlement.front().money != pot) Fail("the pot is not the sum of the payments");
    }

private:
    std::vector<uint8_t> played;
    void Fail(const std::string& what) {
        if (error.empty()) error = what;
    }
};

TEST(CardPlayout, EveryHandEndsWithOnlyAllowedPlays) {
    HandPlayout::Result total;
    int fastWins = 0;
    const uint64_t count = HandsToPlay();
    for (uint64_t seed = 1; seed <= count; ++seed) {
        Watch watch;
        const HandPlayout::Result r = HandPlayout::PlayHand(TestDraw(seed), {50, 200}, {}, std::ref(watch));
        ASSERT_TRUE(r.error.empty()) << "seed " << seed << ", " << r.error;
        ASSERT_TRUE(watch.error.empty()) << "seed " << seed << ", " << watch.error;
        ASSERT_GE(r.winner, 0) << "seed " << seed << " ended without a winner";
        fastWins += r.fastWin ? 1 : 0;
        total.cuts += r.cuts;
        total.fines += r.fines;
        total.passes += r.passes;
        for (size_t k = 0; k < total.playsByType.size(); ++k) total.playsByType[k] += r.playsByType[k];
    }
    // The deals must reach the rules worth watching, or the run proves nothing.
    const auto plays = [&total](TYPE_CARD type) { return total.playsByType[static_cast<size_t>(type)]; };
    EXPECT_GT(fastWins, 0);
    EXPECT_GT(total.cuts, 0);
    EXPECT_GT(total.fines, 0);
    EXPECT_GT(plays(TYPE_CARD::Single2), 0);
    EXPECT_GT(plays(TYPE_CARD::Pair), 0);
    EXPECT_GT(plays(TYPE_CARD::Pair2), 0);
    EXPECT_GT(plays(TYPE_CARD::Triangle), 0);
    EXPECT_GT(plays(TYPE_CARD::ThirdWire), 0);
    EXPECT_GT(plays(TYPE_CARD::FourWire), 0);
}

}  // namespace
