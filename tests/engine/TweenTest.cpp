/*
 * Drives the tween engine in fixed steps of a sixtieth of a second and compares object values,
 * callback order and the number of live tweens at exact step numbers. A test builds a tween or
 * sequence, hands it to Play, advances time through StepTo or Tweens::Step, then reads the
 * objects. The engine's list of tweens is static and shared, so the fixture empties it around each
 * test, and loops over cases empty it again. Where a tween must end on its target, the comparison
 * is exact; values on the way there mostly get a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

// Durations in the tests turn into step counts at 60 per second: 0.1 s is 6 steps, 0.25 s is 15,
// 0.5 s is 30.
constexpr float DT = 1.0f / 60;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::Clear(); }
    // Runs before obj and other are destroyed, so a tween still playing at the end of a test, such
    // as an endless loop, never steps on a dead object.
    void TearDown() override { Tweens::Clear(); }

    // Runs steps until the given step number (counted from the fixture's start).
    void StepTo(int target) {
        // The target is absolute, so a number already reached runs nothing; tests that continue
        // from wherever they are pass step + n.
        while (step < target) {
            // Counted before the engine steps, so a callback that reads step sees the number of
            // the step it runs in.
            ++step;
            Tweens::Step(DT);
        }
    }

    // Counts only the steps made through StepTo; direct calls to Tweens::Step leave it behind.
    int step = 0;
    GameObject obj{"card"};
    GameObject other{"chip"};
    // What the callbacks reported, in the order they ran.
    std::vector<std::string> events;
};

struct TimingCase {
    const char* name;
    float duration;
    float delay;
    int endStep;  // the step in which the tween reaches its end and calls back
};

TEST_F(TweenTest, EndsInTheStepItsTimeIsUp) {
    const TimingCase cases[] = {
        {"0.3 s is 18 steps", 0.3f, 0, 18},         {"0.5 s is 30 steps", 0.5f, 0, 30},
        {"1 s is 60 steps", 1.0f, 0, 60},           {"0.35 s is 21 steps", 0.35f, 0, 21},
        {"just over a step", 0.02f, 0, 2},          {"duration 0 ends at the first step", 0.0f, 0, 1},
        {"0.5 s delay then 0.3 s", 0.3f, 0.5f, 48}, {"delay only", 0.0f, 0.25f, 15},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Clear();
        // Restarted for each case, because endStep counts from that case's own Play.
        step = 0;
        obj.anchoredPosition = {0, 0};
        int done = 0;
        Tweens::Play(
            Tweens::AnchorMoveX(&obj, 100, c.duration)->SetEase(Ease::Linear).SetDelay(c.delay).OnComplete([&] {
                ++done;
            }));
        // One step short of the end, neither the callback nor the end value may have arrived. For
        // duration 0 this is StepTo(0), which runs nothing.
        StepTo(c.endStep - 1);
        EXPECT_EQ(done, 0) << "not yet";
        EXPECT_LT(obj.anchoredPosition.x, 100);
        StepTo(c.endStep);
        EXPECT_EQ(done, 1) << "done";
        EXPECT_EQ(obj.anchoredPosition.x, 100);
        // Five steps more would reveal a second callback or a tween left in the list.
        StepTo(c.endStep + 5);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, StartValuesAreTakenAtTheFirstStepAndEaseOutIsTheDefault) {
    obj.anchoredPosition = {0, 0};
    // Play only queues the tween. If the start were read here or in Play, the half-time value
    // would be 75 instead of 85.
    auto t = Tweens::AnchorMoveX(&obj, 100, 1.0f);
    EXPECT_EQ(t->ease, Ease::OutQuad);
    Tweens::Play(t);
    obj.anchoredPosition.x = 40;  // moved after Play, before the tween began
    StepTo(30);
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, so the value is 40 + 60 * 0.75 = 85.
    EXPECT_NEAR(obj.anchoredPosition.x, 40 + 60 * Tweens::Evaluate(Ease::OutQuad, 0.5f), 1e-3);
    EXPECT_NEAR(obj.anchoredPosition.x, 85, 1e-3);  // ease-out: three quarters of the way at half time
}

TEST_F(TweenTest, CallbacksRunAfterTheEndValueAndTheirNewTweensBeginNextStep) {
    obj.anchoredPosition = {0, 0};
    Tweens::Play(Tweens::AnchorMoveX(&obj, 100, 0.1f)->OnComplete([&] {
        // The cast drops the fraction, so anything just under 100 would log 99: the end value has
        // to be in place before the callback runs.
        events.push_back("first x=" + std::to_string(static_cast<int>(obj.anchoredPosition.x)));
        Tweens::Play(Tweens::AnchorMoveX(&obj, 160, 0.1f)->SetEase(Ease::Linear).OnComplete([&] {
            events.push_back("third at " + std::to_string(step));
        }));
    }));
    // Ends in the same step as the first tween, which shows that callbacks of one step run in the
    // order of playing.
    Tweens::Play(Tweens::ScaleX(&other, 2, 0.1f)->OnComplete([&] { events.push_back("second"); }));
    StepTo(6);
    EXPECT_EQ(events, (std::vector<std::string>{"first x=100", "second"}));
    EXPECT_EQ(obj.anchoredPosition.x, 100) << "the new tween has not begun in the step it was played";
    StepTo(7);
    // One step of six from 100 to 160: 100 + 60 / 6 = 110. Begun in step 7, the tween ends in step
    // 12.
    EXPECT_NEAR(obj.anchoredPosition.x, 110, 1e-3);
    StepTo(12);
    EXPECT_EQ(events.back(), "third at 12");
}

// byHandle chooses between the handle and the id as the way to kill; complete says whether the end
// value is written and the callback runs.
struct KillCase {
    const char* name;
    bool byHandle;
    bool complete;
};

TEST_F(TweenTest, KillByIdOrHandleWithAndWithoutCompleting) {
    const KillCase cases[] = {
        {"id, completing", false, true},
        {"id, not completing", false, false},
        {"handle, completing", true, true},
        {"handle, not completing", true, false},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Clear();
        obj.anchoredPosition = {0, 0};
        int done = 0;
        // Looping endlessly, the tween would never call back by itself, so a count of 1 can only
        // come from the completing kill.
        TweenHandle h =
            Tweens::Play(Tweens::AnchorMoveX(&obj, 100, 1.0f)->SetId("deal").SetLoops(-1).OnComplete([&] { ++done; }));
        // Relative, because step is not restarted between these cases; 30 of 60 steps leave the
        // object part of the way.
        StepTo(step + 30);
        // A kill without completing must leave the object exactly here.
        float mid = obj.anchoredPosition.x;
        ASSERT_TRUE(h.IsActive());
        if (c.byHandle) h.Kill(c.complete);
        else EXPECT_EQ(Tweens::Kill("deal", c.complete), 1);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(obj.anchoredPosition.x, c.complete ? 100 : mid);
        EXPECT_EQ(done, c.complete ? 1 : 0);
        // Killing again, or stepping on, changes nothing and never calls back twice.
        h.Kill(true);
        EXPECT_EQ(Tweens::Kill("deal", true), 0);
        // A marker value: a tween that was still alive would overwrite it within the next 60
        // steps.
        obj.anchoredPosition.x = 7;
        StepTo(step + 60);
        EXPECT_EQ(obj.anchoredPosition.x, 7);
        EXPECT_EQ(done, c.complete ? 1 : 0);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, KillingBeforeTheFirstStepCompletesToTheEnd) {
    obj.localScale = {1, 1, 1};
    int done = 0;
    TweenHandle h = Tweens::Play(Tweens::Scale(&obj, {2, 3, 1}, 0.5f)->OnComplete([&] { ++done; }));
    // No step has run, so no start value was taken yet; completing must still write the end and
    // call back once.
    h.Kill(true);
    EXPECT_EQ(obj.localScale, (Vec3{2, 3, 1}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CallbacksMayKillThemselvesAndOthersByIdAndReplaceTheirId) {
    int pulses = 0, otherDone = 0;
    Tweens::Play(Tweens::AnchorMoveY(&other, 50, 1.0f)->SetId("glow").OnComplete([&] { ++otherDone; }));
    // A named std::function, so that the callback can hand itself on to the next tween.
    std::function<void()> pulse = [&] {
        ++pulses;
        // Has to come before the replacement is played, since that one carries the same id and
        // would be killed too.
        Tweens::Kill("pulse", true);  // itself: already ended, must not call back again
        Tweens::Kill("glow", false);
        // The first two pulses play a successor and the third does not, so the chain ends in steps
        // 6, 12 and 18.
        if (pulses < 3) Tweens::Play(Tweens::ScaleX(&obj, 1.0f + pulses, 0.1f)->SetId("pulse").OnComplete(pulse));
    };
    Tweens::Play(Tweens::ScaleX(&obj, 1.5f, 0.1f)->SetId("pulse").OnComplete(pulse));
    StepTo(6);
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the replacement pulse lives on";
    // Well past step 60, where "glow" would have ended if the kill had missed it.
    StepTo(100);
    EXPECT_EQ(pulses, 3);
    EXPECT_EQ(otherDone, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ByTargetsAreTakenWhenTheTweenStarts) {
    obj.SetLocalPosition({10, 0, 0});
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMoveBy(&obj, {100, 0, 0}, 0.25f)).Append(Tweens::LocalMoveBy(&obj, {0, 50, 0}, 0.25f));
    Tweens::Play(seq);
    // The first move therefore goes from 20 to 120, not from 10 to 110. The second takes its start
    // when its turn comes and keeps x at 120.
    obj.SetLocalPosition({20, 0, 0});  // after building and playing, before the start
    StepTo(15);
    EXPECT_EQ(obj.LocalPosition(), (Vec3{120, 0, 0}));
    StepTo(30);
    EXPECT_EQ(obj.LocalPosition(), (Vec3{120, 50, 0}));
}

TEST_F(TweenTest, LocalMoveEndsExactlyEvenWhenTheParentChangesUnderIt) {
    GameObject* child = obj.CreateChild("face");
    // Both anchors sit in one corner of the parent, so resizing the parent shifts the point that
    // the child's anchored position is measured from.
    child->anchorMin = {0, 0};
    child->anchorMax = {0, 0};
    Tweens::Play(Tweens::LocalMoveX(child, 30, 0.2f));
    Tweens::Play(Tweens::LocalMoveY(child, -40, 0.3f));
    StepTo(6);
    obj.sizeDelta = {300, 200};  // the window was resized mid-move: the anchor point moved
    // The x move ends here and the y move runs on to step 18, so the later check of x covers six
    // steps in which only y is being moved.
    StepTo(12);
    EXPECT_NEAR(child->LocalPosition().x, 30, 1e-4);
    StepTo(18);
    EXPECT_NEAR(child->LocalPosition().x, 30, 1e-4) << "the other axis's move leaves x alone";
    EXPECT_NEAR(child->LocalPosition().y, -40, 1e-4);
}

TEST_F(TweenTest, ATweenPlaysOnceAndABegunSequenceTakesNoMoreSteps) {
    int done = 0, late = 0;
    auto t = Tweens::ScaleX(&obj, 2, 0.1f);
    t->OnComplete([&] { ++done; });
    Tweens::Play(t);
    StepTo(6);
    // An ended tween cannot be played again: the handle comes back inactive and done stays at 1.
    EXPECT_FALSE(Tweens::Play(t).IsActive());
    StepTo(20);
    EXPECT_EQ(done, 1);

    auto inner = Tweens::ScaleY(&obj, 3, 0.1f);
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(0.1f).Append(inner);
    Tweens::Play(seq);
    Tweens::Play(inner);  // already in the sequence: it does not run on its own as well
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Steps 21 to 26 are the 0.1 s interval; the inner scale starts in step 27 and ends in step
    // 32.
    StepTo(step + 6);
    EXPECT_EQ(obj.localScale.y, 1) << "the sequence's pause comes first";
    seq->AppendCallback([&] { ++late; });  // begun: its steps are fixed
    StepTo(40);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(obj.localScale.y, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

struct TurnCase {
    const char* name;
    float from, to;
    float halfway;  // expected angle at half time, modulo 360
};

// All three axes get the same angles. Halfway values are compared through DeltaAngle, so 360
// counts as 0 and -180 as 180.
TEST_F(TweenTest, RotationTurnsTheShortestWayOnEveryAxis) {
    const TurnCase cases[] = {
        {"350 to 10 passes 0", 350, 10, 0},
        {"10 to 350 passes 0 backwards", 10, 350, 0},
        {"-170 to 170 passes 180", -170, 170, 180},
        {"0 to 90 plain", 0, 90, 45},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Clear();
        obj.localEuler = {c.from, c.from, c.from};
        Tweens::Play(Tweens::Rotate(&obj, {c.to, c.to, c.to}, 1.0f)->SetEase(Ease::Linear));
        float maxTurn = 0;
        for (int i = 0; i < 30; ++i) {
            Tweens::Step(DT);
            // Keeps the widest turn away from the start. From 350 to 10 the short way is 20
            // degrees, so half time allows 10; the long way round would show far more.
            maxTurn = std::max(maxTurn, std::fabs(DeltaAngle(c.from, obj.localEuler.y)));
        }
        for (float a : {obj.localEuler.x, obj.localEuler.y, obj.localEuler.z})
            EXPECT_NEAR(std::fabs(DeltaAngle(c.halfway, a)), 0, 1e-3);
        EXPECT_LE(maxTurn, std::fabs(DeltaAngle(c.from, c.to)) / 2 + 1e-3);
        for (int i = 0; i < 30; ++i) Tweens::Step(DT);
        // An exact comparison: 370 is the same direction as 10 but would fail.
        EXPECT_EQ(obj.localEuler, (Vec3{c.to, c.to, c.to})) << "ends on the angle asked for";
    }
}

TEST_F(TweenTest, FillAndFadesReachTheirEnd) {
    Image* img = obj.AddComponent<Image>();
    Text* txt = other.AddComponent<Text>();
    img->fillAmount = 0;
    txt->color.a = 255;
    Tweens::Play(Tweens::Fill(img, 1, 0.5f)->SetEase(Ease::Linear));
    Tweens::Play(Tweens::FadeImage(img, 0.2f, 0.5f));
    Tweens::Play(Tweens::Fade(txt, 0, 0.5f)->SetEase(Ease::Linear));
    StepTo(15);
    EXPECT_NEAR(img->fillAmount, 0.5f, 1e-4);
    // Fades take an opacity from 0 to 1 while color.a runs to 255: half of 255 is 127.5, hence 128
    // give or take 1, and 0.2 gives 51 below.
    EXPECT_NEAR(txt->color.a, 128, 1);
    StepTo(30);
    EXPECT_EQ(img->fillAmount, 1);
    EXPECT_EQ(img->color.a, 51);
    EXPECT_EQ(txt->color.a, 0);
}

TEST_F(TweenTest, SequenceStepsRunInOrderWithJoinsIntervalsAndCalls) {
    // Builds a callback that reads step when it is called, not when the sequence is put together.
    auto log = [this](const char* what) {
        return [this, what] { events.push_back(what + std::string("@") + std::to_string(step)); };
    };
    auto seq = Tweens::NewSequence();
    // The timeline in steps: move 1 to 30 with scale joined on 1 to 15, interval 31 to 45 with the
    // call at its end, rise 46 to 60. The sequence's own callback follows the rise's in step 60.
    seq->Append(Tweens::AnchorMoveX(&obj, 100, 0.5f)->OnComplete(log("move")))
        .Join(Tweens::Scale(&obj, {2, 2, 1}, 0.25f)->OnComplete(log("scale")))
        .AppendInterval(0.25f)
        .AppendCallback(log("call"))
        .Append(Tweens::AnchorMoveY(&obj, 40, 0.25f)->OnComplete(log("rise")));
    seq->OnComplete(log("seq"));
    Tweens::Play(seq);
    StepTo(14);
    EXPECT_TRUE(events.empty());
    StepTo(29);
    EXPECT_EQ(events, (std::vector<std::string>{"scale@15"}));
    EXPECT_EQ(obj.anchoredPosition.y, 0) << "the next step waits for the joined move";
    StepTo(44);
    EXPECT_EQ(events.back(), "move@30");
    StepTo(59);
    EXPECT_EQ(events.back(), "call@45");
    EXPECT_LT(obj.anchoredPosition.y, 40);
    StepTo(60);
    EXPECT_EQ(events, (std::vector<std::string>{"scale@15", "move@30", "call@45", "rise@60", "seq@60"}));
    EXPECT_EQ(obj.anchoredPosition, (Vec2{100, 40}));
}

TEST_F(TweenTest, KillingASequenceWithCompletingPlaysItsRestAtOnce) {
    obj.anchoredPosition = {0, 0};
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMoveBy(&obj, {10, 0, 0}, 0.5f))
        .AppendCallback([&] { events.push_back("call"); })
        .Append(Tweens::LocalMoveBy(&obj, {0, 5, 0}, 0.5f)->OnComplete([&] { events.push_back("inner"); }));
    seq->SetId("flight").OnComplete([&] { events.push_back("seq"); });
    Tweens::Play(seq);
    StepTo(10);
    // Killed in step 10 of the first move. Completing finishes that move, then runs the remaining
    // parts in order, so the second move starts from x = 10 and ends at (10, 5).
    EXPECT_EQ(Tweens::Kill("flight", true), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"call", "inner", "seq"}));
    EXPECT_EQ(obj.anchoredPosition, (Vec2{10, 5}));
}

TEST_F(TweenTest, EndlessLoopsRestartFromTheFirstStartAndNeverDrift) {
    obj.anchoredPosition = {0, 0};
    int done = 0;
    Tweens::Play(Tweens::AnchorMoveX(&obj, 100, 0.5f)->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++done; }));
    // 2000 loops are 60000 steps. A small timing error carried from loop to loop would in time
    // move the end to a neighbouring step and fail one of the two checks.
    for (int loop = 1; loop <= 2000; ++loop) {
        StepTo(30 * loop - 1);
        ASSERT_NEAR(obj.anchoredPosition.x, 100 * 29.0f / 30, 1e-2) << "loop " << loop;
        StepTo(30 * loop);
        ASSERT_EQ(obj.anchoredPosition.x, 100) << "loop " << loop;
    }
    // The end value stays for a whole step; the restart shows in the next one, at 100 / 30.
    StepTo(step + 1);
    EXPECT_NEAR(obj.anchoredPosition.x, 100.0f / 30, 1e-2) << "back at the start";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, LoopingSequenceRestartsAndCountedLoopsEnd) {
    int calls = 0, done = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMoveBy(&obj, {10, 0, 0}, 0.25f)).AppendCallback([&] { ++calls; });
    // Each loop takes 15 steps. The inner callback runs once per loop, the sequence's own only
    // after the third, in step 45.
    seq->SetLoops(3).OnComplete([&] { ++done; });
    Tweens::Play(seq);
    StepTo(15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(obj.anchoredPosition.x, 10);
    StepTo(16);
    EXPECT_LT(obj.anchoredPosition.x, 10) << "the second loop starts again from x = 0";
    StepTo(44);
    EXPECT_EQ(done, 0);
    StepTo(45);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(obj.anchoredPosition.x, 10) << "the by-target was taken once, at the first start";
}

TEST_F(TweenTest, DestroyedTargetTakesItsTweensAndSequencesWithoutCallingBack) {
    int calls = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::AnchorMoveX(&other, 50, 0.2f)->OnComplete([&] { ++calls; }))
        .Append(Tweens::Scale(&obj, {3, 3, 3}, 0.2f)->OnComplete([&] { ++calls; }))
        .AppendCallback([&] { ++calls; });
    seq->OnComplete([&] { ++calls; });
    Tweens::Play(seq);
    Tweens::Play(Tweens::Rotate(&obj, {0, 90, 0}, 0.5f)->OnComplete([&] { ++calls; }));
    Tweens::Play(Tweens::AnchorMoveY(&other, 9, 0.5f));
    StepTo(3);
    // Played but not begun yet.
    Tweens::Play(Tweens::FadeImage(obj.AddComponent<Image>(), 0, 0.1f)->OnComplete([&] { ++calls; }));
    // The three are the sequence, which is still moving other but has a later part on obj, the
    // rotation, and the fade, whose target is an Image on obj.
    EXPECT_EQ(Tweens::KillTarget(&obj, false), 3);
    Vec3 frozen = obj.localEuler;
    StepTo(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(obj.localEuler, frozen);
    EXPECT_EQ(obj.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(other.anchoredPosition.y, 9) << "other objects' own tweens run on";
}

TEST_F(TweenTest, MissingObjectOnlyKeepsTime) {
    int done = 0;
    // With no object to move, the tween still lasts its 6 steps and calls back, so code waiting
    // for it goes on.
    Tweens::Play(Tweens::LocalMove(nullptr, {1, 2, 3}, 0.1f)->OnComplete([&] { ++done; }));
    Tweens::Play(Tweens::Fill(nullptr, 1, 0.1f));
    StepTo(6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tweens::Play(nullptr).IsActive());
}

}  // namespace

// A value shown in whole units: the steps between two changes of what is seen may be passed
// without running them, and the step after shows exactly what stepping through would.
TEST_F(TweenTest, QuietStepsLastUntilTheLookChangesAndSkippingThemKeepsExactTime) {
    float shown = -1, reference = -1;
    // The value rises by 1/6 each step and the look is its whole part, so what is seen changes
    // once in six steps.
    auto play = [](float* into) {
        return Tweens::Play(
            Tweens::Value(0, 10, 1.0f, [into](float v) { *into = v; })->SetEase(Ease::Linear).SetLook([](float v) {
                return static_cast<uint64_t>(std::floor(v));
            }));
    };
    play(&shown);
    EXPECT_EQ(Tweens::QuietSteps(DT, 100), 0) << "not started: its first step runs";
    StepTo(1);  // 1/6 of a unit
    // 1.0 is reached at 6 steps: steps 2 to 5 show 0 still, the 6th shows 1.
    EXPECT_EQ(Tweens::QuietSteps(DT, 100), 4);
    EXPECT_EQ(Tweens::QuietSteps(DT, 3), 3) << "never more than asked";
    Tweens::SkipQuietSteps(DT, 4);
    // Step 1 plus 4 skipped makes 5, so this is the 6th step, the one in which the look changes.
    Tweens::Step(DT);
    // The same tween stepped through every step lands on the same value, to the bit.
    Tweens::Clear();
    play(&reference);
    for (int i = 0; i < 6; ++i) Tweens::Step(DT);
    // shown keeps its value after its tween was cleared. The comparison is exact, so skipped time
    // has to add up to the same float as stepped time.
    EXPECT_EQ(shown, reference);
    EXPECT_GE(shown, 1.0f);

    // A look that never changes still leaves the end (and its completion) to be stepped.
    Tweens::Clear();
    bool done = false;
    Tweens::Play(
        Tweens::Value(0, 1, 0.5f, [](float) {})->SetLook([](float) { return 0; }).OnComplete([&] { done = true; }));
    Tweens::Step(DT);
    // One of 30 steps has run and the last must run for the completion, which leaves 28.
    const int64_t quiet = Tweens::QuietSteps(DT, 1000);
    EXPECT_EQ(quiet, 28) << "steps 2 to 29 of 30";
    Tweens::SkipQuietSteps(DT, quiet);
    EXPECT_FALSE(done);
    Tweens::Step(DT);
    EXPECT_TRUE(done) << "the 30th step ends it";

    // Without a look nothing is quiet.
    Tweens::Clear();
    Tweens::Play(Tweens::Value(0, 1, 0.5f, [](float) {}));
    Tweens::Step(DT);
    EXPECT_EQ(Tweens::QuietSteps(DT, 1000), 0);
}
