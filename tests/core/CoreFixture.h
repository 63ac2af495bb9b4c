#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"

// A headless engine with an in-memory store and one empty scene, and the class-wide records
// back at their defaults before and after each test.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override {
        engine.reset();
        ResetRecords();
    }

    // Restarts the engine with this device language and asset folder ("" = the game's).
    void Start(const std::string& language, const std::string& assetDir = "") {
        engine.reset();
        ResetRecords();
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 3;
        o.language = language;
        o.assetDir = assetDir;
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        engine = std::make_unique<engine::Engine>(std::move(o));
        engine->Scenes().Register("Empty", [](engine::Scene&) {});
        engine->Scenes().LoadNow("Empty");
    }

    static void ResetRecords() {
        Helper::Reset();
        GameStatic::Reset();
        SoundManager::isSound = true;
        SceneBase::Instance = nullptr;
    }

    engine::GameObject* Root() { return engine->Scenes().Current()->Root(); }
    engine::PrefsStore& Prefs() { return engine->Prefs(); }

    std::unique_ptr<engine::Engine> engine;
};
