#pragma once
#include <chrono>
#include <functional>
#include <optional>

namespace engine {

class Engine;

// The window's frame loop. Game time follows real time in fixed steps; a frame is drawn when
// a step or the window changed what is seen (the frame painter skips the rest), and between
// passes the loop sleeps until the next input event or the next step that can change the
// screen: the next fixed step while something moves, else the next timed step, else nothing.
class WindowLoop {
public:
    // Runs until the window closes, the game quits or game time reaches `untilTime`;
    // `afterStep` runs after every step (screenshots at given times) and stops the loop by
    // answering false, which Run then answers too.
    static bool Run(Engine& e, std::optional<double> untilTime, const std::function<bool()>& afterStep = {});

    // The loop one pass at a time, for a host that calls back once per frame (the browser)
    // instead of sleeping: Begin draws the first frame, each Pass takes the events, runs the
    // steps real time owes and draws what changed.
    struct State {
        std::chrono::steady_clock::time_point last;
        double pending = 0;  // real time not yet stepped, in seconds
    };
    enum class Outcome { Again, Done, Stopped };  // Stopped: `afterStep` answered false
    static State Begin(Engine& e);
    static Outcome Pass(Engine& e, State& state, std::optional<double> untilTime,
                        const std::function<bool()>& afterStep = {});
    // How long to sleep, in milliseconds (-1: until an event), when `pending` seconds of real
    // time are already owed to the clock.
    static int SleepMs(const Engine& e, double pending, std::optional<double> untilTime);
};

}  // namespace engine
