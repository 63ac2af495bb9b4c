#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace engine {
class PrefsStore;
}

// What the player has really won and lost, game by game, and the gold after each of the last 50
// hands and rounds. Kept in rows of their own beside the profile ("stats"); LoginResult::Save
// writes them in the same flush as the profile, so a kill leaves both old or both new.
class PlayerStats {
public:
    static constexpr size_t CHART_POINTS = 50;
    static constexpr const char* GROUP = "stats";

    struct CardGame {
        int64_t hands = 0, won = 0, lost = 0, fastWins = 0;
        int64_t net = 0;      // every hand's payment and every cut's fine, won or paid
        int64_t bestWin = 0;  // the most one hand brought in
        int64_t streak = 0, longestStreak = 0;
        // Per mille of the hands played, 0 before any.
        // Rounded to the nearest tenth of a percent, halves up: 2 of 3 is 66.7 %.
        int64_t WinRatePerMille() const;
    };
    struct BetGame {
        int64_t rounds = 0;                 // rounds the player had a stake in
        int64_t net = 0;                    // returns minus stakes
        int64_t biggestWin = 0;             // the best round's returns minus its stakes
        std::map<int32_t, int64_t> staked;  // door id -> gold staked on it over every round
        // The door with the most gold staked on it (the lower id on a tie); -1 before any bet.
        int32_t FavouriteDoor() const;
    };

    // The stats row of the saved profile: class-wide like LoginResult, whose Save commits it.
    static CardGame tienLen;
    static BetGame taiXiu;
    static BetGame xocDia;
    static std::deque<int64_t> chart;  // the profile's gold after each hand or round, oldest first

    // A Tiến lên hand the local seat finished: its gold change (the pot when it won, minus its
    // payment when it lost), and the player's gold after it for the chart.
    static void RecordHand(int64_t goldChange, bool fastWin, int64_t goldAfter);
    // A fine for a cut during a hand, received (positive) or paid.
    static void RecordFine(int64_t goldChange);
    // A betting round the player had stakes in ("taixiu" or "xocdia"), and the gold after it.
    static void RecordRound(const std::string& game, const std::map<int32_t, int64_t>& stakes, int64_t returned,
                            int64_t goldAfter);
    static BetGame* Betting(const std::string& game);

    // Puts the figures into the store's rows, to go with the profile's next flush.
    static void Stage(engine::PrefsStore& prefs);
    // Reads them back; a row that cannot be read counts from zero, with a log line.
    static void Load(const engine::PrefsStore& prefs);
    static void Reset();

private:
    static void AddPoint(int64_t gold);
};
