/*
 * Turns the command line into options, answers a bad option, help or version itself, and otherwise
 * hands over to Runner::Main, whose result becomes the exit code.
 */
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    Options o = Options::Parse(args, error);
    if (!error.empty()) {
        std::fprintf(stderr, "dade: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(Options::Usage(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("dade %s\n", DADE_VERSION);
        return 0;
    }
    int code = Runner::Main(o);
    // Returns before SDL_Quit, because the browser is still running the game on SDL.
    if (code == Runner::STILL_RUNNING) return 0;
    SDL_Quit();
    return code;
}
