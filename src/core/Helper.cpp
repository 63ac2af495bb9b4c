/*
 * Loads the text table and settles the language, then answers text lookups from the two. Init does
 * this once; Load can be called directly with a table's text and replaces whatever was there.
 * Lookups never load anything themselves, so Init or Load has to run first.
 */
#include "core/Helper.h"

#include <optional>

#include "core/Lang.h"
#include "core/Language.h"
#include "engine/AssetFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Resources.h"

namespace {

const char* const TEXT_TABLE = "cod_strings";

std::optional<std::string> ReadTable() {
    if (engine::Engine::Exists()) return engine::Engine::Get().GetResources().LoadText(TEXT_TABLE);
    // Tools and tests without an engine read the build's own asset folder.
    return engine::AssetFile::Read(std::string(DADE_ASSET_DIR) + "/texts/" + TEXT_TABLE + ".json");
}

}  // namespace

void Helper::Init() {
    if (isCreated) return;
    Load(ReadTable());
}

void Helper::Load(const std::optional<std::string>& raw) {
    // Done before the table is looked at, so the language is settled even when the table is
    // missing or broken.
    SetLang();
    Node = nlohmann::json();
    if (!raw) {
        engine::Log("The text table 'cod_strings' is missing; texts stay empty.");
    } else {
        // The false turns parse exceptions off; bad JSON comes back as a discarded value, tested
        // below.
        nlohmann::json parsed = nlohmann::json::parse(*raw, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            engine::Log("The text table 'cod_strings' is not a JSON object; texts stay empty.");
        else Node = std::move(parsed);
    }
    LogWrongValues();
    // Loaded once per run, even when broken: a missing table will not appear by asking again.
    isCreated = true;
}

// A text that is not a string shows as nothing; say which, so an edit gone wrong is found.
void Helper::LogWrongValues() {
    if (!Node.is_object()) return;
    for (const auto& [language, table] : Node.items()) {
        if (!table.is_object()) {
            engine::Log("The text table 'cod_strings' holds no texts under \"" + language + "\".");
            continue;
        }
        std::string keys;
        int wrong = 0;
        for (const auto& [key, value] : table.items()) {
            // Strings skip the count, because || stops at the first true side. The first five
            // wrong values are named and the rest only counted: 7 wrong give five keys and " and 2
            // more".
            if (value.is_string() || ++wrong > 5) continue;
            keys += (keys.empty() ? "" : ", ") + key;
        }
        if (wrong > 5) keys += " and " + std::to_string(wrong - 5) + " more";
        if (wrong > 0)
            engine::Log("The text table 'cod_strings' holds values that are not texts under \"" + language +
                        "\": " + keys + "; they show as empty.");
    }
}

void Helper::SetLang() {
    lang = Lang::GetLanguage();
    // An override skips the stored choice, so the language from GetLanguage stands.
    if (engine::Engine::Exists() && !engine::Engine::Get().LanguageOverridden()) {
        const std::string chosen = engine::Engine::Get().Prefs().GetString(KEY_LANGUAGE, "");
        if (chosen == Language::VIET_NAM || chosen == Language::ENGLISH) lang = chosen;
    }
    // Any other device code, such as "fr" or "Error", ends as English, so lang is one of two
    // values from here on.
    if (lang != Language::VIET_NAM) lang = std::string(Language::ENGLISH);
}

void Helper::ChooseLang(const std::string& language) {
    lang = language == Language::VIET_NAM ? std::string(Language::VIET_NAM) : std::string(Language::ENGLISH);
    // Without an engine the choice still applies in memory but is not stored.
    if (!engine::Engine::Exists()) return;
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    prefs.SetString(KEY_LANGUAGE, lang);
    prefs.Flush();
}

std::string Helper::GetText(const std::string& key) { return GetText(lang, key); }

std::string Helper::GetText(const std::string& language, const std::string& key) {
    if (!Node.is_object()) return {};
    // Uses find rather than indexing, so asking for an absent language or key never adds an entry
    // to the table.
    auto table = Node.find(language);
    if (table == Node.end() || !table->is_object()) return {};
    auto text = table->find(key);
    if (text == table->end() || !text->is_string()) return {};
    return text->get<std::string>();
}

void Helper::Reset() {
    Node = nlohmann::json();
    lang = "en";
    // Lets the next Init read the table and choose the language again.
    isCreated = false;
}
