// The day's play missions are drawn by the date alone: the same goals for every start that day,
// four distinct ones, and over a month of days every goal of the pool comes up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/MissionGoals.h"

namespace {

std::string Date(int month, int day, int year) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

std::vector<std::string> Ids(const std::vector<MissionGoals::Goal>& goals) {
    std::vector<std::string> ids;
    for (const auto& g : goals) ids.push_back(g.id);
    return ids;
}

}  // namespace

TEST(MissionGoals, ADayAlwaysGetsTheSameFourDistinctGoals) {
    std::set<std::string> seen;
    std::set<std::vector<std::string>> days;
    for (int day = 1; day <= 31; ++day) {
        const std::string date = Date(1, day, 2027);
        const auto goals = Ids(MissionGoals::ForDay(date));
        EXPECT_EQ(goals, Ids(MissionGoals::ForDay(date))) << date;
        ASSERT_EQ(goals.size(), MissionGoals::PER_DAY) << date;
        EXPECT_EQ(std::set<std::string>(goals.begin(), goals.end()).size(), goals.size()) << date;
        seen.insert(goals.begin(), goals.end());
        days.insert(goals);
    }
    EXPECT_EQ(seen.size(), MissionGoals::Pool().size()) << "a goal never comes up in a month";
    EXPECT_GT(days.size(), 10u) << "the days hardly change";
    // Pinned: the goals of a day must not move when the code around them changes.
    EXPECT_EQ(Ids(MissionGoals::ForDay("01/04/2027")),
              (std::vector<std::string>{"tx_stake", "won_hands", "cut", "wheel"}));
    EXPECT_EQ(Ids(MissionGoals::ForDay("01/01/2026")),
              (std::vector<std::string>{"xd_rounds", "hands", "tx_rounds", "won_hands"}));
}

TEST(MissionGoals, EveryGoalIsFoundByItsIdAndPaysModestly) {
    std::set<MissionGoals::Kind> kinds;
    for (const auto& g : MissionGoals::Pool()) {
        ASSERT_EQ(MissionGoals::Find(g.id), &g) << g.id;
        EXPECT_GT(g.target, 0) << g.id;
        EXPECT_GT(g.prize, 0) << g.id;
        EXPECT_LE(g.prize, 2'000) << g.id << ": more than a rewarded video pays";
        kinds.insert(g.kind);
    }
    EXPECT_EQ(kinds.size(), MissionGoals::Pool().size()) << "each goal counts a kind of its own";
    EXPECT_EQ(MissionGoals::Find("nonsense"), nullptr);
}
