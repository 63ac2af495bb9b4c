/*
 * Stores on/off switches as text and reads them back leniently. The public pairs only choose a
 * key; SaveSwitch and ReadSwitch do the work, with ParseBool deciding what a stored text means.
 * Without an engine a save does nothing and a read answers on.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace {

// Takes an unsigned char because std::isspace is undefined for negative values. A null byte counts
// as blank too.
bool IsBlank(unsigned char c) { return std::isspace(c) || c == '\0'; }

}  // namespace

// Trims both ends, then compares in lower case: " True " gives true, while "1" or an empty text
// gives none.
std::optional<bool> DataManager::ParseBool(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && IsBlank(static_cast<unsigned char>(text[last - 1]))) --last;
    std::string word = text.substr(first, last - first);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

void DataManager::SaveSwitch(const std::string& key, bool value) {
    if (!engine::Engine::Exists()) return;
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    prefs.SetString(key, value ? "True" : "False");
    prefs.Flush();
}

bool DataManager::ReadSwitch(const std::string& key) {
    if (!engine::Engine::Exists()) return true;
    const std::string text = engine::Engine::Get().Prefs().GetString(key, "true");
    // Only a text that parses as false turns the switch off.
    return ParseBool(text).value_or(true);
}

void DataManager::SaveSound(bool isSound) { SaveSwitch(KEY_SOUND, isSound); }

bool DataManager::IsSound() { return ReadSwitch(KEY_SOUND); }

void DataManager::SaveMusic(bool isMusic) { SaveSwitch(KEY_MUSIC, isMusic); }

bool DataManager::GetMusic() { return ReadSwitch(KEY_MUSIC); }
