/*
 * Pins down the scheduler's timing by counting steps of a sixtieth of a second. The SchedulerTest
 * fixture plays the engine's part: StepTo hands the static Scheduler its clock one step at a time,
 * and callbacks made by Note write their name and step into fired, which the tests compare with
 * the expected order. Table and seat serve only as owners to schedule and cancel by. The last test
 * runs a real engine instead, because it asks how many steps stay quiet after a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scheduler.h"

#include "EngineFixture.h"

using namespace engine;

namespace {

constexpr double STEP = 1.0 / 60.0;

// The engine's clock: step k ends at k/60 s.
class SchedulerTest : public ::testing::Test {
protected:
    // The scheduler is static, so steps left by another test would still fire. Clearing afterwards
    // matters too, since callbacks hold pointers into the fixture.
    void SetUp() override { Scheduler::Clear(); }
    void TearDown() override { Scheduler::Clear(); }

    // Moves the clock up to target and does nothing if it is already there. The step number goes
    // up before the call, so callbacks see the step they run in, and the time is multiplied out
    // afresh so that rounding does not pile up.
    void StepTo(int target) {
        while (step < target) {
            ++step;
            Scheduler::Step(step * STEP);
        }
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { fired.push_back(what + "@" + std::to_string(step)); };
    }

    int step = 0;
    Component table, seat;
    std::vector<std::string> fired;
};

struct WaitCase {
    const char* name;
    int startStep;  // when the wait is added
    double seconds;
    // Counted from the start of the case, not from startStep: 59 s added at step 60 is due at 60 +
    // 3540 = 3600.
    int dueStep;
};

TEST_F(SchedulerTest, AWaitFiresInTheFirstStepAtOrAfterItsDueTime) {
    // A due time between steps rounds up: 0.11 s is 6.6 steps, so it fires in step 7. A zero or
    // negative wait still takes one step.
    const WaitCase cases[] = {
        {"0 s: next step", 0, 0, 1},    {"one step", 0, STEP, 1},         {"0.1 s", 0, 0.1, 6},
        {"0.5 s", 0, 0.5, 30},          {"turn timer 30 s", 0, 30, 1800}, {"clock 59 s added at 1 s", 60, 59, 3600},
        {"0 s added later", 77, 0, 78}, {"between steps", 0, 0.11, 7},    {"negative is now", 10, -3, 11},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This has to put the scheduler's clock back to 0 as well, because a case with startStep 0
        // adds its wait before any Step call.
        Scheduler::Clear();
        step = 0;
        fired.clear();
        StepTo(c.startStep);
        Scheduler::After(&table, "wait", c.seconds, Note("wait"));
        StepTo(c.dueStep - 1);
        EXPECT_TRUE(fired.empty()) << "not yet";
        EXPECT_TRUE(Scheduler::IsScheduled(&table, "wait"));
        StepTo(c.dueStep);
        EXPECT_EQ(fired.size(), 1u) << "done";
        EXPECT_FALSE(Scheduler::IsScheduled(&table, "wait"));
        EXPECT_EQ(Scheduler::Count(), 0u);
    }
}

TEST_F(SchedulerTest, AZeroWaitAddedInsideACallbackRunsNextStepNotThisOne) {
    Scheduler::After(&table, "first", 0.1, [this] {
        Note("first")();
        Scheduler::After(&table, "zero", 0, [this] {
            Note("zero")();
            Scheduler::After(&table, "again", 0, Note("again"));
        });
    });
    StepTo(6);
    EXPECT_EQ(fired, (std::vector<std::string>{"first@6"}));
    StepTo(8);
    EXPECT_EQ(fired, (std::vector<std::string>{"first@6", "zero@7", "again@8"}));
}

TEST_F(SchedulerTest, StepsFireByDueTimeThenByInsertion) {
    Scheduler::After(&table, "late", 0.5, Note("late"));
    Scheduler::After(&seat, "a", 0.2, Note("a"));
    // Added between a and b to test the tie at step 12. Its second call is due at 0.5 s together
    // with late, which was added first and so goes first.
    Scheduler::Repeat(nullptr, "tick", 0.2, 0.3, Note("tick"));
    Scheduler::After(&table, "b", 0.2, Note("b"));
    Scheduler::After(&table, "early", 0.1, Note("early"));
    StepTo(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"early@6", "a@12", "tick@12", "b@12", "late@30", "tick@30"}));
}

TEST_F(SchedulerTest, CancellingFromInsideACallback) {
    int ticks = 0;
    // A repeat that cancels itself on its third call.
    Scheduler::Repeat(&seat, "think", 0.1, 0.1, [&] {
        if (++ticks == 3) Scheduler::Cancel(&seat, "think");
    });
    // Due in the same step as "killer", but after it: cancelled before it can run.
    Scheduler::After(&table, "killer", 0.5, [this] {
        Note("killer")();
        Scheduler::Cancel(&table, "victim");
        Scheduler::CancelAll(&seat);
    });
    Scheduler::After(&table, "victim", 0.5, Note("victim"));
    Scheduler::After(&table, "victim", 0.7, Note("victim"));  // same name: Cancel takes every one
    Scheduler::After(&seat, "later", 2, Note("later"));
    // A repeat that cancels its whole owner, itself included.
    Scheduler::Repeat(&table, "clock", 0.2, 0.2, [this] {
        Note("clock")();
        // Calls come at steps 12, 24 and 36; the third cancels the repeat that is running, which
        // must not be queued again.
        if (step >= 36) Scheduler::CancelAll(&table);
    });
    StepTo(200);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fired, (std::vector<std::string>{"clock@12", "clock@24", "killer@30", "clock@36"}));
    EXPECT_EQ(Scheduler::Count(), 0u);
    // A negative answer means nothing is waiting.
    EXPECT_LT(Scheduler::NextDueIn(), 0);
}

TEST_F(SchedulerTest, ARunningStepIsNoLongerScheduledAndMayRestartItself) {
    int runs = 0;
    // Captures itself by reference, so it must stay alive until the last step has run. The calls
    // come at steps 60, 120, 180, 240 and 300.
    std::function<void()> again = [&] {
        EXPECT_FALSE(Scheduler::IsScheduled(&table, "count"));
        if (++runs < 5) Scheduler::Restart(&table, "count", 1, again);
    };
    Scheduler::After(&table, "count", 1, again);
    Scheduler::After(&table, "other", 3.5, Note("other"));
    StepTo(60);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Scheduler::IsScheduled(&table, "other")) << "Restart cancels the owner's other steps";
    StepTo(299);
    EXPECT_EQ(runs, 4);
    StepTo(300);
    EXPECT_EQ(runs, 5);
    EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, RepeatWaitsItsFirstDelayThenKeepsItsRateWithoutDrift) {
    // First after 0.2 s (step 12), then every 0.1 s (6 steps): the prompting of the bettors.
    std::vector<int> at;
    at.reserve(10000);
    Scheduler::Repeat(&table, "UserAutoBet", 0.2, 0.1, [&] { at.push_back(step); });
    StepTo(11);
    EXPECT_TRUE(at.empty()) << "not yet";
    StepTo(12);
    EXPECT_EQ(at.size(), 1u);
    StepTo(17);
    EXPECT_EQ(at.size(), 1u);
    while (at.size() < 10000) StepTo(step + 1);
    // The last of the 10000 calls is due at step 12 + 6 * 9999 = 60006, far enough for an error
    // added at each repeat to show as a wrong step.
    for (size_t i = 0; i < at.size(); ++i) ASSERT_EQ(at[i], 12 + 6 * static_cast<int>(i)) << "repeat " << i;
    EXPECT_NEAR(Scheduler::NextDueIn(), 0.1, 1e-9);
}

TEST_F(SchedulerTest, CancelAllLeavesOtherOwnersAndGlobalSteps) {
    Scheduler::After(&table, "a", 1, Note("a"));
    Scheduler::Repeat(&table, "b", 1, 1, Note("b"));
    Scheduler::After(&seat, "c", 1, Note("c"));
    Scheduler::After(nullptr, "d", 1, Note("d"));
    EXPECT_EQ(Scheduler::Count(), 4u);
    EXPECT_TRUE(Scheduler::HasAny(&table));
    Scheduler::CancelAll(&table);
    EXPECT_FALSE(Scheduler::HasAny(&table));
    EXPECT_FALSE(Scheduler::IsScheduled(&table, "b"));
    EXPECT_TRUE(Scheduler::HasAny(nullptr));
    EXPECT_EQ(Scheduler::Count(), 2u);
    EXPECT_NEAR(Scheduler::NextDueIn(), 1, 1e-12);
    StepTo(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"c@60", "d@60"}));
}

TEST_F(SchedulerTest, RestartingATimerOverAndOverKeepsOnlyTheLast) {
    // A turn timer restarted on every play: only the last one may fire.
    for (int i = 0; i < 5000; ++i) Scheduler::Restart(&seat, "timer", 30 + i * 0.001, Note("timer"));
    EXPECT_EQ(Scheduler::Count(), 1u);
    StepTo(60 * 35);
    EXPECT_EQ(fired, (std::vector<std::string>{"timer@2100"}));
}

TEST_F(SchedulerTest, ClearDropsEverythingEvenFromACallback) {
    Scheduler::After(&table, "clear", 0.1, [] { Scheduler::Clear(); });
    // Due in the same step as the clearing call but behind it, so the drop must take effect in the
    // middle of a step.
    Scheduler::After(&table, "after", 0.1, Note("after"));
    StepTo(10);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(Scheduler::Count(), 0u);
}

// The window steps through the tenth of a second after a call whose change the objects'
// updates may take up; after a call that only decides, it may sleep until the next one is due.
TEST_F(EngineTest, OnlyASeenCallKeepsTheStepsAfterItAwake) {
    engine::Component owner;
    struct Case {
        Scheduler::Effect effect;
        int64_t quietAfterCall;
    };
    // Every half second; a call runs in step 30, and the next is due in step 60.
    for (const Case& c : {Case{Scheduler::Effect::Seen, 0}, Case{Scheduler::Effect::Unseen, 29}}) {
        const int64_t start = engine->StepCount();
        Scheduler::Repeat(
            &owner, "tick", 0.5, 0.5, [] {}, c.effect);
        while (engine->StepCount() - start < 30) engine->Step();
        // The next call is due in step 60, so an unseen call in step 30 leaves steps 31 to 59
        // quiet, 29 of them.
        EXPECT_EQ(engine->QuietSteps(), c.quietAfterCall);
        if (c.effect == Scheduler::Effect::Seen) {
            for (int i = 0; i < 6; ++i) engine->Step();  // the tenth after it
            // Now at step 36, with steps 37 to 59 left before the next call, 23 of them.
            EXPECT_EQ(engine->QuietSteps(), 23);
        }
        Scheduler::Cancel(&owner, "tick");
        for (int i = 0; i < 6; ++i) engine->Step();
    }
}

}  // namespace
