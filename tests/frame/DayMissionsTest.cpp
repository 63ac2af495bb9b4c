// The day's play missions: the tables' reports count into today's goals, a claim pays once and
// only a finished goal, a new local date starts from zero, and a kill between a settlement and
// a claim (or right after a claim) loses nothing and pays nothing twice.
#include <gtest/gtest.h>

#include "StoreRun.h"
#include "engine/WallClock.h"
#include "frame/DayMissions.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"
#include "frame/Wallet.h"

namespace {

using Kind = MissionGoals::Kind;

// 2027-01-04 10:00 local (UTC+7): its goals are the stake at Tài Xỉu, won hands, a cut, a spin.
constexpr double MONDAY = 1'799'031'600.0;

class DayMissionsTest : public StoreRun {
protected:
    void SetUp() override {
        StoreRun::SetUp();
        engine::WallClock::UseVirtual(MONDAY, 7 * 60, [] { return 0.0; });
        Start();
        LoginResult::gold = 10'000;
        LoginResult::Save(0);
    }
    void TearDown() override {
        StoreRun::TearDown();
        engine::WallClock::UseSystem();
    }
    // A Tài Xỉu round settled as the table does: the stake left, the return came, then the save.
    void TaiXiuRound(int64_t stake, int64_t returned) {
        LoginResult::gold += returned - stake;
        PlayerStats::RecordRound("taixiu", {{0, stake}}, returned, LoginResult::gold);
        LoginResult::Save(0);
    }
    const DayMissions::Row& Goal(const char* id) {
        rows = DayMissions::Today();
        for (const auto& r : rows)
            if (r.goal.id == std::string(id)) return r;
        ADD_FAILURE() << id << " is not among today's goals";
        return rows.front();
    }
    std::vector<DayMissions::Row> rows;
};

TEST_F(DayMissionsTest, TheTablesReportsCountIntoTodaysGoals) {
    ASSERT_EQ(Goal("tx_stake").goal.target, 10'000);
    TaiXiuRound(4'000, 0);
    TaiXiuRound(5'000, 10'000);
    EXPECT_EQ(Goal("tx_stake").progress, 9'000);
    EXPECT_FALSE(Goal("tx_stake").Done());
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuRounds), 2);
    PlayerStats::RecordRound("taixiu", {}, 0, LoginResult::gold);  // no stake, no round
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuRounds), 2);
    TaiXiuRound(5'000, 0);
    EXPECT_EQ(Goal("tx_stake").progress, 10'000) << "shown capped at the target";
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuStake), 14'000);

    PlayerStats::RecordHand(+500, false, LoginResult::gold);
    PlayerStats::RecordHand(-200, false, LoginResult::gold);
    PlayerStats::RecordFine(+1'000);  // the player cut
    PlayerStats::RecordFine(-1'000);  // the player was cut
    EXPECT_EQ(DayMissions::Counted(Kind::Hands), 2);
    EXPECT_EQ(Goal("won_hands").progress, 1);
    EXPECT_TRUE(Goal("cut").Done());
    EXPECT_EQ(DayMissions::Counted(Kind::XocDiaRounds), 0);
}

TEST_F(DayMissionsTest, AClaimPaysOnceAndOnlyAFinishedGoal) {
    TaiXiuRound(6'000, 0);
    EXPECT_EQ(Wallet::ClaimMission("tx_stake"), 0) << "not finished";
    EXPECT_EQ(Wallet::ClaimMission("xd_rounds"), 0) << "not one of today's goals";
    EXPECT_EQ(Wallet::ClaimMission("nonsense"), 0);
    EXPECT_EQ(LoginResult::gold, 4'000);
    TaiXiuRound(4'000, 0);
    EXPECT_EQ(Wallet::ClaimMission("tx_stake"), 1'000);
    EXPECT_EQ(LoginResult::gold, 1'000);
    EXPECT_TRUE(Goal("tx_stake").claimed);
    EXPECT_EQ(Wallet::ClaimMission("tx_stake"), 0);
    EXPECT_EQ(LoginResult::gold, 1'000);
}

TEST_F(DayMissionsTest, AKillBetweenSettlementAndClaimLosesNothingAndPaysNothingTwice) {
    TaiXiuRound(10'000, 0);
    Start();  // killed after the settlement's save
    EXPECT_EQ(LoginResult::gold, 0);
    EXPECT_TRUE(Goal("tx_stake").Done());
    EXPECT_FALSE(Goal("tx_stake").claimed);
    EXPECT_EQ(Wallet::ClaimMission("tx_stake"), 1'000);
    Start();  // killed right after the claim
    EXPECT_EQ(LoginResult::gold, 1'000);
    EXPECT_TRUE(Goal("tx_stake").claimed);
    EXPECT_EQ(Wallet::ClaimMission("tx_stake"), 0);
    EXPECT_EQ(LoginResult::gold, 1'000);

    // Counted but never saved (killed before the save): neither the gold nor the progress.
    LoginResult::gold += 5'000;
    PlayerStats::RecordHand(+5'000, false, LoginResult::gold);
    Start();
    EXPECT_EQ(LoginResult::gold, 1'000);
    EXPECT_EQ(Goal("won_hands").progress, 0);
}

TEST_F(DayMissionsTest, ANewDayStartsFromZero) {
    TaiXiuRound(10'000, 0);
    ASSERT_EQ(Wallet::ClaimMission("tx_stake"), 1'000);
    const std::vector<DayMissions::Row> monday = DayMissions::Today();
    engine::WallClock::Advance(24 * 3600);  // the next day, whatever the time zone
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuStake), 0);
    for (const auto& r : DayMissions::Today()) {
        EXPECT_EQ(r.progress, 0) << r.goal.id;
        EXPECT_FALSE(r.claimed) << r.goal.id;
    }
    Start();  // a run on the next day reads Monday's row and starts Tuesday afresh
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuStake), 0);
    EXPECT_NE(DayMissions::Today().front().goal.id, monday.front().goal.id);
}

TEST_F(DayMissionsTest, ADamagedRowCountsFromZeroWithOneLogLine) {
    TaiXiuRound(10'000, 0);
    engine->Prefs().SetRecord(DayMissions::GROUP, DayMissions::KEY, "{not json");
    ASSERT_TRUE(engine->Prefs().Flush());
    testing::internal::CaptureStderr();
    Start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("missions"), std::string::npos) << err;
    EXPECT_EQ(DayMissions::Counted(Kind::TaiXiuStake), 0);
    EXPECT_EQ(LoginResult::gold, 0) << "the profile beside it is untouched";
}

}  // namespace
