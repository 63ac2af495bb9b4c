// The layout reader: any bytes as a layout file are parsed, and an object among them is built,
// bound and destroyed with the engine's own components, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* engine = [] {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        auto* e = new engine::Engine(std::move(o));
        e->Scenes().Register("Fuzz", [](engine::Scene&) {});
        e->Scenes().LoadNow("Fuzz");
        return e;
    }();
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    auto node = std::make_shared<engine::LayoutNode>(engine::LayoutNode{std::move(j), "fuzz"});
    engine::GameObject* root = engine->Scenes().Current()->Root();
    if (engine::GameObject* built = engine::Layout::BuildNode(node, root)) {
        engine->Step();
        engine::GameObject::Destroy(built);
        engine->Step();
    }
    return 0;
}
