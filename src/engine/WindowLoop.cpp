#include "engine/WindowLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// After a stall (a debugger, a suspended laptop) the clock does not race to catch up.
constexpr double MAX_OWED = 1.0;

int ToMs(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds * 1000.0))); }
}  // namespace

int WindowLoop::SleepMs(const Engine& e, double pending, std::optional<double> untilTime) {
    double wait = -1;
    if (e.Busy()) {
        wait = Engine::STEP - pending;
    } else {
        double due = Scheduler::NextDueIn();
        if (due >= 0) wait = due - pending;
    }
    if (untilTime) {
        double left = *untilTime - Engine::Time() - pending;
        wait = wait < 0 ? left : std::min(wait, left);
    }
    return wait < 0 && !untilTime ? -1 : ToMs(wait);
}

WindowLoop::State WindowLoop::Begin(Engine& e) {
    // The first frame at once: the window is not left black until a step falls due.
    e.RenderFrame();
    // And the first step too: the scene's first frame is where its timed steps begin.
    return State{std::chrono::steady_clock::now(), Engine::STEP};
}

WindowLoop::Outcome WindowLoop::Pass(Engine& e, State& state, std::optional<double> untilTime,
                                     const std::function<bool()>& afterStep) {
    if (e.QuitRequested() || !e.GetDisplay().Pump(e.GetInput(), e)) return Outcome::Done;
    double& pending = state.pending;
    auto now = std::chrono::steady_clock::now();
    pending += std::chrono::duration<double>(now - state.last).count();
    state.last = now;
    if (!e.Busy()) {
        // The loop slept through steps in which nothing moved and nothing fell due: they
        // would change nothing, so the clock jumps over them and only the last one runs.
        auto owed = static_cast<int64_t>(pending / Engine::STEP);
        int64_t skip = owed - 1;
        double due = Scheduler::NextDueIn();
        if (due >= 0) skip = std::min(skip, static_cast<int64_t>(due / Engine::STEP) - 1);
        if (untilTime) skip = std::min(skip, static_cast<int64_t>((*untilTime - Engine::Time()) / Engine::STEP) - 1);
        if (skip > 0) {
            e.SkipIdleSteps(skip);
            pending -= skip * Engine::STEP;
        }
    }
    pending = std::min(pending, MAX_OWED);
    int stepped = 0;
    while (pending >= Engine::STEP && !e.QuitRequested()) {
        e.Step();
        pending -= Engine::STEP;
        ++stepped;
        if (afterStep && !afterStep()) return Outcome::Stopped;
        if (untilTime && Engine::Time() + 1e-9 >= *untilTime) return Outcome::Done;
    }
    if (stepped > 0 || e.FrameWanted()) e.RenderFrame();
    if (e.QuitRequested() || (untilTime && Engine::Time() + 1e-9 >= *untilTime)) return Outcome::Done;
    return Outcome::Again;
}

bool WindowLoop::Run(Engine& e, std::optional<double> untilTime, const std::function<bool()>& afterStep) {
    State state = Begin(e);
    while (true) {
        Outcome outcome = Pass(e, state, untilTime, afterStep);
        if (outcome != Outcome::Again) return outcome == Outcome::Done;
        e.GetDisplay().WaitForEvent(SleepMs(e, state.pending, untilTime));
    }
}

}  // namespace engine
