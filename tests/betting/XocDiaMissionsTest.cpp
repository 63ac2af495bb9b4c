// An hour at the Xóc Đĩa table on autoplay (seed 5): the day's missions counted exactly the
// rounds and the gold the statistics recorded, and the store holds the same counts.
#include "BetMissionsCheck.h"
#include "XocDiaFixture.h"

namespace {

class XocDiaMissions : public XocDiaFixture {};

TEST_F(XocDiaMissions, AnHourCountsWhatTheTableSettled) {
    Open(/*seed=*/5, "en", /*autoplay=*/true);
    SetMyGold(1'000'000);
    while (engine::Engine::Time() < 3600.0) h->Steps(1);
    using Kind = MissionGoals::Kind;
    ExpectMissionsCountedTheTable(PlayerStats::xocDia, Kind::XocDiaRounds, Kind::XocDiaStake, Kind::TaiXiuStake,
                                  h->Store());
}

}  // namespace
