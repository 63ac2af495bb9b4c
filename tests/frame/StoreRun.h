#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/SqlitePrefs.h"
#include "frame/LoginResult.h"

// Runs of the game on a save file in a folder of the test's own. Start() again is the next run:
// the one before ends as a kill would, with nothing written that was not committed.
class StoreRun : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = ::testing::TempDir() + "dade-store-" + name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        engine.reset();
        LoginResult::Reset();
        std::filesystem::remove_all(dir);
    }
    void Start() {
        engine.reset();
        LoginResult::Reset();
        engine::EngineOptions o;
        o.headless = true;
        o.prefs = engine::SqlitePrefs::Open(Path());
        engine = std::make_unique<engine::Engine>(std::move(o));
        LoginResult::Load(0);
    }
    std::string Path() const { return dir + "/dade.db"; }

    std::string dir;
    std::unique_ptr<engine::Engine> engine;
};
