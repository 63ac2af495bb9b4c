/*
 * Checks a tree of game objects against a stepped engine: when component callbacks run, what
 * destruction and scene loads take away, how objects are found and placed, and how waits and
 * updates follow the step count. The tests build objects under Root(), drive time with Step or
 * Advance, then compare. Recorder appends its callbacks to the shared journal, which outlives a
 * single test and so is cleared before it is read; Starter and Counter keep their results in their
 * own fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"

using engine::GameObject;

namespace {

std::vector<std::string> journal;

struct Recorder : engine::Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { journal.push_back(tag + ".awake"); }
    void OnEnable() override { journal.push_back(tag + ".enable"); }
    void Start() override { journal.push_back(tag + ".start"); }
    void Update() override { journal.push_back(tag + ".update"); }
    void OnDisable() override { journal.push_back(tag + ".disable"); }
    void OnDestroy() override { journal.push_back(tag + ".destroy"); }
};

using ObjectTree = EngineTest;

TEST_F(ObjectTree, LifecycleFollowsActivity) {
    journal.clear();
    GameObject* obj = Root()->CreateChild("A");
    // The object is already active, so Awake and OnEnable run inside AddComponent, before any
    // step; Start waits for the first step.
    obj->AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
    journal.clear();
    engine->Step();
    engine->Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.update", "a.update"}));
    journal.clear();
    // Switching off and on again repeats neither Awake nor Start, and the step taken while
    // inactive adds no update.
    obj->SetActive(false);
    engine->Step();
    obj->SetActive(true);
    engine->Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.enable", "a.update"}));
}

TEST_F(ObjectTree, AwakeWaitsUntilTheObjectIsFirstActive) {
    journal.clear();
    GameObject* layer = Root()->CreateChild("Layer");
    // Switched off before Popup exists, so Popup is active itself but not in the hierarchy, and
    // its Awake is held back until Layer comes on.
    layer->SetActive(false);
    GameObject* popup = layer->CreateChild("Popup");
    popup->AddComponent<Recorder>("p");
    EXPECT_TRUE(journal.empty());
    layer->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.enable"}));
}

TEST_F(ObjectTree, DestroyCancelsStepsAndKillsTweens) {
    GameObject* obj = Root()->CreateChild("Doomed");
    auto* rec = obj->AddComponent<Recorder>("d");
    bool stepRan = false, tweenDone = false;
    engine::Scheduler::After(rec, "later", 0.5, [&] { stepRan = true; });
    auto t = engine::Tweens::LocalMoveX(obj, 100, 0.5f);
    t->OnComplete([&] { tweenDone = true; });
    engine::Tweens::Play(t);
    // One step gets the tween under way before its target goes. The Advance of 1 s then runs well
    // past the 0.5 s after which both callbacks were due, so a survivor would show.
    engine->Step();
    GameObject::Destroy(obj);
    engine->Advance(1.0);
    EXPECT_FALSE(stepRan);
    EXPECT_FALSE(tweenDone);
    EXPECT_EQ(Root()->Find("Doomed"), nullptr);
}

TEST_F(ObjectTree, FindByPathAndSiblingOrder) {
    GameObject* a = Root()->CreateChild("A");
    GameObject* b = a->CreateChild("B");
    GameObject* c = a->CreateChild("C");
    EXPECT_EQ(Root()->Find("A/B"), b);
    EXPECT_EQ(Root()->Find("A/X"), nullptr);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->Child(0), c);
    EXPECT_EQ(b->SiblingIndex(), 1);
    // A path begins with the scene root's own name, here Empty, while Find takes names below the
    // object it is called on.
    EXPECT_EQ(b->Path(), "Empty/A/B");
}

TEST_F(ObjectTree, LocalPositionFollowsAnchors) {
    GameObject* panel = Root()->CreateChild("Panel");
    panel->sizeDelta = {400, 200};
    GameObject* corner = panel->CreateChild("Corner");
    corner->anchorMin = corner->anchorMax = {0, 1};  // top left of the panel
    // The anchor point is (-200, 100) from the panel's centre, half of 400 by 200; adding (10,
    // -10) gives (-190, 90).
    corner->anchoredPosition = {10, -10};
    // The panel's pivot is its centre: the corner sits 190 left and 90 up of it.
    EXPECT_FLOAT_EQ(corner->LocalPosition().x, -190);
    EXPECT_FLOAT_EQ(corner->LocalPosition().y, 90);
    // The reverse sum: the wanted position minus the anchor point, (0, 0) - (-200, 100), gives
    // (200, -100).
    corner->SetLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(corner->anchoredPosition.x, 200);
    EXPECT_FLOAT_EQ(corner->anchoredPosition.y, -100);
}

TEST_F(ObjectTree, SurvivorsOutliveSceneChanges) {
    GameObject* music = Root()->CreateChild("Music");
    music->DontDestroyOnLoad();
    Root()->CreateChild("Local");
    engine->Scenes().LoadNow("Empty");
    EXPECT_EQ(Root()->Find("Local"), nullptr);
    EXPECT_EQ(engine->Scenes().Persistent().Root()->Find("Music"), music);
    EXPECT_TRUE(music->ActiveInHierarchy());
}

}  // namespace

namespace {

// A wait started from an update counts from that step, and a wait of 0 runs on the next.
struct Starter : engine::Component {
    int64_t startedAt = -1, zeroRanAt = -1, halfRanAt = -1;
    void Update() override {
        // Only the first update sets the waits; without this, later updates would add more pairs
        // and move startedAt.
        if (startedAt >= 0) return;
        startedAt = engine::Engine::Get().StepCount();
        engine::Scheduler::After(this, "zero", 0, [this] { zeroRanAt = engine::Engine::Get().StepCount(); });
        engine::Scheduler::After(this, "half", 0.5, [this] { halfRanAt = engine::Engine::Get().StepCount(); });
    }
};

TEST_F(ObjectTree, WaitsStartedInAnUpdateCountFromThatStep) {
    auto* s = Root()->CreateChild("S")->AddComponent<Starter>();
    engine->Advance(1.0);
    ASSERT_GE(s->startedAt, 0);
    EXPECT_EQ(s->zeroRanAt, s->startedAt + 1);
    // At 60 steps a second, 0.5 s is 30 steps.
    EXPECT_EQ(s->halfRanAt, s->startedAt + 30);
}

}  // namespace

namespace {

// Quiet subtrees are skipped by the update walk; whatever is added or woken there must
// still start and update.
struct Counter : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(ObjectTree, QuietSubtreesWakeForNewAndReactivatedObjects) {
    GameObject* branch = Root()->CreateChild("Branch");
    GameObject* leaf = branch->CreateChild("Leaf");
    engine->Advance(0.5);  // nothing there updates: the branch goes quiet
    auto* added = leaf->AddComponent<Counter>();
    engine->Step();
    EXPECT_EQ(added->updates, 1);

    GameObject* late = branch->CreateChild("Late");
    auto* lateCounter = late->AddComponent<Counter>();
    // Switched off before its first step, so the counter stays at 0 through half a second and then
    // gets exactly one update in the step after waking.
    late->SetActive(false);
    engine->Advance(0.5);
    EXPECT_EQ(lateCounter->updates, 0);
    late->SetActive(true);
    engine->Step();
    EXPECT_EQ(lateCounter->updates, 1);

    GameObject* child = leaf->CreateChild("Child");
    auto* childCounter = child->AddComponent<Counter>();
    engine->Step();
    EXPECT_EQ(childCounter->updates, 1);
}

}  // namespace
