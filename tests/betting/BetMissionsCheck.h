#pragma once
// After a seeded hour at a betting table: the day's missions counted exactly the rounds and the
// gold the statistics recorded, the other table's goals nothing, and the store holds the same.
#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "frame/DayMissions.h"
#include "frame/PlayerStats.h"

inline void ExpectMissionsCountedTheTable(const PlayerStats::BetGame& game, MissionGoals::Kind rounds,
                                          MissionGoals::Kind stake, MissionGoals::Kind otherTable,
                                          engine::PrefsStore& store) {
    ASSERT_GT(game.rounds, 5);
    int64_t staked = 0;
    for (const auto& [door, gold] : game.staked) staked += gold;
    EXPECT_EQ(DayMissions::Counted(rounds), game.rounds);
    EXPECT_EQ(DayMissions::Counted(stake), staked);
    EXPECT_EQ(DayMissions::Counted(otherTable), 0);
    const int64_t played = game.rounds;
    // Nothing waits to be written: the store holds what the table counted.
    EXPECT_FALSE(store.HasPendingChanges());
    DayMissions::Load(store);
    EXPECT_EQ(DayMissions::Counted(rounds), played);
    EXPECT_EQ(DayMissions::Counted(stake), staked);
}
