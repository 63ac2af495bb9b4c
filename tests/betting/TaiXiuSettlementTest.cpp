// Settlement at the table: the examples of the payout rules played through real rounds, and the
// profile in the store after each settlement.
#include "TaiXiuFixture.h"

namespace {

// Plays rounds with fixed dice and checks which doors win, what they pay and what is stored. A
// stake leaves the gold when it is placed, and a winning door pays back the stake times its ratio,
// so the final gold is start minus stakes plus payouts. The other bettors are silenced to keep the
// door totals to the local player's chips.
class TaiXiuSettlement : public TaiXiuFixture {};

TEST_F(TaiXiuSettlement, TheDoorsOfTwoThreeSixPayTheirRatios) {
    OpenWithDice({{2, 3, 6}});
    QuietBettors();
    SetMyGold(10'000);
    ASSERT_TRUE(UntilBettingOpens());
    Bet(0, 100);   // big: 100 × 2
    Bet(16, 10);   // sum 11: 10 × 7
    Bet(7, 1000);  // small: lost
    EXPECT_EQ(LoginResult::gold, 10'000 - 1'110) << "stakes leave the gold when placed";
    EXPECT_EQ(Seat(0)->Gold(), LoginResult::gold);
    EXPECT_EQ(table->Round().StakeOf(0, 0), 100);
    EXPECT_EQ(Door(0)->txtMeGoldBet->text, "100");
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(table->Round().Winning(), (std::vector<int32_t>{0, 24, 25, 28, 16}));
    EXPECT_EQ(LoginResult::gold, 10'000 - 1'110 + 270);
    EXPECT_EQ(Seat(0)->Gold(), LoginResult::gold);
    EXPECT_EQ(StoredGold(), LoginResult::gold) << "a kill right after the settlement loses nothing";
}

// The stakes are committed when betting closes, before the bowl lifts: a kill before the close
// loses nothing, a kill after it cannot dodge the result. The payout is the same as ever.
TEST_F(TaiXiuSettlement, TheStakesAreCommittedWhenBettingCloses) {
    OpenWithDice({{4, 4, 4}});
    QuietBettors();
    SetMyGold(5'000);
    LoginResult::Save(0);
    ASSERT_TRUE(UntilBettingOpens());
    Bet(7, 1000);
    EXPECT_EQ(StoredGold(), 5'000) << "a kill now loses nothing";
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameStatic::isStartGame; }, 70));
    EXPECT_TRUE(table->Round().Winning().empty()) << "the result is not out yet";
    EXPECT_EQ(StoredGold(), 4'000) << "a kill now cannot dodge the result";
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(LoginResult::gold, 4'000);
    EXPECT_EQ(StoredGold(), 4'000);
}

TEST_F(TaiXiuSettlement, AStakeOnlyOnLosingDoorsShowsItsNegativeTotal) {
    OpenWithDice({{4, 4, 4}});
    QuietBettors();
    SetMyGold(5'000);
    ASSERT_TRUE(UntilBettingOpens());
    Bet(7, 1000);
    Bet(5, 10);
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(table->Round().Winning(), (std::vector<int32_t>{0, 8, 4, 26, 17}));
    EXPECT_EQ(LoginResult::gold, 3'990);
    EXPECT_EQ(Seat(0)->txtNotify->text, "-1010");
    EXPECT_EQ(StoredGold(), 3'990);
}

TEST_F(TaiXiuSettlement, ThreeChipsOfTenOnOneDoorMakeAStakeOfThirty) {
    OpenWithDice({{1, 2, 3}});
    QuietBettors();
    SetMyGold(1'000);
    ASSERT_TRUE(UntilBettingOpens());
    for (int i = 0; i < 3; ++i) Bet(11, 10);
    EXPECT_EQ(table->Round().StakeOf(0, 11), 30);
    EXPECT_EQ(table->Round().StakeOf(3, 11), 0);
    EXPECT_EQ(Door(11)->txtTotalGoldBet->text, "30");
    EXPECT_EQ(Door(11)->txtMeGoldBet->text, "30");
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(LoginResult::gold, 1'000 - 30 + 30 * 15);
}

}  // namespace
