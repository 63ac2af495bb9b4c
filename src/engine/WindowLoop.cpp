#include "engine/WindowLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioDevice.h"
#include "engine/Display.h"
#include "engine/Engine.h"

namespace engine {

namespace {
// After a stall (a debugger, a suspended laptop) the clock does not race to catch up.
constexpr double MAX_OWED = 1.0;
// The shortest pause the sound device may rest in: longer than it takes to close.
constexpr int REST_PAUSE_MS = 200;

int ToMs(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds * 1000.0))); }
}  // namespace

WindowLoop::WindowLoop(Engine& e, std::optional<double> until, std::function<bool()> after)
    : engine(e), untilTime(until), afterStep(std::move(after)) {}

void WindowLoop::Start() {
    engine.RenderFrame();
    last = std::chrono::steady_clock::now();
    // And the first step at once too: the scene's first frame is where its timed steps begin.
    pending = Engine::STEP;
}

bool WindowLoop::Reached() const { return untilTime && Engine::Time() + 1e-9 >= *untilTime; }

void WindowLoop::SkipQuiet() {
    // Whole steps, so every timing stays on the step grid; the last one owed always runs.
    const auto owed = static_cast<int64_t>(pending / Engine::STEP);
    if (owed <= 1) return;
    int64_t skip = owed - 1;
    if (const int64_t quiet = engine.QuietSteps(); quiet >= 0) skip = std::min(skip, quiet);
    if (untilTime) skip = std::min(skip, static_cast<int64_t>((*untilTime - Engine::Time()) / Engine::STEP) - 1);
    if (skip <= 0) return;
    engine.SkipQuietSteps(skip);
    pending -= static_cast<double>(skip) * Engine::STEP;
}

bool WindowLoop::Pass() {
    if (engine.QuitRequested() || !engine.GetDisplay().Pump(engine.GetInput(), engine)) return false;
    const auto now = std::chrono::steady_clock::now();
    pending += std::chrono::duration<double>(now - last).count();
    last = now;
    SkipQuiet();
    pending = std::min(pending, MAX_OWED);
    int stepped = 0;
    while (pending >= Engine::STEP && !engine.QuitRequested()) {
        engine.Step();
        pending -= Engine::STEP;
        ++stepped;
        if (afterStep && !afterStep()) {
            completed = false;
            return false;
        }
        if (Reached()) return false;
    }
    if (stepped > 0 || engine.FrameWanted()) engine.RenderFrame();
    // Closing the sound device waits for its buffers to drain, a tenth of a second or more, so it
    // rests only in a pause that hides the wait (between the waiting ring's steps, or for good),
    // never between two frames of something moving.
    const int sleepMs = SleepMs();
    if (sleepMs < 0 || sleepMs >= REST_PAUSE_MS) engine.Audio().RestIfQuiet();
    return !Reached() && !engine.QuitRequested();
}

int WindowLoop::SleepMs() const {
    // Asleep through the quiet steps, awake for the first step that must run.
    const int64_t quiet = engine.QuietSteps();
    double wait = quiet < 0 ? -1 : static_cast<double>(quiet + 1) * Engine::STEP - pending;
    if (untilTime) {
        const double left = *untilTime - Engine::Time() - pending;
        wait = wait < 0 ? left : std::min(wait, left);
    }
    return wait < 0 && !untilTime ? -1 : ToMs(wait);
}

bool WindowLoop::Run(Engine& e, std::optional<double> untilTime, const std::function<bool()>& afterStep) {
    WindowLoop loop(e, untilTime, afterStep);
    loop.Start();
    while (loop.Pass()) e.GetDisplay().WaitForEvent(loop.SleepMs());
    return loop.Completed();
}

}  // namespace engine
