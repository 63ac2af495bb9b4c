#pragma once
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
    // How long to sleep, in milliseconds (-1: until an event), when `pending` seconds of real
    // time are already owed to the clock.
    static int SleepMs(const Engine& e, double pending, std::optional<double> untilTime);
};

}  // namespace engine
