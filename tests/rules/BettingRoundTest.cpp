// A betting round as plain rules: who staked what where, the close of betting, and what each
// seat is paid, with no table on screen.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "rules/BettingRound.h"
#include "rules/DoorUtil.h"

namespace {

// Betting is already open on return, because a round refuses every stake until Open has been
// called.
BettingRound XocDiaRound() {
    const std::vector<int32_t> ratios(DoorUtil::arrRatioXocDia.begin(), DoorUtil::arrRatioXocDia.end());
    BettingRound round(DoorUtil::XOC_DIA_DOORS, ratios);
    round.Open();
    return round;
}

TEST(BettingRound, KeepsEachSeatsStakesApartAndTotalsThemPerDoor) {
    BettingRound round = XocDiaRound();
    EXPECT_TRUE(round.Stake(0, 1, 100));
    EXPECT_TRUE(round.Stake(0, 1, 10));
    EXPECT_TRUE(round.Stake(2, 1, 1'000));
    EXPECT_TRUE(round.Stake(2, 4, 5));
    EXPECT_EQ(round.StakeOf(0, 1), 110);
    EXPECT_EQ(round.StakeOf(2, 1), 1'000);
    EXPECT_EQ(round.DoorTotal(1), 1'110);
    EXPECT_EQ(round.StakesOf(2), (std::map<int32_t, int64_t>{{1, 1'000}, {4, 5}}));
    // Seat 0 has 100 + 10 = 110 on the door, so asking for 500 yields 110. The return value is the
    // amount really taken, hence 0 on the second call.
    EXPECT_EQ(round.TakeBack(0, 1, 500), 110) << "no more than the seat has on the door";
    EXPECT_EQ(round.TakeBack(0, 1, 10), 0);
    // An emptied door leaves the seat's map instead of staying as a zero entry, and the door total
    // drops from 1,110 to seat 2's 1,000.
    EXPECT_TRUE(round.StakesOf(0).empty());
    EXPECT_EQ(round.DoorTotal(1), 1'000);
    // Door ids start at 0, so the id just past the last door is refused like a negative one. A
    // refused stake adds nothing to the door total.
    EXPECT_FALSE(round.Stake(0, 6, 10)) << "a door the table lacks";
    EXPECT_FALSE(round.Stake(0, -1, 10));
    EXPECT_FALSE(round.Stake(0, 2, 0));
    EXPECT_FALSE(round.Stake(0, 2, -10));
    EXPECT_EQ(round.DoorTotal(2), 0);
}

TEST(BettingRound, TheCloseRefusesLateStakesAndTakeBacksAndANewRoundStartsEmpty) {
    BettingRound round = XocDiaRound();
    round.Stake(3, 0, 200);
    round.Close();
    EXPECT_FALSE(round.IsOpen());
    EXPECT_FALSE(round.Stake(3, 0, 50));
    EXPECT_EQ(round.TakeBack(3, 0, 200), 0);
    EXPECT_EQ(round.StakeOf(3, 0), 200) << "what was staked before the close stands";
    round.Result({0});
    // The payout includes the stake: 200 back plus 200 at even money.
    EXPECT_EQ(round.Settle(3).won, 400);
    // Opening again clears both the stakes and the winning doors, so a round has to be settled
    // before this call.
    round.Open();
    EXPECT_EQ(round.StakeOf(3, 0), 0);
    EXPECT_TRUE(round.Winning().empty());
    EXPECT_FALSE(round.Settle(3).HasStake());
    BettingRound unopened(DoorUtil::XOC_DIA_DOORS, {});
    EXPECT_FALSE(unopened.Stake(0, 0, 10)) << "betting opens only when the table says so";
}

// The won field is the whole payout with the stake in it, so a lost door gives 0 and not a
// negative number; staked sums the seat's doors, lost ones included.
struct SettleCase {
    const char* name;
    std::map<int32_t, int64_t> stakes;  // seat 1's stake per door
    std::vector<int32_t> winning;
    int64_t won, staked;
};

class BettingRoundSettles : public ::testing::TestWithParam<SettleCase> {};

TEST_P(BettingRoundSettles, EachSeatAgainstTheWinningDoors) {
    const SettleCase& c = GetParam();
    // Seven doors on a table whose ratio list names six: the seventh pays even money.
    const std::vector<int32_t> ratios(DoorUtil::arrRatioXocDia.begin(), DoorUtil::arrRatioXocDia.end());
    BettingRound round(7, ratios);
    round.Open();
    for (const auto& [door, stake] : c.stakes) ASSERT_TRUE(round.Stake(1, door, stake)) << c.name;
    round.Stake(0, 0, 1'000);  // another seat's stake changes nothing for seat 1
    round.Close();
    round.Result(c.winning);
    const BetSettlement::Outcome o = round.Settle(1);
    EXPECT_EQ(o.won, c.won) << c.name;
    EXPECT_EQ(o.staked, c.staked) << c.name;
    // Seat 0 gets 2 x 1,000 when door 0 wins. Only the first winning id is looked at, so a case
    // where door 0 wins must list it first, as {0, 2} does.
    EXPECT_EQ(round.Settle(0).won, c.winning.empty() || c.winning.front() != 0 ? 0 : 2'000) << c.name;
}

// A winning door at 1:n returns the stake times n + 1: 50 at 1:10 gives 550, and 10 on each of
// doors 1 and 4 gives 20 + 40 = 60. The tests are named by index, case0 onwards, because gtest
// takes no spaces or punctuation in parameter names; the readable name appears in the failure
// messages.
INSTANTIATE_TEST_SUITE_P(
    Doors, BettingRoundSettles,
    ::testing::Values(SettleCase{"even money on a winning door", {{1, 100}}, {1, 4}, 200, 100},
                      SettleCase{"a losing door returns nothing", {{0, 100}}, {1, 4}, 0, 100},
                      SettleCase{"1:10 on four of one face", {{2, 50}}, {0, 2}, 550, 50},
                      SettleCase{"1:3 and even money won together", {{1, 10}, {4, 10}}, {1, 4}, 60, 20},
                      SettleCase{"one door won, one lost", {{0, 30}, {5, 70}}, {1, 5}, 280, 100},
                      SettleCase{"a door past the ratio list pays even money", {{6, 40}}, {6}, 80, 40},
                      SettleCase{"ids without a door win nothing", {{3, 40}}, {40, -1}, 0, 40},
                      SettleCase{"no stake, nothing to settle", {}, {0}, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
