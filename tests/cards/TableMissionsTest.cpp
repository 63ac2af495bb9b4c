// An hour at the card table on autoplay (seed 7): the day's missions counted exactly the hands
// and wins the statistics recorded, and the store holds the same counts.
#include "TableFixture.h"
#include "frame/DayMissions.h"
#include "frame/PlayerStats.h"

namespace {

class TableMissions : public TableFixture {};

TEST_F(TableMissions, AnHourCountsWhatTheTableSettled) {
    Open(/*autoplay=*/true, /*seed=*/7);
    while (engine::Engine::Time() < 3600.0) h->Steps(1);
    using Kind = MissionGoals::Kind;
    const PlayerStats::CardGame& t = PlayerStats::tienLen;
    ASSERT_GT(t.hands, 5);
    EXPECT_EQ(DayMissions::Counted(Kind::Hands), t.hands);
    EXPECT_EQ(DayMissions::Counted(Kind::WonHands), t.won);
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuRounds), 0);
    const int64_t hands = t.hands, won = t.won, cuts = DayMissions::Counted(Kind::Cuts);
    // Nothing waits to be written: the store holds what the tables counted.
    EXPECT_FALSE(h->Store().HasPendingChanges());
    DayMissions::Load(h->Store());
    EXPECT_EQ(DayMissions::Counted(Kind::Hands), hands) << "the store lags behind the table";
    EXPECT_EQ(DayMissions::Counted(Kind::WonHands), won);
    EXPECT_EQ(DayMissions::Counted(Kind::Cuts), cuts);
}

}  // namespace
