// An hour at the Xóc Đĩa table on autoplay (seed 5): the day's missions counted exactly the
// rounds and the gold the statistics recorded, and the store holds the same counts.
#include "XocDiaFixture.h"
#include "frame/DayMissions.h"
#include "frame/PlayerStats.h"

namespace {

class XocDiaMissions : public XocDiaFixture {};

TEST_F(XocDiaMissions, AnHourCountsWhatTheTableSettled) {
    Open(/*seed=*/5, "en", /*autoplay=*/true);
    SetMyGold(1'000'000);
    while (engine::Engine::Time() < 3600.0) h->Steps(1);
    using Kind = MissionGoals::Kind;
    const PlayerStats::BetGame& x = PlayerStats::xocDia;
    ASSERT_GT(x.rounds, 5);
    int64_t staked = 0;
    for (const auto& [door, gold] : x.staked) staked += gold;
    EXPECT_EQ(DayMissions::Counted(Kind::XocDiaRounds), x.rounds);
    EXPECT_EQ(DayMissions::Counted(Kind::XocDiaStake), staked);
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuStake), 0);
    const int64_t rounds = x.rounds;
    // Nothing waits to be written: the store holds what the tables counted.
    EXPECT_FALSE(h->Store().HasPendingChanges());
    DayMissions::Load(h->Store());
    EXPECT_EQ(DayMissions::Counted(Kind::XocDiaRounds), rounds);
    EXPECT_EQ(DayMissions::Counted(Kind::XocDiaStake), staked);
}

}  // namespace
