/*
 * Finds the first required asset that cannot be used and, on request, puts that finding on the
 * screen as a scene of its own. FirstProblem runs the layout, text table and card theme checks in
 * that order and stops at the first non-empty message, so an empty string means success at every
 * level. The checks reach the resources through Engine::Get(), so the engine has to exist before
 * they run. Show takes its engine as an argument and loads its scene at once.
 */
#include "AssetCheck.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "cards/CardTheme.h"
#include "engine/AssetFile.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test has to come first: with a shorter s the subtraction would wrap round and
    // compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Every template a layout names, wherever in its tree.
void CollectTemplates(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            // The match is case-sensitive: "prefab" must be the whole key, while "chipPrefab"
            // matches by its ending. Repeated names are pushed again; LayoutProblem drops them.
            if ((key == "prefab" || EndsWith(key, "Prefab")) && value.is_string())
                out.push_back(value.get<std::string>());
            CollectTemplates(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& item : j) CollectTemplates(item, out);
    }
}

std::string LayoutProblem(const std::vector<std::string>& roots) {
    std::vector<std::string> todo = roots;
    std::set<std::string> seen;
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        // Templates may name each other or themselves; without this test such a cycle would never
        // empty the list.
        if (!seen.insert(name).second) continue;
        auto node = engine::Layout::Load(name);
        if (!node) {
            const std::string path = engine::Engine::Get().GetResources().AssetDir() + "/layouts/" + name + ".json";
            return "the layout '" + name + "' (" + path + ") is " +
                   (engine::AssetFile::IsRegular(path) ? "not a JSON object" : "missing or not a regular file");
        }
        CollectTemplates(node->json, todo);
    }
    return {};
}

std::string TextTableProblem() {
    const std::optional<std::string> raw = engine::Engine::Get().GetResources().LoadText("cod_strings");
    if (!raw) return "the text table 'cod_strings' is missing";
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into a message.
    const nlohmann::json table = nlohmann::json::parse(*raw, nullptr, false);
    if (table.is_discarded() || !table.is_object()) return "the text table 'cod_strings' is not a JSON object";
    for (const char* lang : {"vi", "en"}) {
        auto it = table.find(lang);
        if (it == table.end() || !it->is_object() || it->empty()) {
            return std::string("the text table 'cod_strings' has no \"") + lang + "\" texts";
        }
    }
    return {};
}

}  // namespace

std::string AssetCheck::FirstProblem(const std::vector<std::string>& sceneLayouts, const std::string& cardTheme) {
    if (std::string problem = LayoutProblem(sceneLayouts); !problem.empty()) return problem;
    if (std::string problem = TextTableProblem(); !problem.empty()) return problem;
    const std::string theme = engine::Engine::Get().GetResources().SheetProblem(cardTheme, CardTheme::PROOF_ELEMENT);
    if (!theme.empty()) {
#if DADE_BAKED_ART
        return "the card faces of " + cardTheme + " are not in the baked art (bake it with gnome-cards-data installed)";
#else
        return "the card theme " + cardTheme + " cannot be drawn: " + theme + " (install gnome-cards-data)";
#endif
    }
    return {};
}

void AssetCheck::Show(engine::Engine& engine, const std::string& problem) {
    // The lambda keeps its own copy of the text, so the registered scene does not depend on the
    // caller's string staying alive.
    engine.Scenes().Register("AssetProblem", [problem](engine::Scene& s) {
        engine::GameObject* label = s.Root()->CreateChild("Problem");
        label->anchorMin = {0, 0};
        label->anchorMax = {1, 1};
        label->sizeDelta = {-120, -120};
        auto* text = label->AddComponent<engine::Text>();
        text->text = "Dade cannot start: " + problem + ".";
        text->wrap = true;
        text->shrinkToFit = false;
        text->color = {255, 246, 224, 255};
    });
    engine.Scenes().LoadNow("AssetProblem");
}
