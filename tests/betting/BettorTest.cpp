// The simulated bettors and the chip objects over many rounds.
#include "TaiXiuFixture.h"
#include "engine/Scheduler.h"

namespace {

// The tests set a seat's gold, chips, doors or position by hand, then call Bet or Play directly or
// let the clock run. What happened is read back from the round's stakes, the seat's gold and its
// list of played chips.
class Bettors : public TaiXiuFixture {};

TEST_F(Bettors, ABettorNeverChoosesItsLastDoor) {
    Open();
    PlayerBetting* bettor = Seat(1);
    ASSERT_EQ(bettor->listCuaDat.size(), 29u);
    ASSERT_TRUE(UntilBettingOpens());
    // Enough gold that the 400 bets below do not run dry and leave doors empty for that reason.
    bettor->Gold(1'000'000'000);
    // 400 bets over 28 doors come to about 14 a door if drawn evenly, so an unused door would
    // hardly be chance.
    for (int i = 0; i < 400; ++i) bettor->Bet();
    EXPECT_EQ(table->Round().StakeOf(bettor->Id(), 28), 0);
    int doorsUsed = 0;
    for (int d = 0; d < 28; ++d) doorsUsed += table->Round().StakeOf(bettor->Id(), d) > 0;
    EXPECT_EQ(doorsUsed, 28) << "every other door is drawn";
}

TEST_F(Bettors, AParkedSeatIsNeverPromptedAndABrokeOneNeverBets) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    PlayerBetting* away = Seat(2);
    // The position alone marks a seat as parked.
    away->gameObject->SetLocalPosition({Player::AWAY_POSITION, Player::AWAY_POSITION, 0});
    for (int i = 0; i < 50; ++i) away->Play();
    EXPECT_FALSE(away->isBet);

    PlayerBetting* broke = Seat(3);
    // One below the smallest chip, 10.
    broke->Gold(9);
    for (int i = 0; i < 50; ++i) broke->Bet();
    EXPECT_EQ(broke->Gold(), 9);
    EXPECT_TRUE(broke->listChipsPlayed.empty());

    // 5,000 gold: a million is out of reach; 5,000 is paid and then nothing is placed.
    PlayerBetting* last = Seat(4);
    last->Gold(5'000);
    last->listValueChip = {1'000'000};
    last->Bet();
    EXPECT_EQ(last->Gold(), 5'000);
    last->listValueChip = {5'000};
    last->Bet();
    EXPECT_EQ(last->Gold(), 0);
    EXPECT_TRUE(last->listChipsPlayed.empty()) << "spent down below 10: the chip stays unplaced";
}

TEST_F(Bettors, EnteredWithNoStakeTheBettorsCountFromTwoHundred) {
    Open();
    EXPECT_EQ(GameStatic::goldEnterTable, 200);
    for (size_t s = 1; s < table->PlayerCount(); ++s) {
        const int64_t gold = Seat(static_cast<int>(s))->Gold();
        // With 200 as the base the range is 4,000 to 9,800.
        EXPECT_GE(gold, 20 * 200) << "seat " << s;
        EXPECT_LE(gold, 49 * 200) << "seat " << s;
    }
}

TEST_F(Bettors, APromptedBettorBetsOneToFourSecondsLater) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    PlayerBetting* bettor = Seat(5);
    bettor->Gold(1'000'000);
    bettor->listValueChip = {100};
    // Drops a bet the table may already have prompted, so that the one set for 2 s from now is the
    // only one pending.
    bettor->CancelBet();
    bettor->WaitForBet(2);
    bettor->isBet = true;
    const size_t placed = bettor->listChipsPlayed.size();
    bettor->Play();  // a pending bet is not doubled
    // Stops one step short of the 2 s; the two steps after it cross the mark.
    h->Advance(2.0 - STEP);
    EXPECT_EQ(bettor->listChipsPlayed.size(), placed);
    h->Advance(2 * STEP);
    EXPECT_EQ(bettor->listChipsPlayed.size(), placed + 1);
    EXPECT_FALSE(bettor->isBet);
}

TEST_F(Bettors, ABettorWithFewerThanTwoDoorsKeepsTheTableGoing) {
    Open();
    Seat(1)->listCuaDat.clear();
    // The last door is never chosen, so a single door leaves as little to draw from as none.
    Seat(2)->listCuaDat.resize(1);
    ASSERT_TRUE(UntilSettled());
    EXPECT_TRUE(UntilBettingOpens(30));
}

}  // namespace
