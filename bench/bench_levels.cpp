// How fast the Hard computer decides, on one core: its decisions over a fixed set of seat views
// taken from seeded four-seat hands, so every run measures the same questions. Beside the rate,
// the slowest single decision of the set and the 99th percentile, which the table's thinking
// delay must cover.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/RandomStream.h"
#include "rules/HandPlayout.h"
#include "rules/HardComputer.h"
#include "rules/SeatView.h"

namespace {

const std::vector<SeatView>& SeededViews() {
    static const std::vector<SeatView> views = [] {
        std::vector<SeatView> v;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            engine::RandomStream chance(seed);
            HandPlayout::PlayHand([&chance](uint32_t n) { return chance.Below(n); }, {50, 200}, {},
                                  [&v](const NorthCardHand& hand, const std::vector<HandEvent>&) {
                                      const int seat = hand.Turn();
                                      if (!hand.IsOver() && seat >= 0 && !hand.HasPassed(seat))
                                          v.push_back(SeatView::Of(hand, seat, false));
                                  });
        }
        return v;
    }();
    return views;
}

void BM_HardDecision(benchmark::State& state) {
    const std::vector<SeatView>& views = SeededViews();
    std::vector<double> took;
    took.reserve(views.size());
    size_t k = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(HardComputer::Choose(views[k], ++seed));
        took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        k = k + 1 == views.size() ? 0 : k + 1;
    }
    std::sort(took.begin(), took.end());
    state.SetItemsProcessed(state.iterations());
    state.counters["positions"] = static_cast<double>(views.size());
    state.counters["decisions_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (!took.empty()) {
        state.counters["p99_ms"] = took[std::min(took.size() - 1, took.size() * 99 / 100)];
        state.counters["worst_ms"] = took.back();
    }
}

}  // namespace

// Every view once, at least: the worst decision is the worst of the whole set.
BENCHMARK(BM_HardDecision)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
