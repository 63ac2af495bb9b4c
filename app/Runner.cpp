#include "Runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "Boot.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/WindowDisplay.h"
#include "engine/WindowLoop.h"

namespace {

void TakeDueShots(engine::Engine& e, std::vector<Options::Shot>& shots) {
    for (auto it = shots.begin(); it != shots.end();) {
        if (engine::Engine::Time() + 1e-9 >= it->time) {
            e.Screenshot(it->file);
            it = shots.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

int Runner::RunHeadless(engine::Engine& e, const Options& o) {
    auto shots = o.screenshots;
    std::sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.time < b.time; });
    double end = o.seconds.value_or(shots.empty() ? 0.0 : shots.back().time);
    TakeDueShots(e, shots);
    while (!e.QuitRequested() && engine::Engine::Time() + 1e-9 < end) {
        e.Step();
        TakeDueShots(e, shots);
    }
    return 0;
}

int Runner::RunWindow(engine::Engine& e, const Options& o) {
    auto shots = o.screenshots;
    engine::WindowLoop::Run(e, o.seconds, [&] { TakeDueShots(e, shots); });
    return 0;
}

int Runner::Main(const Options& o) {
    engine::EngineOptions eo;
    eo.seed = o.seed;
    eo.dataDir = o.dataDir;
    eo.language = o.lang;
    eo.headless = o.headless;
    if (!o.headless) {
        auto window = engine::WindowDisplay::Open(1280, 720, "Dade");
        if (!window) {
            std::fprintf(stderr,
                         "dade: no display could be opened (%s). Run with --headless, or under xvfb-run.\n",
                         SDL_GetError());
            return 1;
        }
        eo.display = std::move(window);
    }
    engine::Engine e(std::move(eo));
    if (o.seed && o.headless) {
        // A seeded headless run replays the same way: the wall clock starts at a fixed moment too.
        engine::WallClock::UseVirtual(1767225600.0 /* 2026-01-01 00:00 UTC */, 7 * 60, [] { return engine::Engine::Time(); });
    }
    Boot::Start(e, o);
    int code = o.headless ? RunHeadless(e, o) : RunWindow(e, o);
    engine::WallClock::UseSystem();
    return code;
}
