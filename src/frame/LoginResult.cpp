#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"

#include <limits>
#include <utility>

#include "core/NumberParse.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "rules/GoldMath.h"

namespace {

std::string Key(const char* word, int playerIndex) { return word + std::to_string(playerIndex); }

// The stored text as a log line can show it: an edited file may hold anything.
std::string Shown(const std::string& text) {
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

// Zero is the one number NumberParse cannot tell apart from a text it refused.
bool IsZero(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(" \t\n\r\f\v");
    size_t at = first;
    if (text[at] == '+' || text[at] == '-') ++at;
    return at <= last && text.find_first_not_of('0', at) > last;
}

// Gold is kept as text; a store that somehow holds it as an integer still gives the
// player's gold rather than nothing. Gold that cannot be read is 0, and says so once: the
// player's lost gold leaves a trace.
int64_t ReadGold(const engine::PrefsStore& prefs, const std::string& key) {
    if (auto text = prefs.FindString(key)) {
        const int64_t gold = NumberParse::GetLong(*text);
        if (gold == 0 && !IsZero(*text))
            engine::Log("stored " + key + " " + Shown(*text) + " is not a number of gold; it reads as 0");
        return gold;
    }
    if (auto number = prefs.FindInt(key)) return *number;
    if (prefs.HasKey(key)) engine::Log("stored " + key + " is not a text of gold (a float); it reads as 0");
    return 0;
}

}  // namespace

// The counters are integers; one written as text by hand is read if it is a number. A number
// beyond 32 bits reads as 0 but is never written back over: the counter must not shrink.
int32_t LoginResult::ReadCounter(const engine::PrefsStore& prefs, const std::string& key) {
    if (auto number = prefs.FindInt(key)) return *number;
    if (prefs.IsUnusable(key)) {
        keepStored.insert(key);  // the store has logged it
        return 0;
    }
    auto text = prefs.FindString(key);
    if (!text) return 0;
    const int64_t value = NumberParse::GetLong(*text);
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max() &&
        (value != 0 || IsZero(*text)))
        return static_cast<int32_t>(value);
    if (value != 0) {
        keepStored.insert(key);
        engine::Log("stored " + key + " " + Shown(*text) +
                    " is beyond the counter's range; it reads as 0 and is left as stored");
    } else {
        engine::Log("stored " + key + " " + Shown(*text) + " is not a number; it reads as 0");
    }
    return 0;
}

bool LoginResult::Save(int playerIndex) {
    if (!engine::Engine::Exists()) return true;
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    prefs.SetString(Key("gold", playerIndex), std::to_string(GoldMath::Add(gold, stakesOnTable)));
    prefs.SetString(Key("username", playerIndex), userName);
    prefs.SetString(Key("avatar", playerIndex), pathAvatar);
    for (auto [word, value] : {std::pair{"win", win}, std::pair{"lose", lose}}) {
        const std::string key = Key(word, playerIndex);
        if (!keepStored.contains(key)) prefs.SetInt(key, value);
    }
    // The statistics ride in the same commit, so they always match the profile.
    PlayerStats::Stage(prefs);
    // One commit for all five keys: a kill leaves either the old profile or the new one.
    return prefs.Flush();
}

void LoginResult::Load(int playerIndex) {
    if (!engine::Engine::Exists()) return;
    const engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    keepStored.clear();
    gold = ReadGold(prefs, Key("gold", playerIndex));
    userName = prefs.GetString(Key("username", playerIndex), "");
    pathAvatar = prefs.GetString(Key("avatar", playerIndex), "");
    win = ReadCounter(prefs, Key("win", playerIndex));
    lose = ReadCounter(prefs, Key("lose", playerIndex));
    PlayerStats::Load(prefs);
}

void LoginResult::Reset() {
    gold = 0;
    userName.clear();
    pathAvatar.clear();
    level = 1;
    win = 0;
    lose = 0;
    stakesOnTable = 0;
    keepStored.clear();
    PlayerStats::Reset();
}
