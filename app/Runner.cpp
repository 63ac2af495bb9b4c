#include "Runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "AssetCheck.h"
#include "Boot.h"
#include "cards/CardTheme.h"
#include "engine/AssetFolder.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/WindowDisplay.h"
#include "engine/WindowLoop.h"

namespace {

// False when a picture could not be written (the engine has said why): the run that was asked
// for cannot be delivered, so it ends with a failure code rather than pretending.
bool TakeDueShots(engine::Engine& e, std::vector<Options::Shot>& shots) {
    for (auto it = shots.begin(); it != shots.end();) {
        if (engine::Engine::Time() + 1e-9 >= it->time) {
            if (!e.Screenshot(it->file)) return false;
            it = shots.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

// The desktop matches a window to its menu entry (and so its icon) by this class.
void NameTheWindowForTheDesktop() {
    setenv("SDL_VIDEO_X11_WMCLASS", DADE_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", DADE_APP_ID, 0);
}

}  // namespace

int Runner::RunHeadless(engine::Engine& e, const Options& o) {
    auto shots = o.screenshots;
    std::sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.time < b.time; });
    double end = o.seconds.value_or(shots.empty() ? 0.0 : shots.back().time);
    if (!TakeDueShots(e, shots)) return Runner::SCREENSHOT_FAILED;
    while (!e.QuitRequested() && engine::Engine::Time() + 1e-9 < end) {
        e.Step();
        if (!TakeDueShots(e, shots)) return Runner::SCREENSHOT_FAILED;
    }
    return 0;
}

int Runner::RunWindow(engine::Engine& e, const Options& o) {
    auto shots = o.screenshots;
    bool shotsTaken = engine::WindowLoop::Run(e, o.seconds, [&] { return TakeDueShots(e, shots); });
    return shotsTaken ? 0 : SCREENSHOT_FAILED;
}

int Runner::Main(const Options& o) {
    engine::EngineOptions eo;
    eo.seed = o.seed;
    eo.dataDir = o.dataDir;
    eo.language = o.lang;
    eo.headless = o.headless;
    engine::AssetFolder::Search assets =
        engine::AssetFolder::Find(engine::AssetFolder::PlacesForThisProgram("dade"), "texts/cod_strings.json");
    if (assets.found.empty()) {
        std::fprintf(stderr,
                     "dade: no game assets found (looked in %s); set DADE_ASSET_DIR to the folder that holds "
                     "texts/cod_strings.json\n",
                     assets.Tried().c_str());
        return 1;
    }
    eo.assetDir = assets.found;
    engine::WindowDisplay* shownWindow = nullptr;
    if (!o.headless) {
        NameTheWindowForTheDesktop();
        auto window = engine::WindowDisplay::Open(1280, 720, "Dade");
        if (!window) {
            std::fprintf(stderr, "dade: no display could be opened (%s). Run with --headless, or under xvfb-run.\n",
                         SDL_GetError());
            return 1;
        }
        shownWindow = window.get();
        eo.display = std::move(window);
    }
    engine::Engine e(std::move(eo));
    if (shownWindow) shownWindow->SetIcon(e.GetResources(), "dade_icon");
    if (o.seed && o.headless) {
        // A seeded headless run replays the same way: the wall clock starts at a fixed moment too.
        engine::WallClock::UseVirtual(1767225600.0 /* 2026-01-01 00:00 UTC */, 7 * 60,
                                      [] { return engine::Engine::Time(); });
    }
    const std::string broken = AssetCheck::FirstProblem(Boot::SceneLayouts(), CardTheme::THEME_FILE);
    if (!broken.empty()) {
        std::fprintf(stderr, "dade: cannot start: %s\n", broken.c_str());
        if (!o.headless) {
            AssetCheck::Show(e, broken);
            RunWindow(e, o);
        }
        engine::WallClock::UseSystem();
        return ASSET_BROKEN;
    }
    Boot::Start(e, o);
    int code = o.headless ? RunHeadless(e, o) : RunWindow(e, o);
    engine::WallClock::UseSystem();
    return code;
}
