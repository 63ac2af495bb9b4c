// Whole hands of Tiến lên on the headless back-end: the player on autoplay against the three
// computers, deal, rounds, settlement and the wait for the next hand, as the game plays them.
// The "x_realtime" counter is how many seconds of game time one second of CPU plays.
#include <benchmark/benchmark.h>

#include "cards/GameNorthCard.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "support/Harness.h"

namespace {

GameNorthCard* OpenTable(Harness& h) {
    h.AdvanceUntil([] { return dynamic_cast<GameNorthCard*>(SceneBase::Instance) != nullptr; }, 30);
    return dynamic_cast<GameNorthCard*>(SceneBase::Instance);
}

void BM_WholeHands(benchmark::State& state) {
    Harness::Config c;
    c.scene = "NorthCardScene";
    c.autoplay = true;
    c.seed = static_cast<uint64_t>(state.range(0));
    Harness h(c);
    GameNorthCard* table = OpenTable(h);
    if (!table) {
        state.SkipWithError("the table did not open");
        return;
    }
    double gameSeconds = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        // One hand: from the end of the last one (or the table's opening) to its own settlement.
        const double start = engine::Engine::Time();
        while (table->IsSettled()) h.Steps(1);
        while (!table->IsSettled()) h.Steps(1);
        gameSeconds += engine::Engine::Time() - start;
        ++hands;
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_hand"] = hands ? gameSeconds / static_cast<double>(hands) : 0;
}

}  // namespace

BENCHMARK(BM_WholeHands)->Arg(7)->Arg(1001)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
