#include "frame/LoginResult.h"

#include <limits>

#include "core/NumberParse.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace {

std::string Key(const char* word, int playerIndex) { return word + std::to_string(playerIndex); }

// Gold is kept as text; a store that somehow holds it as an integer still gives the
// player's gold rather than nothing.
int64_t ReadGold(const engine::PrefsStore& prefs, const std::string& key)
{
    if (auto text = prefs.FindString(key))
        return NumberParse::GetLong(*text);
    if (auto number = prefs.FindInt(key))
        return *number;
    return 0;
}

// The counters are integers; one written as text by hand is read if it is a number.
int32_t ReadCounter(const engine::PrefsStore& prefs, const std::string& key)
{
    if (auto number = prefs.FindInt(key))
        return *number;
    if (auto text = prefs.FindString(key)) {
        const int64_t value = NumberParse::GetLong(*text);
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(value);
    }
    return 0;
}

}  // namespace

void LoginResult::Save(int playerIndex)
{
    if (!engine::Engine::Exists())
        return;
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    prefs.SetString(Key("gold", playerIndex), std::to_string(gold));
    prefs.SetString(Key("username", playerIndex), userName);
    prefs.SetString(Key("avatar", playerIndex), pathAvatar);
    prefs.SetInt(Key("win", playerIndex), win);
    prefs.SetInt(Key("lose", playerIndex), lose);
    // One commit for all five keys: a kill leaves either the old profile or the new one.
    prefs.Flush();
}

void LoginResult::Load(int playerIndex)
{
    if (!engine::Engine::Exists())
        return;
    const engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    gold = ReadGold(prefs, Key("gold", playerIndex));
    userName = prefs.GetString(Key("username", playerIndex), "");
    pathAvatar = prefs.GetString(Key("avatar", playerIndex), "");
    win = ReadCounter(prefs, Key("win", playerIndex));
    lose = ReadCounter(prefs, Key("lose", playerIndex));
}

void LoginResult::Reset()
{
    gold = 0;
    userName.clear();
    pathAvatar.clear();
    level = 1;
    win = 0;
    lose = 0;
}
