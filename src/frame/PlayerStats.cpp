/*
 * Keeps the player's running statistics for the card game and the two betting games, along with a
 * short history of gold for a chart. The Record methods update the tallies in memory and pass
 * progress on to DayMissions. Stage puts the tallies into the preferences as JSON rows without
 * flushing them, and Load rebuilds them from those rows, reading damaged figures as zero. The
 * tallies are static, so the whole program shares one set.
 */
#include "frame/PlayerStats.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "frame/DayMissions.h"
#include "rules/GoldMath.h"

namespace {

using nlohmann::json;

// A stored figure that is not a whole number in range (or a negative count) cannot be the
// player's: it reads as absent, 0, with one line naming it.
std::optional<int64_t> Whole(const json& v) {
    // Unsigned has to be tested first, because the JSON library's is_number_integer also accepts
    // unsigned values. Without the range check, 18446744073709551615 would turn into -1 when
    // converted.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(GoldMath::MAX)) return std::nullopt;
        return static_cast<int64_t>(v.get<uint64_t>());
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

// With count true a negative figure is refused: -3 hands reads as 0, while a net of -3 passes with
// count false. A missing name gives 0 without a log line.
int64_t Int(const json& j, const char* row, const char* name, bool count = true) {
    if (!j.is_object() || !j.contains(name)) return 0;
    const json& v = j[name];
    const std::optional<int64_t> whole = Whole(v);
    if (whole && (!count || *whole >= 0)) return *whole;
    engine::Log(std::string("stored statistics \"") + row + "\" hold " + name + " " + v.dump().substr(0, 40) +
                ", which cannot be counted; it reads as 0");
    return 0;
}

std::optional<json> Row(const engine::PrefsStore& prefs, const char* key, bool array) {
    const std::optional<std::string> text = prefs.FindRecord(PlayerStats::GROUP, key);
    if (!text) return std::nullopt;
    // The false turns off exceptions, so malformed text comes back as a discarded value, which the
    // next check catches along with a row of the wrong shape.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || (array ? !j.is_array() : !j.is_object())) {
        engine::Log(std::string("stored statistics \"") + key + "\" cannot be read; they count from zero");
        return std::nullopt;
    }
    return j;
}

json BetRow(const PlayerStats::BetGame& g) {
    json staked = json::object();
    // JSON object keys are text, so door 3 is stored as "3" and ReadBet parses it back to a
    // number.
    for (const auto& [door, gold] : g.staked) staked[std::to_string(door)] = gold;
    return {{"rounds", g.rounds}, {"net", g.net}, {"biggestWin", g.biggestWin}, {"staked", staked}};
}

PlayerStats::BetGame ReadBet(const json& j, const char* row) {
    PlayerStats::BetGame g;
    g.rounds = Int(j, row, "rounds");
    g.net = Int(j, row, "net", false);
    g.biggestWin = Int(j, row, "biggestWin", false);
    if (j.contains("staked") && j["staked"].is_object())
        for (const auto& [door, gold] : j["staked"].items()) {
            char* end = nullptr;
            const long id = std::strtol(door.c_str(), &end, 10);
            const std::optional<int64_t> staked = Whole(gold);
            // The whole key must be a number from 0 to 999: "12" is kept, while "12a", "-1" and
            // "1000" are passed over without a log line. One bad entry doesn't cost the other
            // doors their totals.
            if (end && *end == '\0' && id >= 0 && id < 1000 && staked && *staked >= 0)
                g.staked[static_cast<int32_t>(id)] = *staked;
        }
    return g;
}

}  // namespace

PlayerStats::CardGame PlayerStats::tienLen;
PlayerStats::BetGame PlayerStats::taiXiu;
PlayerStats::BetGame PlayerStats::xocDia;
std::deque<int64_t> PlayerStats::chart;

int64_t PlayerStats::CardGame::WinRatePerMille() const {
    if (hands <= 0 || won <= 0) return 0;
    // More wins than hands (an edited file) shows as 1000; a count too big for won x 2000 is
    // divided first, where a per mille lost to rounding is nothing next to it.
    if (won >= hands) return 1000;
    // Adding half the divisor rounds to the nearest per mille: 2 wins in 3 hands give (4000 + 3) /
    // 6 = 667, where plain division would give 666.
    if (won <= GoldMath::MAX / 2000 && hands <= GoldMath::MAX / 4) return (won * 2000 + hands) / (2 * hands);
    // Cutting hands / 1000 down to a whole number can push the quotient slightly over 1000, hence
    // the cap.
    return std::min<int64_t>(won / (hands / 1000), 1000);
}

// Returns -1 when no door has gold on it. On a tie the door met first stays, since a later one
// must hold strictly more.
int32_t PlayerStats::BetGame::FavouriteDoor() const {
    int32_t best = -1;
    int64_t most = 0;
    for (const auto& [door, gold] : staked)
        if (gold > most) {
            best = door;
            most = gold;
        }
    return best;
}

void PlayerStats::AddPoint(int64_t gold) {
    chart.push_back(gold);
    while (chart.size() > CHART_POINTS) chart.pop_front();
}

// A hand that changes no gold counts as lost and ends the streak. The streak is raised before it
// is compared with the longest: from 4 and 4 a win gives 5 and 5, and a loss after that leaves 0
// and 5.
void PlayerStats::RecordHand(int64_t goldChange, bool fastWin, int64_t goldAfter) {
    // Counters stop at the top of their range, like gold, instead of wrapping to a debt.
    CardGame& g = tienLen;
    g.hands = GoldMath::Add(g.hands, 1);
    g.net = GoldMath::Add(g.net, goldChange);
    if (goldChange > 0) {
        g.won = GoldMath::Add(g.won, 1);
        if (fastWin) g.fastWins = GoldMath::Add(g.fastWins, 1);
        g.bestWin = std::max(g.bestWin, goldChange);
        g.streak = GoldMath::Add(g.streak, 1);
        g.longestStreak = std::max(g.longestStreak, g.streak);
    } else {
        g.lost = GoldMath::Add(g.lost, 1);
        g.streak = 0;
    }
    DayMissions::Count(MissionGoals::Kind::Hands);
    if (goldChange > 0) DayMissions::Count(MissionGoals::Kind::WonHands);
    AddPoint(goldAfter);
}

// A fine moves only the net, up or down; hands, streak and chart stay as they are.
void PlayerStats::RecordFine(int64_t goldChange) {
    tienLen.net = GoldMath::Add(tienLen.net, goldChange);
    // A fine received is a cut the player made: every cut here is with a four of a kind.
    if (goldChange > 0) DayMissions::Count(MissionGoals::Kind::Cuts);
}

PlayerStats::BetGame* PlayerStats::Betting(const std::string& game) {
    if (game == "taixiu") return &taiXiu;
    if (game == "xocdia") return &xocDia;
    return nullptr;
}

void PlayerStats::RecordRound(const std::string& game, const std::map<int32_t, int64_t>& stakes, int64_t returned,
                              int64_t goldAfter) {
    BetGame* g = Betting(game);
    // An unknown game or a round without stakes changes nothing, neither the missions nor the
    // chart.
    if (!g || stakes.empty()) return;
    int64_t staked = 0;
    for (const auto& [door, gold] : stakes) {
        staked = GoldMath::Add(staked, gold);
        g->staked[door] = GoldMath::Add(g->staked[door], gold);
    }
    g->rounds = GoldMath::Add(g->rounds, 1);
    // What came back includes the stakes themselves. Stakes of 100 and 200 with 400 returned make
    // a gain of 100; with nothing returned the gain is -300, which lowers the net.
    const int64_t gain = GoldMath::Sub(returned, staked);
    g->net = GoldMath::Add(g->net, gain);
    g->biggestWin = std::max(g->biggestWin, gain);
    // The local flag hides the static tally of the same name, which is why the comparison spells
    // out PlayerStats::taiXiu.
    const bool taiXiu = g == &PlayerStats::taiXiu;
    // The stake mission advances by the gold staked, whether the round was won or lost.
    DayMissions::Count(taiXiu ? MissionGoals::Kind::TaiXiuStake : MissionGoals::Kind::XocDiaStake, staked);
    DayMissions::Count(taiXiu ? MissionGoals::Kind::TaiXiuRounds : MissionGoals::Kind::XocDiaRounds);
    AddPoint(goldAfter);
}

// Row and field names must match those Load asks for, or the figures read back as 0. The caller
// flushes, as LoginResult::Save does, so the statistics and the profile are committed together.
void PlayerStats::Stage(engine::PrefsStore& prefs) {
    const CardGame& t = tienLen;
    prefs.SetRecord(GROUP, "tienlen",
                    json{{"hands", t.hands},
                         {"won", t.won},
                         {"lost", t.lost},
                         {"fastWins", t.fastWins},
                         {"net", t.net},
                         {"bestWin", t.bestWin},
                         {"streak", t.streak},
                         {"longestStreak", t.longestStreak}}
                        .dump());
    prefs.SetRecord(GROUP, "taixiu", BetRow(taiXiu).dump());
    prefs.SetRecord(GROUP, "xocdia", BetRow(xocDia).dump());
    prefs.SetRecord(GROUP, "chart", json(std::vector<int64_t>(chart.begin(), chart.end())).dump());
    DayMissions::Stage(prefs);
}

void PlayerStats::Load(const engine::PrefsStore& prefs) {
    // Clearing first means a missing or unreadable row leaves zeros instead of figures from an
    // earlier load.
    Reset();
    if (auto j = Row(prefs, "tienlen", false)) {
        const char* row = "tienlen";
        // The values are matched to CardGame's members by position, so reordering those members
        // means reordering this list too. Only net and bestWin may be negative.
        tienLen = {Int(*j, row, "hands"),    Int(*j, row, "won"),          Int(*j, row, "lost"),
                   Int(*j, row, "fastWins"), Int(*j, row, "net", false),   Int(*j, row, "bestWin", false),
                   Int(*j, row, "streak"),   Int(*j, row, "longestStreak")};
    }
    if (auto j = Row(prefs, "taixiu", false)) taiXiu = ReadBet(*j, "taixiu");
    if (auto j = Row(prefs, "xocdia", false)) xocDia = ReadBet(*j, "xocdia");
    // Points are stored oldest first and appended in that order. Unreadable ones are skipped, and
    // reading stops adding once CHART_POINTS are held.
    if (auto j = Row(prefs, "chart", true))
        for (const json& point : *j)
            if (const std::optional<int64_t> gold = Whole(point); gold && chart.size() < CHART_POINTS)
                chart.push_back(*gold);
    DayMissions::Load(prefs);
}

void PlayerStats::Reset() {
    tienLen = {};
    taiXiu = {};
    xocDia = {};
    chart.clear();
    DayMissions::Reset();
}
