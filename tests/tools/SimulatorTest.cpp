// The simulator's measured returns against the exact ones, and its hands against the model's
// own bookkeeping. Seeded: the same numbers on every run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "rules/DoorOdds.h"
#include "rules/DoorUtil.h"
#include "sim/BettingSim.h"
#include "sim/TienLenSim.h"

namespace {

// Over N rounds a door's measured return is a mean of N draws of (1 + r) × [door wins]; it may
// stray from the exact value by a few standard errors, sqrt(p (1 − p)) × (1 + r) / sqrt(N).
// Six standard errors on each of 35 doors: a fair stream fails this less than once in 10^7 seeds.
template <size_t D>
void ExpectConverges(BettingSim::Game game, const std::vector<DoorOdds::Fraction>& exact,
                     const std::array<int32_t, D>& ratios) {
    constexpr int64_t N = 1000000;
    const auto tally = BettingSim::Run(game, N, 1);
    ASSERT_EQ(tally.paid.size(), exact.size());
    for (size_t door = 0; door < exact.size(); ++door) {
        const int32_t r = DoorUtil::StoredRatio(DoorUtil::RatioAt(ratios, door));
        const double p = exact[door].Value() / (1.0 + r);
        const double se = std::sqrt(p * (1.0 - p)) * (1.0 + r) / std::sqrt(static_cast<double>(N));
        EXPECT_NEAR(tally.Measured(door), exact[door].Value(), 6 * se) << "door " << door;
    }
}

TEST(Simulator, TaiXiuReturnsConvergeToTheExactOnes) {
    ExpectConverges(BettingSim::Game::TaiXiu, DoorOdds::TaiXiuReturns(), DoorUtil::arrRatio);
}

TEST(Simulator, XocDiaReturnsConvergeToTheExactOnes) {
    ExpectConverges(BettingSim::Game::XocDia, DoorOdds::XocDiaReturns(), DoorUtil::arrRatioXocDia);
}

TEST(Simulator, TheSameSeedGivesTheSameRounds) {
    const auto a = BettingSim::Run(BettingSim::Game::TaiXiu, 5000, 42);
    const auto b = BettingSim::Run(BettingSim::Game::TaiXiu, 5000, 42);
    const auto c = BettingSim::Run(BettingSim::Game::TaiXiu, 5000, 43);
    EXPECT_EQ(a.paid, b.paid);
    EXPECT_NE(a.paid, c.paid);
}

TEST(Simulator, TienLenHandsBalance) {
    const NorthCardHand::Stake stake{50, 200};
    const auto t = TienLenSim::Run(2000, 7, stake);
    EXPECT_EQ(t.stuck, 0);
    int64_t wins = 0, cuts = 0, fines = 0, losses = 0;
    for (const auto& s : t.seats) {
        wins += s.wins;
        cuts += s.cuts;
        fines += s.fines;
        losses += s.losses;
        EXPECT_GE(s.paid, 0);
        EXPECT_LE(s.fastWins, s.wins);
    }
    // Every hand has one winner, and the three others pay for their cards.
    EXPECT_EQ(wins, t.hands);
    EXPECT_EQ(losses, 3 * t.hands);
    EXPECT_LE(fines, cuts);  // a cut is fined when its round ends, unless the hand ends first
    EXPECT_GT(t.HandLength(), 4.0);
    const auto again = TienLenSim::Run(2000, 7, stake);
    EXPECT_EQ(again.seats[2].paid, t.seats[2].paid);
}

// The figures of seed 7 as the finder and the hand model have always played them: making either
// faster must not change a single play.
TEST(Simulator, SeedSevenPlaysTheSameHandsAsAlways) {
    struct Figures {
        int64_t wins, paid, cuts, fines, finesPaid, plays;
    };
    constexpr Figures EXPECTED[] = {{431, 571850, 45, 26, 18600, 14170},
                                    {492, 517450, 39, 55, 37800, 15334},
                                    {533, 489850, 44, 55, 35600, 15597},
                                    {544, 472800, 43, 35, 23600, 15728}};
    const auto t = TienLenSim::Run(2000, 7, {50, 200});
    for (size_t seat = 0; seat < t.seats.size(); ++seat) {
        const auto& s = t.seats[seat];
        const Figures& e = EXPECTED[seat];
        EXPECT_EQ((std::array{s.wins, s.paid, s.cuts, s.fines, s.finesPaid, s.plays}),
                  (std::array{e.wins, e.paid, e.cuts, e.fines, e.finesPaid, e.plays}))
            << "seat " << seat;
    }
}

}  // namespace
