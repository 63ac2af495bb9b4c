#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Engine;

// The window's frame loop. Game time follows real time in fixed steps; a frame is drawn when
// a step or the window changed what is seen (the frame painter skips the rest), and between
// passes the loop sleeps until the next input event or the next step that can change the
// screen: the next fixed step while something moves that cannot tell when it is next seen
// to change, else the step where that change or the next timed step comes, else nothing.
//
// One pass (events, the steps owed to the clock, the frame) is a call of its own, so a host
// that owns the main loop (a browser) can drive it and do the sleeping itself.
class WindowLoop {
public:
    // `untilTime`: the loop ends when game time reaches it. `afterStep` runs after every step
    // (screenshots at given times) and ends the loop by answering false.
    WindowLoop(Engine& e, std::optional<double> untilTime = {}, std::function<bool()> afterStep = {});
    // Draws the first frame at once: the window is not left black until a step falls due.
    void Start();
    // One pass; false once the loop is over (the window closed, the game quit, `untilTime`
    // reached or `afterStep` said stop).
    bool Pass();
    // How long to sleep after a pass, in milliseconds (-1: until an event).
    int SleepMs() const;
    // False when `afterStep` ended the loop.
    bool Completed() const { return completed; }

    // Runs until the loop is over, sleeping between passes; answers Completed().
    static bool Run(Engine& e, std::optional<double> untilTime, const std::function<bool()>& afterStep = {});

private:
    // The steps owed that nothing visible happens in are passed over at once.
    void SkipQuiet();
    bool Reached() const;

    Engine& engine;
    std::optional<double> untilTime;
    std::function<bool()> afterStep;
    std::chrono::steady_clock::time_point last;
    double pending = 0;  // real time owed to the game clock, in seconds
    bool completed = true;
};

}  // namespace engine
