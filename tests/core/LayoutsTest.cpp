/*
 * Builds each layout the engine lists under one inactive object and gathers complaints from two
 * sources: the binder's problem list, and a walk over the layout's JSON for component types that
 * are not registered. Both end up in one message, so a single run names them together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "support/Harness.h"

namespace {

// The layout name is passed down unchanged, so a complaint from a deep child still says which
// layout holds it.
void CollectUnknownTypes(const nlohmann::json& node, const std::string& layout, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (node.contains("components") && node["components"].is_array())
        for (const auto& c : node["components"])
            if (!engine::Layout::HasComponentType(c.value("type", "")))
                out.push_back(layout + ": " + c.value("type", "<no type>"));
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"]) CollectUnknownTypes(child, layout, out);
}

// Every layout of the game builds, names only registered components, and gives each
// component every field it binds: a renamed object or a forgotten field shows up here.
TEST(Layouts, EveryLayoutBuildsWithAllItsFieldsBound) {
    Harness h;
    const std::vector<std::string> names = engine::Layout::AvailableLayouts();
    ASSERT_FALSE(names.empty());
    // The binder's list is shared, so earlier entries must go before the first build.
    engine::Binder::ClearProblems();
    std::vector<std::string> unknown;
    engine::GameObject* bench = h.Engine().Scenes().Current()->Root()->CreateChild("Bench");
    bench->SetActive(false);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto node = engine::Layout::Load(name);
        // A layout that does not load ends the test here, before the gathered problems are
        // reported.
        ASSERT_NE(node, nullptr) << "not valid JSON";
        CollectUnknownTypes(node->json, name, unknown);
        EXPECT_NE(engine::Layout::Build(name, bench), nullptr);
    }
    std::string problems;
    for (const auto& p : engine::Binder::AllProblems()) problems += "\n  " + p;
    for (const auto& u : unknown) problems += "\n  unknown component " + u;
    EXPECT_TRUE(problems.empty()) << problems;
}

}  // namespace
