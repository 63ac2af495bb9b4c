/*
 * Gives each test its own engine with a fixed seed and an empty scene loaded, and releases it
 * afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"

// A headless engine with an in-memory store, for tests of the platform layer itself.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 7;
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        engine = std::make_unique<engine::Engine>(std::move(o));
        // The scene is registered before LoadNow asks for it by name; its builder adds nothing, so
        // tests create their own objects under Root().
        engine->Scenes().Register("Empty", [](engine::Scene&) {});
        engine->Scenes().LoadNow("Empty");
    }
    void TearDown() override { engine.reset(); }
    engine::GameObject* Root() { return engine->Scenes().Current()->Root(); }

    std::unique_ptr<engine::Engine> engine;
};
