/*
 * Plays short clips on one object and checks its pose, the events the clip reports, the current
 * state and whether the engine counts as busy. Each test starts a state with Play, moves time on
 * with Advance, then reads the object and the list that the event callback fills. Event and end
 * times are approached from one frame before, so a report that comes too early fails as well as a
 * missing one.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = Root()->CreateChild("Bowl");
        object->anchoredPosition = {10, 20};
        player = object->AddComponent<engine::Animator>();
        engine::AnimationClip shake;
        shake.name = "shake";
        shake.length = 1.0f;
        // The positions are offsets from where the object rests, so with x resting at 10 the
        // middle key puts it at 40.
        shake.keys = {{0, {0, 0}, 0, 1}, {0.5f, {30, 0}, 10, 1}, {1.0f, {0, 0}, 0, 1}};
        shake.events = {{0.5f, "half"}, {1.0f, "end"}};
        player->AddClip(shake);
        player->AddClip({"None", 0, {}, {}});
        player->onEvent = [this](const std::string& e) { events.push_back(e); };
    }
    // Borrowed from the scene, so neither pointer may be used after the engine is released in
    // TearDown.
    engine::GameObject* object = nullptr;
    engine::Animator* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlaysAStateOnceAndReportsItsEventsOnce) {
    player->Play("shake");
    engine->Advance(0.25);
    // Halfway to the key at 0.5 the offset is 15, and 10 + 15 = 25.
    EXPECT_NEAR(object->anchoredPosition.x, 25, 1.0);
    EXPECT_TRUE(events.empty());
    engine->Advance(0.5 - 0.25 - 1.0 / 60);
    EXPECT_TRUE(events.empty()) << "just before the event";
    // The extra 1e-6 keeps rounding in the summed times from stopping just short of 0.5.
    engine->Advance(1.0 / 60 + 1e-6);
    EXPECT_EQ(events, (std::vector<std::string>{"half"}));
    engine->Advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "end"}));
    EXPECT_FALSE(player->IsPlaying());
    engine->Advance(2.0);
    EXPECT_EQ(events.size(), 2u) << "a state played once never loops";
    EXPECT_FLOAT_EQ(object->anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(object->anchoredPosition.y, 20);
}

TEST_F(AnimatorTest, StartingAnotherStateDropsTheRestAndRestoresThePose) {
    player->Play("shake");
    engine->Advance(0.3);
    // At 0.3 neither event is due yet, and the pose must be back before any further Advance.
    player->Play("None");
    EXPECT_FLOAT_EQ(object->anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(object->localEuler.z, 0);
    engine->Advance(2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(player->CurrentState(), "None");
    player->Play("missing");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimatorTest, AnEventHandlerMayStartTheNextStateAtOnce) {
    player->onEvent = [this](const std::string& e) {
        events.push_back(e);
        if (e == "end") player->Play("None");
    };
    player->Play("shake");
    // One Advance crosses both events, so Play is called from inside the callback while that time
    // is still being worked through.
    engine->Advance(1.2);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "end"}));
    EXPECT_EQ(player->CurrentState(), "None");
}

// The window sleeps while nothing is busy: a playing state must count, or the bowl would stop
// mid-shake until the next input.
TEST_F(AnimatorTest, AStateKeepsTheEngineBusyUntilItEnds) {
    engine->Advance(1.0);  // the fresh scene's first half second has passed
    EXPECT_FALSE(engine->Busy());
    player->Play("shake");
    EXPECT_TRUE(engine->Busy());
    engine->Advance(1.0 - 1.0 / 60);
    EXPECT_TRUE(engine->Busy()) << "just before the end";
    engine->Advance(1.0 / 60 + 1e-6);
    EXPECT_FALSE(engine->Busy());
    player->Play("shake");
    object->SetActive(false);
    EXPECT_FALSE(engine->Busy()) << "a hidden player stops";
}

}  // namespace
