/*
 * Counts play towards the day's mission goals, marks goals as claimed and keeps the record as one
 * JSON row. Counting, listing and staging go through Roll first, so a record from another date is
 * emptied before it is used. Load rebuilds the record from the store, and Stage hands it back
 * without flushing.
 */
#include "frame/DayMissions.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/CivilDate.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "rules/GoldMath.h"

namespace {

using nlohmann::json;

std::string KeyDate() { return engine::CivilDate::KeyDay().Text(); }

}  // namespace

// Any difference in date, earlier or later, clears both the counts and the claims.
void DayMissions::Roll() {
    const std::string today = KeyDate();
    if (day.date == today) return;
    day = {today, {}, {}};
}

void DayMissions::Count(MissionGoals::Kind kind, int64_t amount) {
    if (amount <= 0) return;
    Roll();
    day.counted[kind] = GoldMath::Add(day.counted[kind], amount);
}

int64_t DayMissions::Counted(MissionGoals::Kind kind) {
    Roll();
    const auto it = day.counted.find(kind);
    return it == day.counted.end() ? 0 : it->second;
}

std::vector<DayMissions::Row> DayMissions::Today() {
    Roll();
    std::vector<Row> rows;
    for (const MissionGoals::Goal& g : MissionGoals::ForDay(day.date))
        rows.push_back({g, std::min(Counted(g.kind), g.target), day.claimed.contains(g.id)});
    return rows;
}

// Searches today's rows only, so an unknown id, or a goal not set for today, earns 0. The claim is
// recorded before the prize is returned, so a second call gets 0. Nothing is stored until Stage
// runs.
int64_t DayMissions::MarkClaimed(const std::string& goalId) {
    for (const Row& row : Today()) {
        if (goalId != row.goal.id) continue;
        if (!row.Done() || row.claimed) return 0;
        day.claimed.insert(row.goal.id);
        return row.goal.prize;
    }
    return 0;
}

void DayMissions::Stage(engine::PrefsStore& prefs) {
    Roll();
    json progress = json::object();
    // Goals of the same kind each write the same count, and Load maps them back to that one kind.
    for (const MissionGoals::Goal& g : MissionGoals::Pool()) {
        const auto it = day.counted.find(g.kind);
        if (it != day.counted.end()) progress[g.id] = it->second;
    }
    // Stored by goal id, not by the kind's number, so reordering the kinds loses no day.
    json done = json::array();
    for (const std::string& id : day.claimed) done.push_back(id);
    prefs.SetRecord(GROUP, KEY, json{{"date", day.date}, {"counted", progress}, {"claimed", done}}.dump());
}

void DayMissions::Load(const engine::PrefsStore& prefs) {
    Reset();
    const std::optional<std::string> text = prefs.FindRecord(GROUP, KEY);
    if (!text) return;
    // With exceptions turned off, bad text yields a discarded value, which the next check catches.
    const json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("date") || !j["date"].is_string()) {
        engine::Log("stored missions cannot be read; today's count from zero");
        return;
    }
    day.date = j["date"].get<std::string>();
    // Unknown goal ids and counts that are not positive integers are passed over; the rest of the
    // row still loads.
    if (j.contains("counted") && j["counted"].is_object())
        for (const auto& [id, n] : j["counted"].items())
            if (const MissionGoals::Goal* g = MissionGoals::Find(id);
                g && n.is_number_integer() && n.get<int64_t>() > 0)
                day.counted[g->kind] = n.get<int64_t>();
    if (j.contains("claimed") && j["claimed"].is_array())
        for (const json& id : j["claimed"])
            if (id.is_string() && MissionGoals::Find(id.get<std::string>())) day.claimed.insert(id.get<std::string>());
    // A row from another day has been read in full by now; this clears it.
    Roll();
}

void DayMissions::Reset() { day = {}; }
