#pragma once
#include "Options.h"

// Runs the program as the command line asks; returns the exit code.
class Runner {
public:
    static int Main(const Options& options);
};
