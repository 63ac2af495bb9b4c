// During a betting round the window sleeps through the steps in which nothing it shows would
// change (the ring between two steps of its outline, the tenths in which the bettors only make
// up their minds), and jumps the clock over them. Played once a step at a time and once jumping
// every step the engine calls quiet, a round must show the same pixels at the same times and
// leave every seat with the same gold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "betting/GameBetting.h"
#include "betting/PlayerBetting.h"
#include "core/SceneBase.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FramePainter.h"
#include "support/Harness.h"
#include "support/QuietSteps.h"

namespace {

constexpr int SAMPLE = 12;                                                // steps between two pictures
constexpr int ROUND_STEPS = static_cast<int>(35 / engine::Engine::STEP);  // the bowl, the bets, the open

struct RoundSeen {
    quiet::Samples samples;
    std::vector<int64_t> gold;  // each seat's, at the end
};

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
    engine::FramePainter painter;  // gone before the harness and its renderer
    RoundSeen run;
    run.samples = quiet::Play(
        e, ROUND_STEPS, SAMPLE, jumpQuietSteps, [&] { e.Step(); }, [&] { return quiet::Picture(e, list, painter); });
    for (size_t i = 0; PlayerBetting* seat = table->Seat(i); ++i) run.gold.push_back(seat->Gold());
    return run;
}

TEST(BettingQuietSteps, JumpingTheQuietStepsShowsTheSameRoundAtTheSameTimes) {
    for (const char* scene : {"DiskShakeScene", "DiscShock"}) {
        SCOPED_TRACE(scene);
        const RoundSeen stepped = PlayRound(scene, false);
        const RoundSeen jumped = PlayRound(scene, true);
        ASSERT_EQ(stepped.samples.pictures.size(), jumped.samples.pictures.size());
        for (size_t i = 0; i < stepped.samples.pictures.size(); ++i)
            ASSERT_EQ(stepped.samples.pictures[i], jumped.samples.pictures[i])
                << "the frames differ " << static_cast<double>(i * SAMPLE) * engine::Engine::STEP << " s in";
        EXPECT_EQ(stepped.gold, jumped.gold);
        EXPECT_GT(stepped.gold.size(), 1u);
        // A good share of the round was slept through, though chips fly all the while.
        EXPECT_GT(jumped.samples.skipped, ROUND_STEPS / 5);
        EXPECT_EQ(stepped.samples.skipped, 0);
    }
}

}  // namespace
