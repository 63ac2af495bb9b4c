/*
 * Picks the text that warns about a store held only in memory and shows it through the scene's
 * popup. Text chooses by the open report and the current language; ShowOnce guards it with a flag
 * that Reset clears.
 */
#include "core/StoreNotice.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/Helper.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

std::string StoreNotice::Text() {
    if (!engine::Engine::Exists()) return {};
    const engine::PrefsOpenReport& report = engine::Engine::Get().PrefsReport();
    if (report.outcome != engine::PrefsOpenOutcome::InMemory) return {};
    const char* key = report.inUse ? "in_use" : report.newerFormat ? "newer" : "not_kept";
    const std::optional<std::string> raw = engine::Engine::Get().GetResources().LoadText("store_notices");
    // With exceptions off, broken JSON gives a discarded value, which fails the object test below
    // and leads to the fallback.
    const nlohmann::json table = raw ? nlohmann::json::parse(*raw, nullptr, false) : nlohmann::json();
    Helper::Init();
    const nlohmann::json* texts = table.is_object() && table.contains(Helper::lang) ? &table[Helper::lang] : nullptr;
    if (!texts || !texts->is_object() || !texts->contains(key) || !(*texts)[key].is_string())
        return report.problem;  // the log line is still better than silence
    return (*texts)[key].get<std::string>();
}

void StoreNotice::ShowOnce(SceneBase& scene) {
    if (shown) return;
    // Set before the text is known, so an empty text also uses up the one showing.
    shown = true;
    const std::string text = Text();
    if (!text.empty()) scene.ShowNotifiPopup(Helper::GetText("notifi"), text, true, false);
}

void StoreNotice::Reset() { shown = false; }
