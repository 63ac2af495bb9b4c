// During a betting round the window sleeps through the steps in which nothing it shows would
// change (the ring between two steps of its outline, the tenths in which the bettors only make
// up their minds), and jumps the clock over them. Played once a step at a time and once jumping
// every step the engine calls quiet, a round must show the same pixels at the same times and
// leave every seat with the same gold.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "betting/GameBetting.h"
#include "betting/PlayerBetting.h"
#include "core/SceneBase.h"
#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FramePainter.h"
#include "support/Harness.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr int SAMPLE = 12;                                                // steps between two pictures
constexpr int ROUND_STEPS = static_cast<int>(35 / engine::Engine::STEP);  // the bowl, the bets, the open

struct RoundSeen {
    std::vector<uint64_t> pictures;
    std::vector<int64_t> gold;  // each seat's, at the end
    int64_t skipped = 0;
};

uint64_t Picture(engine::Engine& e, engine::DrawList& list, engine::FramePainter& painter) {
    engine::Display& d = e.GetDisplay();
    SDL_Renderer* r = d.Renderer();
    e.RecordFrame(list);
    painter.Paint(r, list, engine::FramePainter::Mode::Everything, SDL_Color{5, 24, 15, 255});
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, d.PixelWidth(), d.PixelHeight(), 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_TRUE(painter.ReadPixels(r, s.get()));
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    const auto* bytes = static_cast<const unsigned char*>(s->pixels);
    for (int i = 0; i < s->pitch * s->h; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

RoundSeen PlayRound(const std::string& scene, bool jumpQuietSteps) {
    Harness::Config c;
    c.scene = scene;
    c.seed = 3;
    c.width = 854;  // the same pieces, fewer pixels to hash
    c.height = 480;
    Harness h(c);
    EXPECT_TRUE(h.AdvanceUntil([] { return dynamic_cast<GameBetting*>(SceneBase::Instance) != nullptr; }, 30));
    auto* table = dynamic_cast<GameBetting*>(SceneBase::Instance);
    if (!table) return {};
    engine::Engine& e = h.Engine();
    engine::DrawList list;
    engine::FramePainter painter;
    const int64_t start = e.StepCount();
    auto at = [&] { return static_cast<int>(e.StepCount() - start); };
    RoundSeen run;
    if (!jumpQuietSteps) {
        for (int target = 0; target <= ROUND_STEPS; target += SAMPLE) {
            while (at() < target) e.Step();
            run.pictures.push_back(Picture(e, list, painter));
        }
    } else {
        // As the window does: asleep through the quiet steps, awake for the next one, which it
        // runs and draws. Until then the screen shows the frame drawn before.
        uint64_t screen = Picture(e, list, painter);
        int target = 0;
        while (target <= ROUND_STEPS) {
            const int64_t quiet = e.QuietSteps();
            const int wake = at() + static_cast<int>(quiet < 0 ? ROUND_STEPS : quiet) + 1;
            for (; target < wake && target <= ROUND_STEPS; target += SAMPLE) run.pictures.push_back(screen);
            if (quiet > 0) {
                e.SkipQuietSteps(quiet);
                run.skipped += quiet;
            }
            e.Step();
            screen = Picture(e, list, painter);
        }
    }
    for (size_t i = 0; PlayerBetting* seat = table->Seat(i); ++i) run.gold.push_back(seat->Gold());
    return run;
}

TEST(BettingQuietSteps, JumpingTheQuietStepsShowsTheSameRoundAtTheSameTimes) {
    for (const char* scene : {"DiskShakeScene", "DiscShock"}) {
        SCOPED_TRACE(scene);
        const RoundSeen stepped = PlayRound(scene, false);
        const RoundSeen jumped = PlayRound(scene, true);
        ASSERT_EQ(stepped.pictures.size(), jumped.pictures.size());
        for (size_t i = 0; i < stepped.pictures.size(); ++i)
            ASSERT_EQ(stepped.pictures[i], jumped.pictures[i])
                << "the frames differ " << static_cast<double>(i * SAMPLE) * engine::Engine::STEP << " s in";
        EXPECT_EQ(stepped.gold, jumped.gold);
        EXPECT_GT(stepped.gold.size(), 1u);
        // A good share of the round was slept through, though chips fly all the while.
        EXPECT_GT(jumped.skipped, ROUND_STEPS / 5);
        EXPECT_EQ(stepped.skipped, 0);
    }
}

}  // namespace
