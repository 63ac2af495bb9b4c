// How fast the computer opponent answers: finder calls over a fixed set of positions taken from
// seeded four-seat hands, so every run measures the same questions.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/RandomStream.h"
#include "rules/HandPlayout.h"
#include "rules/SourthCardComputer.h"

namespace {

struct Positions {
    std::vector<HandPlayout::Position> answers;
    std::vector<HandPlayout::Position> leads;
};

// Plays the hands for seeds 1 to 500 once, on the first call; both benchmarks then share the same
// lists. They fetch them before their timed loop starts, so the playing is not measured.
const Positions& SeededPositions() {
    static const Positions positions = [] {
        Positions p;
        for (uint64_t seed = 1; seed <= 500; ++seed) {
            engine::RandomStream chance(seed);
            HandPlayout::PlayHand(
                [&chance](uint32_t n) { return chance.Below(n); }, {50, 200},
                [&p](const HandPlayout::Position& q) { (q.isLead ? p.leads : p.answers).push_back(q); });
        }
        return p;
    }();
    return positions;
}

// Asks one question per iteration, going round the list as often as the run needs. The list must
// not be empty, since the first iteration reads questions[0] unchecked.
void RunFinder(benchmark::State& state, const std::vector<HandPlayout::Position>& questions) {
    SourthCardComputer finder;
    size_t k = 0;
    for (auto _ : state) {
        const HandPlayout::Position& q = questions[k];
        // With three questions k runs 0, 1, 2, 0.
        k = k + 1 == questions.size() ? 0 : k + 1;
        // One finder serves the whole run, so the flag is set before each call or the previous
        // question's would carry over.
        finder.isAIEnable = q.isAIEnable;
        if (q.isLead) {
            benchmark::DoNotOptimize(finder.CheckPlayFree(q.hand));
        } else {
            benchmark::DoNotOptimize(finder.FindAnswer(q.tableType, q.tableCards, q.hand, q.isLast2FromLocalSeat));
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["positions"] = static_cast<double>(questions.size());
}

void BM_FindAnswer(benchmark::State& state) { RunFinder(state, SeededPositions().answers); }
void BM_CheckPlayFree(benchmark::State& state) { RunFinder(state, SeededPositions().leads); }

}  // namespace

BENCHMARK(BM_FindAnswer);
BENCHMARK(BM_CheckPlayFree);
BENCHMARK_MAIN();
