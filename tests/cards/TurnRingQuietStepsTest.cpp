// The window sleeps through the steps of the player's turn in which the ring and its seconds
// would look the same, and jumps the clock over them. Played once a step at a time and once
// jumping every step the engine calls quiet, the turn must show the same pixels at the same
// times and end at the same step.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/FramePainter.h"
#include "support/QuietSteps.h"

#include "TableFixture.h"

namespace {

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
        Run run;
        engine::DrawList list;
        auto painter = std::make_unique<engine::FramePainter>();  // its textures belong to this run's renderer
        const quiet::Samples samples = quiet::Play(
            e, TURN_STEPS + 3 * SAMPLE, SAMPLE, jumpQuietSteps,
            [&] {
                e.Step();
                if (run.turnEndStep < 0 && !Seat(0)->IsTurnRunning())
                    run.turnEndStep = static_cast<int>(e.StepCount() - start);
            },
            [&] { return quiet::Picture(e, list, *painter); });
        run.pictures = samples.pictures;
        run.skipped = samples.skipped;
        painter.reset();
        h.reset();
        return run;
    }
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
