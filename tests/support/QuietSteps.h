#pragma once
// What the window shows when it sleeps through the steps the engine calls quiet, sampled, for
// tests that hold such a run to the same run stepped through every step.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FramePainter.h"

namespace quiet {

// The frame as the window would draw it, whole, hashed (FNV-1a over its pixels).
inline uint64_t Picture(engine::Engine& e, engine::DrawList& list, engine::FramePainter& painter) {
    engine::Display& d = e.GetDisplay();
    SDL_Renderer* r = d.Renderer();
    e.RecordFrame(list);
    painter.Paint(r, list, engine::FramePainter::Mode::Everything, SDL_Color{5, 24, 15, 255});
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
        SDL_CreateRGBSurfaceWithFormat(0, d.PixelWidth(), d.PixelHeight(), 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!painter.ReadPixels(r, s.get())) return 0;
    uint64_t hash = 1469598103934665603ull;
    const auto* bytes = static_cast<const unsigned char*>(s->pixels);
    for (int i = 0; i < s->pitch * s->h; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

struct Samples {
    std::vector<uint64_t> pictures;  // one every `sample` steps
    int64_t skipped = 0;             // steps slept through
};

// The picture every `sample` steps from now until `last` steps on. Stepped: every step runs.
// Jumped, as the window does: asleep through the quiet steps, awake for the next one, which it
// runs and draws; until then the screen shows the frame drawn before. `step` runs one step.
inline Samples Play(engine::Engine& e, int last, int sample, bool jump, const std::function<void()>& step,
                    const std::function<uint64_t()>& picture) {
    const int64_t start = e.StepCount();
    auto at = [&] { return static_cast<int>(e.StepCount() - start); };
    Samples run;
    if (!jump) {
        for (int target = 0; target <= last; target += sample) {
            while (at() < target) step();
            run.pictures.push_back(picture());
        }
        return run;
    }
    uint64_t screen = picture();
    int target = 0;
    while (target <= last) {
        const int64_t quiet = e.QuietSteps();
        const int wake = at() + static_cast<int>(quiet < 0 ? last : quiet) + 1;
        for (; target < wake && target <= last; target += sample) run.pictures.push_back(screen);
        if (quiet > 0) {
            e.SkipQuietSteps(quiet);
            run.skipped += quiet;
        }
        step();
        screen = picture();
    }
    return run;
}

}  // namespace quiet
