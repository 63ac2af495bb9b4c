#pragma once
#include <functional>

#include "Options.h"

// Runs the program as the command line asks; returns the exit code.
namespace engine {
class Engine;
}

class Runner {
public:
    // Exit codes beside 0 (done), 1 (no display, or no assets at all) and 2 (a bad option).
    static constexpr int ASSET_BROKEN = 3;       // a required asset is missing or unusable
    static constexpr int SCREENSHOT_FAILED = 4;  // a screenshot asked for could not be written
    // The browser goes on running the game after Main has returned (and ends it itself).
    static constexpr int STILL_RUNNING = -1;

    static int Main(const Options& options);
    // The loops, for tools that set the engine up themselves; `afterStep` runs after each step.
    static int RunHeadless(engine::Engine& e, const Options& o, const std::function<void()>& afterStep = {});
    static int RunWindow(engine::Engine& e, const Options& o, const std::function<void()>& afterStep = {});
};
