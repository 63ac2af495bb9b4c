#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/MissionGoals.h"

namespace engine {
class PrefsStore;
}

// Today's play missions: what the tables have counted towards each kind of goal since the day
// began, and which goals are already claimed. The day is the one the gift and the wheel keep
// their keys under (the UTC date, "MM/dd/yyyy"); a record of another day counts for nothing. Class-wide like
// PlayerStats, because the tables count into it and the lobby's popup reads it. Kept in one row beside the profile
// ("missions"), staged and flushed with LoginResult::Save, so a settlement and its progress reach the store together.
class DayMissions {
public:
    static constexpr const char* GROUP = "missions";
    static constexpr const char* KEY = "day";

    struct Row {
        MissionGoals::Goal goal;
        int64_t progress = 0;  // capped at the target
        bool claimed = false;
        bool Done() const { return progress >= goal.target; }
    };

    // The tables' reports; amounts of 0 or less count nothing.
    static void Count(MissionGoals::Kind kind, int64_t amount = 1);
    // What today's play has counted of one kind, uncapped.
    static int64_t Counted(MissionGoals::Kind kind);
    // The day's goals with their progress, in the order shown.
    static std::vector<Row> Today();
    // Marks a finished, unclaimed goal of today claimed and returns its prize, 0 when there is
    // nothing to claim. Only the wallet calls it: it pays the prize in the same commit.
    static int64_t MarkClaimed(const std::string& goalId);

    static void Stage(engine::PrefsStore& prefs);
    // A row that cannot be read starts the day from zero, with a log line.
    static void Load(const engine::PrefsStore& prefs);
    static void Reset();

private:
    // A new local date since the figures were counted: they start again.
    static void Roll();

    // The day's missions row of the saved profile, one record for the run: the tables count
    // into it, the lobby's popup reads it, and LoginResult::Save commits it with the gold.
    struct Record {
        std::string date;
        std::map<MissionGoals::Kind, int64_t> counted;
        std::set<std::string> claimed;
    };
    static inline Record day;
};
