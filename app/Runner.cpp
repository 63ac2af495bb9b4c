#include "Runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "AssetCheck.h"
#include "Boot.h"
#include "Report.h"
#include "cards/CardTheme.h"
#include "engine/AssetFolder.h"
#include "engine/BrowserImages.h"
#include "engine/BrowserLoop.h"
#include "engine/BrowserStorage.h"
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

int Runner::RunHeadless(engine::Engine& e, const Options& o, const std::function<void()>& afterStep) {
    auto shots = o.screenshots;
    std::sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.time < b.time; });
    double end = o.seconds.value_or(shots.empty() ? 0.0 : shots.back().time);
    if (!TakeDueShots(e, shots)) return Runner::SCREENSHOT_FAILED;
    while (!e.QuitRequested() && engine::Engine::Time() + 1e-9 < end) {
        e.Step();
        if (afterStep) afterStep();
        if (!TakeDueShots(e, shots)) return Runner::SCREENSHOT_FAILED;
    }
    return 0;
}

int Runner::RunWindow(engine::Engine& e, const Options& o, const std::function<void()>& afterStep) {
    auto shots = o.screenshots;
    bool shotsTaken = engine::WindowLoop::Run(e, o.seconds, [&] {
        if (afterStep) afterStep();
        return TakeDueShots(e, shots);
    });
    return shotsTaken ? 0 : SCREENSHOT_FAILED;
}

namespace {

// Everything one run holds, kept on the heap: in the browser the loop goes on after Main has
// returned.
struct Run {
    Options options;
    std::unique_ptr<engine::Engine> engine;
    std::vector<Options::Shot> shots;
    Report report{false};
    int brokenCode = 0;  // the start-up found a broken asset and only shows what it is
};

// In the browser the page reports each committed save only once it is kept in the browser's
// storage; the desktop's file holds it when the commit returns.
void KeepEachSave(Run& run) {
    // A store in memory keeps nothing, and copying the page's data folder out then would put
    // back the file as it was at start over what another tab has saved since.
    if (run.engine->PrefsReport().outcome == engine::PrefsOpenOutcome::InMemory) return;
    engine::PrefsStore& prefs = run.engine->Prefs();
    // A kill during the commit (SQLite syncs it to the disk) may leave the new state or the old:
    // a watching script hears of the save before it begins, and again once it is kept.
    prefs.CommittingHook() = [&run, &prefs] {
        if (const std::string line = run.report.SavingLine(prefs); !line.empty()) Report::Print(line);
    };
    prefs.CommittedHook() = [&run, &prefs] {
        std::string line = run.report.SavedLine(prefs);
        engine::BrowserStorage::Persist([line](bool kept) {
            if (kept && !line.empty()) Report::Print(line);
        });
    };
}

int Finish(Run& run, int code) {
    run.engine.reset();
    engine::WallClock::UseSystem();
    return run.brokenCode ? run.brokenCode : code;
}

#ifdef __EMSCRIPTEN__
// A seeded headless hour is several hundred thousand steps: the browser gets its frame back
// after each few thousand.
constexpr int HEADLESS_STEPS_PER_FRAME = 4000;
constexpr uint64_t ART_WAIT_MS = 2000;

int RunInBrowser(std::shared_ptr<Run> run) {
    engine::Engine& e = *run->engine;
    const Options& o = run->options;
    auto code = std::make_shared<int>(0);
    std::function<bool()> pass;
    if (o.headless) {
        std::sort(run->shots.begin(), run->shots.end(), [](auto& a, auto& b) { return a.time < b.time; });
        double end = o.seconds.value_or(run->shots.empty() ? 0.0 : run->shots.back().time);
        pass = [run, code, end] {
            engine::Engine& e = *run->engine;
            for (int i = 0; i < HEADLESS_STEPS_PER_FRAME; ++i) {
                if (!TakeDueShots(e, run->shots)) {
                    *code = Runner::SCREENSHOT_FAILED;
                    return false;
                }
                if (e.QuitRequested() || engine::Engine::Time() + 1e-9 >= end) return false;
                e.Step();
                run->report.AfterStep(e);
            }
            return true;
        };
    } else {
        auto loop = std::make_shared<engine::WindowLoop>(e, run->options.seconds, [run] {
            run->report.AfterStep(*run->engine);
            return TakeDueShots(*run->engine, run->shots);
        });
        // The first frame, where the game's clock starts, waits for the pictures the page is
        // still decoding (a while at most), so that it does not decode them again itself.
        const uint64_t startedAt = SDL_GetTicks64();
        auto started = std::make_shared<bool>(false);
        pass = [loop, code, started, startedAt] {
            if (!*started) {
                if (engine::BrowserImages::Decoding() && SDL_GetTicks64() - startedAt < ART_WAIT_MS) return true;
                loop->Start();
                *started = true;
                return true;
            }
            if (loop->Pass()) return true;
            if (!loop->Completed()) *code = Runner::SCREENSHOT_FAILED;
            return false;
        };
    }
    engine::BrowserLoop::Run(std::move(pass), [run, code] {
        int result = Finish(*run, *code);
        SDL_Quit();
        // The page is told the run has ended only once every save of it is kept.
        engine::BrowserStorage::Persist([result](bool) { emscripten_force_exit(result); });
    });
    return Runner::STILL_RUNNING;
}
#endif

int Drive(std::shared_ptr<Run> run) {
#ifdef __EMSCRIPTEN__
    return RunInBrowser(std::move(run));
#else
    engine::Engine& e = *run->engine;
    Options o = run->options;
    o.screenshots = run->shots;
    int code = 0;
    if (o.headless) {
        code = Runner::RunHeadless(e, o, [&] { run->report.AfterStep(e); });
    } else {
        code = Runner::RunWindow(e, o, [&] { run->report.AfterStep(e); });
    }
    return Finish(*run, code);
#endif
}

}  // namespace

int Runner::Main(const Options& options) {
    auto run = std::make_shared<Run>();
    run->options = options;
    const Options& o = run->options;
#ifdef __EMSCRIPTEN__
    // The page keeps the store's folder in its own storage, loaded before the program starts.
    if (run->options.dataDir.empty()) run->options.dataDir = engine::BrowserStorage::DATA_DIR;
#endif
    run->shots = o.screenshots;
    run->report = Report(o.report);
    engine::EngineOptions eo;
    eo.seed = o.seed;
    eo.dataDir = o.dataDir;
    eo.language = o.lang;
    eo.headless = o.headless;
    eo.soundAfterFirstFrame = true;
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
    run->engine = std::make_unique<engine::Engine>(std::move(eo));
    engine::Engine& e = *run->engine;
    if (shownWindow) shownWindow->SetIcon(e.GetResources(), "dade_icon");
    run->report.Loaded(e.Prefs());
    KeepEachSave(*run);
    if (o.seed && o.headless) {
        // A seeded headless run replays the same way: the wall clock starts at a fixed moment too.
        engine::WallClock::UseVirtual(1767225600.0 /* 2026-01-01 00:00 UTC */, 7 * 60,
                                      [] { return engine::Engine::Time(); });
    }
    const std::string broken = AssetCheck::FirstProblem(Boot::SceneLayouts(), CardTheme::THEME_FILE);
    if (!broken.empty()) {
        std::fprintf(stderr, "dade: cannot start: %s\n", broken.c_str());
        run->brokenCode = ASSET_BROKEN;
        if (o.headless) return Finish(*run, 0);
        AssetCheck::Show(e, broken);
        return Drive(std::move(run));
    }
    Boot::Start(e, o);
    return Drive(std::move(run));
}
