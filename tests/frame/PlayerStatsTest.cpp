// The player's statistics: a scripted run of hands and rounds gives exactly these figures, they
// reach the store in the profile's own flush, and a row that cannot be read counts from zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/PrefsStore.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"

namespace {

// The profile and the statistics are static, so each test begins with LoginResult::Reset() and an
// engine of its own whose store lives in memory. Tests then either play through Hand and Round, or
// write raw rows into the store and call PlayerStats::Load on them.
class PlayerStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoginResult::Reset();
        engine::EngineOptions o;
        o.headless = true;
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        engine = std::make_unique<engine::Engine>(std::move(o));
    }
    void TearDown() override {
        engine.reset();
        LoginResult::Reset();
    }
    // The table changes the profile's gold, then reports the hand, as the seats do.
    void Hand(int64_t change, bool fast = false) {
        // Gold moves first because RecordHand takes the balance after the hand, and that balance
        // becomes the next chart point: 10'000 and +600 give 10'600.
        LoginResult::gold += change;
        PlayerStats::RecordHand(change, fast, LoginResult::gold);
    }
    // The stakes leave the purse, then the return comes in. {0: 100, 23: 10} with 200 back moves
    // gold by -110 + 200 = +90, the same figure the round adds to its game's net.
    void Round(const char* game, std::map<int32_t, int64_t> stakes, int64_t returned) {
        for (const auto& [door, gold] : stakes) LoginResult::gold -= gold;
        LoginResult::gold += returned;
        PlayerStats::RecordRound(game, stakes, returned, LoginResult::gold);
    }
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(PlayerStatsTest, AScriptedRunGivesExactlyTheseFigures) {
    LoginResult::gold = 10'000;
    Hand(+600, true);  // won at the deal
    Hand(-150);
    Hand(+300);
    Hand(+450);
    // Placed between two wins on purpose: the fine lowers net, but the streak running through it
    // goes on and no chart point is added.
    PlayerStats::RecordFine(-400);  // cut, and fined at the round's end
    // RecordFine is told no balance, so the test moves the gold itself. Without this line the
    // later chart points would be 400 too high.
    LoginResult::gold -= 400;
    Hand(+50);
    Hand(-20);
    Round("taixiu", {{0, 100}, {23, 10}}, 200);  // tài wins 200, face 1 loses
    Round("taixiu", {{0, 100}}, 0);
    Round("taixiu", {{23, 500}}, 1'000);
    Round("xocdia", {{2, 50}}, 550);
    PlayerStats::RecordRound("xocdia", {}, 0, LoginResult::gold);  // no stake: not a round bet

    const auto& t = PlayerStats::tienLen;
    EXPECT_EQ(t.hands, 6);
    EXPECT_EQ(t.won, 4);
    EXPECT_EQ(t.lost, 2);
    // 4 of 6 is 666.67 per mille, which rounds to 667.
    EXPECT_EQ(t.WinRatePerMille(), 667);
    EXPECT_EQ(t.fastWins, 1);
    EXPECT_EQ(t.net, 600 - 150 + 300 + 450 - 400 + 50 - 20);
    EXPECT_EQ(t.bestWin, 600);
    EXPECT_EQ(t.longestStreak, 3);  // +300, +450, +50: the fine is not a hand
    // The closing -20 ended the running streak; longestStreak keeps its 3.
    EXPECT_EQ(t.streak, 0);
    const auto& x = PlayerStats::taiXiu;
    EXPECT_EQ(x.rounds, 3);
    EXPECT_EQ(x.net, (200 - 110) + (0 - 100) + (1'000 - 500));
    // The three rounds gave +90, -100 and +500. The win is measured after the stake, so the 1'000
    // returned counts as 500.
    EXPECT_EQ(x.biggestWin, 500);
    EXPECT_EQ(x.FavouriteDoor(), 23);  // 510 staked against 200 on tài
    EXPECT_EQ(PlayerStats::xocDia.rounds, 1);
    EXPECT_EQ(PlayerStats::xocDia.net, 500);
    EXPECT_EQ(PlayerStats::xocDia.FavouriteDoor(), 2);
    // Six hands and four staked rounds give a point each; the fine and the round without a stake
    // give none.
    ASSERT_EQ(PlayerStats::chart.size(), 10u);
    EXPECT_EQ(PlayerStats::chart.front(), 10'600);
    EXPECT_EQ(PlayerStats::chart.back(), LoginResult::gold);
}

// The win rate is rounded to the tenth of a percent it is nearest, halves up.
TEST(PlayerStatsWinRate, RoundsToTheNearestTenth) {
    // 1 of 2000 is the exact half, 0.5 per mille, and goes up to 1. No hands at all must give 0
    // instead of a division by zero.
    const struct {
        int64_t won, hands, perMille;
    } cases[] = {{0, 0, 0},   {2, 3, 667}, {1, 3, 333},  {1, 6, 167},
                 {5, 6, 833}, {1, 8, 125}, {1, 2000, 1}, {3, 3, 1000}};
    for (const auto& c : cases) {
        PlayerStats::CardGame t;
        t.won = c.won;
        t.hands = c.hands;
        EXPECT_EQ(t.WinRatePerMille(), c.perMille) << c.won << " of " << c.hands;
    }
}

TEST_F(PlayerStatsTest, TheChartKeepsTheLastFiftyPoints) {
    // Odd hands win 10 and even hands lose 5, so every pair adds 5 and the expected gold at any
    // hand is easy to work out.
    for (int k = 1; k <= 60; ++k) Hand(k % 2 ? +10 : -5);
    ASSERT_EQ(PlayerStats::chart.size(), PlayerStats::CHART_POINTS);
    EXPECT_EQ(PlayerStats::chart.back(), LoginResult::gold);
    // Of 60 points the first ten are dropped. Ten hands leave 5 * 5 = 25, and hand 11 adds 10, so
    // the oldest point kept is 35.
    EXPECT_EQ(PlayerStats::chart.front(), 5 * 5 + 10);  // after hand 11
}

TEST_F(PlayerStatsTest, TheProfilesSaveCarriesThemAndLoadGivesThemBack) {
    LoginResult::gold = 1'000;
    Hand(+200);
    Round("xocdia", {{4, 100}}, 400);
    LoginResult::Save(0);
    EXPECT_FALSE(engine->Prefs().HasPendingChanges());  // one flush wrote profile and statistics
    ASSERT_TRUE(engine->Prefs().FindRecord(PlayerStats::GROUP, "tienlen").has_value());
    // Clears the statistics in memory, so the figures below can only come from LoginResult::Load
    // reading them back with the profile.
    PlayerStats::Reset();
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::gold, 1'500);
    EXPECT_EQ(PlayerStats::tienLen.hands, 1);
    EXPECT_EQ(PlayerStats::tienLen.bestWin, 200);
    EXPECT_EQ(PlayerStats::xocDia.staked.at(4), 100);
    EXPECT_EQ(PlayerStats::chart, (std::deque<int64_t>{1'200, 1'500}));
}

TEST_F(PlayerStatsTest, RowsThatCannotBeReadCountFromZero) {
    engine::PrefsStore& prefs = engine->Prefs();
    // Damage is contained at the level where it occurs: text that does not parse loses its whole
    // row, while a bad field, door or chart entry in valid JSON is dropped alone and its
    // neighbours are kept.
    prefs.SetRecord(PlayerStats::GROUP, "tienlen", "{not json");
    prefs.SetRecord(PlayerStats::GROUP, "taixiu", R"({"rounds": "many", "net": 5, "staked": {"x": 1, "3": 7}})");
    prefs.SetRecord(PlayerStats::GROUP, "chart", R"([1, "two", 3])");
    PlayerStats::Load(prefs);
    EXPECT_EQ(PlayerStats::tienLen.hands, 0);
    EXPECT_EQ(PlayerStats::taiXiu.rounds, 0);
    EXPECT_EQ(PlayerStats::taiXiu.net, 5);
    EXPECT_EQ(PlayerStats::taiXiu.staked, (std::map<int32_t, int64_t>{{3, 7}}));
    EXPECT_EQ(PlayerStats::chart, (std::deque<int64_t>{1, 3}));
}

// Counters at the top of their range stop there, as gold does, and the rate stays per mille.
TEST_F(PlayerStatsTest, CountersAtTheTopOfTheirRangeStopThere) {
    const std::string top = std::to_string(INT64_MAX);
    engine::PrefsStore& prefs = engine->Prefs();
    prefs.SetRecord(PlayerStats::GROUP, "tienlen",
                    R"({"hands": )" + top + R"(, "won": )" + top + R"(, "lost": )" + top + R"(, "fastWins": )" + top +
                        R"(, "streak": )" + top + R"(, "longestStreak": )" + top + "}");
    prefs.SetRecord(PlayerStats::GROUP, "taixiu", R"({"rounds": )" + top + R"(, "staked": {"3": )" + top + "}}");
    PlayerStats::Load(prefs);
    // This fast win would step hands, won, fastWins and the streak past INT64_MAX, and the loss
    // after it hands and lost. A plain increment there is signed overflow, which C++ leaves
    // undefined.
    Hand(+100, true);
    Hand(-50);
    Round("taixiu", {{3, 10}}, 0);
    EXPECT_EQ(PlayerStats::tienLen.hands, INT64_MAX);
    EXPECT_EQ(PlayerStats::tienLen.won, INT64_MAX);
    EXPECT_EQ(PlayerStats::tienLen.lost, INT64_MAX);
    EXPECT_EQ(PlayerStats::tienLen.fastWins, INT64_MAX);
    EXPECT_EQ(PlayerStats::tienLen.longestStreak, INT64_MAX);
    EXPECT_EQ(PlayerStats::taiXiu.rounds, INT64_MAX);
    EXPECT_EQ(PlayerStats::taiXiu.staked.at(3), INT64_MAX);
    // won * 1000 does not fit in 64 bits here, so the rate cannot come from a plain integer
    // multiplication.
    EXPECT_EQ(PlayerStats::tienLen.WinRatePerMille(), 1000);
    // The division rounds down, leaving won a hair under half of hands; the rate still rounds to
    // 500.
    PlayerStats::tienLen.won = INT64_MAX / 2;
    EXPECT_EQ(PlayerStats::tienLen.WinRatePerMille(), 500);
}

TEST_F(PlayerStatsTest, CountsThatCannotBeRealReadAsAbsentWithALine) {
    engine::PrefsStore& prefs = engine->Prefs();
    // A negative, a fraction and 2^64 - 1, which is beyond int64_t: three ways for a number to be
    // no valid count.
    prefs.SetRecord(PlayerStats::GROUP, "tienlen",
                    R"({"hands": -4, "won": 1.5, "lost": 18446744073709551615, "net": -70})");
    testing::internal::CaptureStderr();
    PlayerStats::Load(prefs);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(PlayerStats::tienLen.hands, 0);
    EXPECT_EQ(PlayerStats::tienLen.won, 0);
    EXPECT_EQ(PlayerStats::tienLen.lost, 0);
    EXPECT_EQ(PlayerStats::tienLen.net, -70) << "a net result may be a loss";
    for (const char* name : {"hands", "won", "lost"}) EXPECT_NE(err.find(name), std::string::npos) << err;
}

}  // namespace
