/*
 * Looks up texts in a JSON table read on first use, by language and then key, and falls back to
 * the key at each failed step.
 */
#include "core/ExtraText.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/Helper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
nlohmann::json table;
}

std::string ExtraText::Get(const std::string& key) {
    if (!loaded && engine::Engine::Exists()) {
        // Set before reading, so a failed load is not repeated at every text.
        loaded = true;
        const std::optional<std::string> raw = engine::Engine::Get().GetResources().LoadText("extra_texts");
        table = raw ? nlohmann::json::parse(*raw, nullptr, false) : nlohmann::json();
        if (!table.is_object()) engine::Log("extra_texts: missing or unreadable; showing the keys");
    }
    Helper::Init();
    // The contains test must come first: indexing this non-const table with an absent language
    // would insert it.
    if (!table.is_object() || !table.contains(Helper::lang)) return key;
    const nlohmann::json& texts = table[Helper::lang];
    if (!texts.is_object() || !texts.contains(key) || !texts[key].is_string()) return key;
    return texts[key].get<std::string>();
}

std::string ExtraText::With(const std::string& key, const std::string& n) {
    std::string text = Get(key);
    // The search resumes after the inserted text, so an n that itself contains "{n}" cannot loop
    // forever.
    for (size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + n.size()))
        text.replace(at, 3, n);
    return text;
}

void ExtraText::Reset() {
    loaded = false;
    table = nlohmann::json();
}
