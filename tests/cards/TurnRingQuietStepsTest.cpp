// The window sleeps through the steps of the player's turn in which the ring and its seconds
// would look the same, and jumps the clock over them. Played once a step at a time and once
// jumping every step the engine calls quiet, the turn must show the same pixels at the same
// times and end at the same step.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/FramePainter.h"

#include "TableFixture.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class TurnRingQuietSteps : public TableFixture {
protected:
    // Every SAMPLE steps from the start of the turn, until past its end.
    static constexpr int SAMPLE = 6;
    static constexpr int TURN_STEPS = static_cast<int>(PlayerSourthCard::TURN_SECONDS / STEP + 0.5);

    struct Run {
        std::vector<uint64_t> pictures;  // a hash of the frame at each sample
        int turnEndStep = -1;            // steps from the start of the turn to its end
        int64_t skipped = 0;
    };

    // Boots the table, waits for the player's turn and plays it out without a move.
    Run PlayTurn(bool jumpQuietSteps) {
        width = 854;  // the same pieces, fewer pixels to hash
        height = 480;
        Open();
        Deal({"3s 5d 9c", "", "", ""});
        EXPECT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 30), 0);
        engine::Engine& e = h->Engine();
        const int64_t start = e.StepCount();
        painter = std::make_unique<engine::FramePainter>();  // its textures belong to this run's renderer
        Run run;
        const int last = TURN_STEPS + 3 * SAMPLE;
        auto at = [&] { return static_cast<int>(e.StepCount() - start); };
        auto step = [&] {
            e.Step();
            if (run.turnEndStep < 0 && !Seat(0)->IsTurnRunning()) run.turnEndStep = at();
        };
        if (!jumpQuietSteps) {
            for (int target = 0; target <= last; target += SAMPLE) {
                while (at() < target) step();
                run.pictures.push_back(Picture());
            }
        } else {
            // As the window does: asleep through the quiet steps, awake for the next one, which
            // it runs and draws. Until then the screen shows the frame drawn before.
            uint64_t screen = Picture();
            int target = 0;
            while (target <= last) {
                const int64_t quiet = e.QuietSteps();
                const int wake = at() + static_cast<int>(quiet < 0 ? last : quiet) + 1;
                for (; target < wake && target <= last; target += SAMPLE) run.pictures.push_back(screen);
                if (quiet > 0) {
                    e.SkipQuietSteps(quiet);
                    run.skipped += quiet;
                }
                step();
                screen = Picture();
            }
        }
        painter.reset();
        h.reset();
        return run;
    }

    uint64_t Picture() {
        engine::Engine& e = h->Engine();
        engine::Display& d = e.GetDisplay();
        SDL_Renderer* r = d.Renderer();
        e.RecordFrame(list);
        painter->Paint(r, list, engine::FramePainter::Mode::Everything, SDL_Color{5, 24, 15, 255});
        Surface s(SDL_CreateRGBSurfaceWithFormat(0, d.PixelWidth(), d.PixelHeight(), 32, SDL_PIXELFORMAT_ARGB8888));
        EXPECT_TRUE(painter->ReadPixels(r, s.get()));
        // FNV-1a over the pixels.
        uint64_t hash = 1469598103934665603ull;
        const auto* bytes = static_cast<const unsigned char*>(s->pixels);
        for (int i = 0; i < s->pitch * s->h; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        return hash;
    }

    engine::DrawList list;
    std::unique_ptr<engine::FramePainter> painter;
};

TEST_F(TurnRingQuietSteps, JumpingTheQuietStepsShowsTheSameTurnAtTheSameTimes) {
    const Run stepped = PlayTurn(false);
    const Run jumped = PlayTurn(true);
    ASSERT_EQ(stepped.pictures.size(), jumped.pictures.size());
    for (size_t i = 0; i < stepped.pictures.size(); ++i)
        ASSERT_EQ(stepped.pictures[i], jumped.pictures[i])
            << "the frames differ " << i * SAMPLE * STEP << " s into the turn";
    // The clock ends the turn to the step, jumped or not: just before 30 s it still runs.
    EXPECT_EQ(stepped.turnEndStep, TURN_STEPS);
    EXPECT_EQ(jumped.turnEndStep, TURN_STEPS);
    // And most of the turn was jumped: the ring moves a pixel a few times a second.
    EXPECT_GT(jumped.skipped, TURN_STEPS / 3);
    EXPECT_EQ(stepped.skipped, 0);
}

}  // namespace
