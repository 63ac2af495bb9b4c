#pragma once
#include "Options.h"

// Runs the program as the command line asks; returns the exit code.
namespace engine {
class Engine;
}

class Runner {
public:
    static int Main(const Options& options);
    // The loops, for tools that set the engine up themselves.
    static int RunHeadless(engine::Engine& e, const Options& o);
    static int RunWindow(engine::Engine& e, const Options& o);
};
