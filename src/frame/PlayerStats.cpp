#include "frame/PlayerStats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "frame/DayMissions.h"
#include "frame/LoginResult.h"
#include "rules/GoldMath.h"

namespace {

using nlohmann::json;

// A stored number that is not a whole number in range reads as 0.
int64_t Int(const json& j, const char* name) {
    if (!j.is_object() || !j.contains(name)) return 0;
    const json& v = j[name];
    return v.is_number_integer() ? v.get<int64_t>() : 0;
}

std::optional<json> Row(const engine::PrefsStore& prefs, const char* key, bool array) {
    const std::optional<std::string> text = prefs.FindRecord(PlayerStats::GROUP, key);
    if (!text) return std::nullopt;
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || (array ? !j.is_array() : !j.is_object())) {
        engine::Log(std::string("stored statistics \"") + key + "\" cannot be read; they count from zero");
        return std::nullopt;
    }
    return j;
}

json BetRow(const PlayerStats::BetGame& g) {
    json staked = json::object();
    for (const auto& [door, gold] : g.staked) staked[std::to_string(door)] = gold;
    return {{"rounds", g.rounds}, {"net", g.net}, {"biggestWin", g.biggestWin}, {"staked", staked}};
}

PlayerStats::BetGame ReadBet(const json& j) {
    PlayerStats::BetGame g;
    g.rounds = Int(j, "rounds");
    g.net = Int(j, "net");
    g.biggestWin = Int(j, "biggestWin");
    if (j.contains("staked") && j["staked"].is_object())
        for (const auto& [door, gold] : j["staked"].items()) {
            char* end = nullptr;
            const long id = std::strtol(door.c_str(), &end, 10);
            if (end && *end == '\0' && id >= 0 && id < 1000 && gold.is_number_integer())
                g.staked[static_cast<int32_t>(id)] = gold.get<int64_t>();
        }
    return g;
}

}  // namespace

PlayerStats::CardGame PlayerStats::tienLen;
PlayerStats::BetGame PlayerStats::taiXiu;
PlayerStats::BetGame PlayerStats::xocDia;
std::deque<int64_t> PlayerStats::chart;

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

void PlayerStats::AddPoint() {
    chart.push_back(LoginResult::gold);
    while (chart.size() > CHART_POINTS) chart.pop_front();
}

void PlayerStats::RecordHand(int64_t goldChange, bool fastWin) {
    CardGame& g = tienLen;
    ++g.hands;
    g.net = GoldMath::Add(g.net, goldChange);
    if (goldChange > 0) {
        ++g.won;
        if (fastWin) ++g.fastWins;
        g.bestWin = std::max(g.bestWin, goldChange);
        g.longestStreak = std::max(g.longestStreak, ++g.streak);
    } else {
        ++g.lost;
        g.streak = 0;
    }
    DayMissions::Count(MissionGoals::Kind::Hands);
    if (goldChange > 0) DayMissions::Count(MissionGoals::Kind::WonHands);
    AddPoint();
}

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

void PlayerStats::RecordRound(const std::string& game, const std::map<int32_t, int64_t>& stakes, int64_t returned) {
    BetGame* g = Betting(game);
    if (!g || stakes.empty()) return;
    int64_t staked = 0;
    for (const auto& [door, gold] : stakes) {
        staked = GoldMath::Add(staked, gold);
        g->staked[door] = GoldMath::Add(g->staked[door], gold);
    }
    ++g->rounds;
    const int64_t gain = GoldMath::Sub(returned, staked);
    g->net = GoldMath::Add(g->net, gain);
    g->biggestWin = std::max(g->biggestWin, gain);
    const bool taiXiu = g == &PlayerStats::taiXiu;
    DayMissions::Count(taiXiu ? MissionGoals::Kind::TaiXiuStake : MissionGoals::Kind::XocDiaStake, staked);
    DayMissions::Count(taiXiu ? MissionGoals::Kind::TaiXiuRounds : MissionGoals::Kind::XocDiaRounds);
    AddPoint();
}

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
    Reset();
    if (auto j = Row(prefs, "tienlen", false)) {
        tienLen = {Int(*j, "hands"), Int(*j, "won"),     Int(*j, "lost"),   Int(*j, "fastWins"),
                   Int(*j, "net"),   Int(*j, "bestWin"), Int(*j, "streak"), Int(*j, "longestStreak")};
    }
    if (auto j = Row(prefs, "taixiu", false)) taiXiu = ReadBet(*j);
    if (auto j = Row(prefs, "xocdia", false)) xocDia = ReadBet(*j);
    if (auto j = Row(prefs, "chart", true))
        for (const json& point : *j)
            if (point.is_number_integer() && chart.size() < CHART_POINTS) chart.push_back(point.get<int64_t>());
    DayMissions::Load(prefs);
}

void PlayerStats::Reset() {
    tienLen = {};
    taiXiu = {};
    xocDia = {};
    chart.clear();
    DayMissions::Reset();
}
