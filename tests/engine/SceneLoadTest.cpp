/*
 * Steps the engine through an asynchronous scene load and checks that the old scene stays current
 * until the load is done, and that an unknown name leaves it in place.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace {

using SceneLoad = EngineTest;

TEST_F(SceneLoad, ProgressRisesOverSeveralStepsThenTheNewSceneReplacesTheOld) {
    engine->Scenes().Register("Next", [](engine::Scene& s) { s.Root()->CreateChild("Marker"); });
    engine->Scenes().Current()->Root()->CreateChild("Old");
    auto load = engine->Scenes().LoadAsync("Next");
    ASSERT_TRUE(load);
    float last = -1;
    int steps = 0;
    // The cap of 100 turns a load that never finishes into failed expectations below instead of an
    // endless loop.
    while (!load->isDone && steps < 100) {
        EXPECT_GE(load->progress, last);
        EXPECT_LT(load->progress, 1.0f);
        // Until isDone is set, the old scene must still be the current one, so no half-built scene
        // is ever exposed.
        EXPECT_EQ(engine->Scenes().Current()->Name(), "Empty");
        last = load->progress;
        engine->Step();
        ++steps;
    }
    EXPECT_GT(steps, 3);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine->Scenes().Current()->Name(), "Next");
    EXPECT_NE(engine->Scenes().Current()->Root()->Find("Marker"), nullptr);
    EXPECT_EQ(engine->Scenes().Current()->Root()->Find("Old"), nullptr);
}

TEST_F(SceneLoad, UnknownNameStopsWithoutChangingScene) {
    testing::internal::CaptureStderr();
    auto load = engine->Scenes().LoadAsync("Nowhere");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(load, nullptr);
    EXPECT_NE(err.find("Nowhere"), std::string::npos);
    // Lets the engine run on, so a change of scene that was queued by mistake would show.
    engine->Advance(1.0);
    EXPECT_EQ(engine->Scenes().Current()->Name(), "Empty");
}

}  // namespace
