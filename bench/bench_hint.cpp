// How fast the hint answers a press: the same seeded positions the finder benchmark asks, each
// given to the hint (the finder's choice checked by the seat's rules, else every combination of
// the hand tried in order).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/RandomStream.h"
#include "rules/HandPlayout.h"
#include "rules/HintFinder.h"
#include "rules/SourthCardComputer.h"

namespace {

std::vector<HintFinder::Table> SeededTables() {
    std::vector<HintFinder::Table> tables;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        engine::RandomStream chance(seed);
        HandPlayout::PlayHand([&chance](uint32_t n) { return chance.Below(n); }, {50, 200},
                              [&tables](const HandPlayout::Position& q) {
                                  HintFinder::Table t;
                                  t.hand = q.hand;
                                  if (!q.isLead) t.tableCards = q.tableCards;
                                  t.tableType = q.tableType;
                                  // The computer's move the table would give the hint first.
                                  SourthCardComputer finder;
                                  finder.isAIEnable = q.isAIEnable;
                                  if (!q.isLead) {
                                      const ComputerMove m =
                                          finder.FindAnswer(q.tableType, q.tableCards, q.hand, q.isLast2FromLocalSeat);
                                      if (m.kind == MoveKind::Play) t.choice = m.cards;
                                  } else {
                                      t.choice = finder.CheckPlayFree(q.hand);
                                  }
                                  tables.push_back(std::move(t));
                              });
    }
    return tables;
}

void BM_Hint(benchmark::State& state) {
    static const std::vector<HintFinder::Table> tables = SeededTables();
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HintFinder::Find(tables[k]));
        k = k + 1 == tables.size() ? 0 : k + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["positions"] = static_cast<double>(tables.size());
}

// The worst press: nothing on the table beats, so every combination of a full hand is tried.
void BM_HintNothingBeats(benchmark::State& state) {
    HintFinder::Table t;
    for (uint8_t id = 8; id < 60; id += 4) t.hand.push_back(id);  // the thirteen spades, 3♠ to 2♠
    t.hand.back() = 58;                                           // the 2♦ in place of the 2♠
    t.tableCards = std::vector<uint8_t>{59};                      // 2♥ on the table
    t.tableType = TYPE_CARD::Single2;
    for (auto _ : state) benchmark::DoNotOptimize(HintFinder::Find(t));
}

}  // namespace

BENCHMARK(BM_Hint);
BENCHMARK(BM_HintNothingBeats);
BENCHMARK_MAIN();
