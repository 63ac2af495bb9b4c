#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CardPlayout.h"

namespace {

// DADE_LONG_TESTS=1 plays far more deals, for a run before a release rather than every build.
uint64_t HandsToPlay() {
    const char* longTests = std::getenv("DADE_LONG_TESTS");
    return longTests != nullptr && std::string(longTests) == "1" ? 300000 : 5000;
}

TEST(CardPlayout, EveryHandEndsWithOnlyAllowedPlays) {
    CardPlayout::Result total;
    int fastWins = 0;
    const uint64_t count = HandsToPlay();
    for (uint64_t seed = 1; seed <= count; ++seed) {
        const CardPlayout::Result r = CardPlayout::PlayHand(seed);
        ASSERT_TRUE(r.error.empty()) << "seed " << seed << ", " << r.error;
        ASSERT_GE(r.winner, 0) << "seed " << seed << " ended without a winner";
        fastWins += r.fastWin ? 1 : 0;
        total.cuts += r.cuts;
        total.passes += r.passes;
        for (size_t k = 0; k < total.playsByType.size(); ++k) total.playsByType[k] += r.playsByType[k];
    }
    // The deals must reach the rules worth watching, or the run proves nothing.
    const auto plays = [&total](TYPE_CARD type) { return total.playsByType[static_cast<size_t>(type)]; };
    EXPECT_GT(fastWins, 0);
    EXPECT_GT(total.cuts, 0);
    EXPECT_GT(plays(TYPE_CARD::Single2), 0);
    EXPECT_GT(plays(TYPE_CARD::Pair), 0);
    EXPECT_GT(plays(TYPE_CARD::Pair2), 0);
    EXPECT_GT(plays(TYPE_CARD::Triangle), 0);
    EXPECT_GT(plays(TYPE_CARD::ThirdWire), 0);
    EXPECT_GT(plays(TYPE_CARD::FourWire), 0);
}

}  // namespace
