// The simulator's throughput on one core: betting rounds and Tiến lên hands per second.
#include <benchmark/benchmark.h>

#include "sim/BettingSim.h"
#include "sim/TienLenSim.h"

namespace {

// Argument 0 plays TaiXiu and 1 plays XocDia. The seed restarts at 1 on each call of this function
// and rises by one per iteration, so equal iteration counts play the same seeds.
void BM_BettingRounds(benchmark::State& state) {
    const auto game = state.range(0) == 0 ? BettingSim::Game::TaiXiu : BettingSim::Game::XocDia;
    constexpr int64_t ROUNDS = 100000;
    uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(BettingSim::Run(game, ROUNDS, seed++));
    // kIsRate divides the total by the measured time: 10 iterations are 1,000,000 rounds, which in
    // 2 s would show as 500,000 per second.
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(ROUNDS * state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TienLenHands(benchmark::State& state) {
    constexpr int64_t HANDS = 200;
    uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(TienLenSim::Run(HANDS, seed++, {50, 200}));
    state.counters["hands_per_s"] =
        benchmark::Counter(static_cast<double>(HANDS * state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_BettingRounds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TienLenHands)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
