// Whole Tài Xỉu rounds on the headless back-end: the local seat on autoplay and five simulated
// bettors, shake to shake, as the game plays them. "x_realtime" is how many seconds of game time
// one second of CPU plays. The second benchmark plays 1,000 rounds and reports the objects, tweens
// and timed steps alive after the first round and after the last (they should not grow).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "betting/GameTaiXiu.h"
#include "betting/PlayerBetting.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"
#include "support/Harness.h"

namespace {

GameTaiXiu* OpenTable(Harness& h) {
    h.AdvanceUntil([] { return dynamic_cast<GameTaiXiu*>(SceneBase::Instance) != nullptr; }, 30);
    return dynamic_cast<GameTaiXiu*>(SceneBase::Instance);
}

void PlayRound(Harness& h, GameTaiXiu* table) {
    const int64_t settled = table->Settlements();
    while (table->Settlements() == settled) h.Steps(1);
}

size_t CountObjects(const engine::GameObject* o) {
    size_t n = 1;
    for (const auto& child : o->Children()) n += CountObjects(child.get());
    return n;
}

size_t CountChips(GameTaiXiu* table) {
    size_t n = 0;
    for (size_t s = 0; s < table->PlayerCount(); ++s)
        if (PlayerBetting* seat = table->Seat(s)) n += seat->ChipCount();
    return n;
}

Harness::Config Autoplay(int64_t seed) {
    Harness::Config c;
    c.scene = "DiskShakeScene";
    c.autoplay = true;
    c.seed = static_cast<uint64_t>(seed);
    return c;
}

void BM_TaiXiuRounds(benchmark::State& state) {
    Harness h(Autoplay(state.range(0)));
    GameTaiXiu* table = OpenTable(h);
    if (!table) {
        state.SkipWithError("the table did not open");
        return;
    }
    PlayRound(h, table);
    double gameSeconds = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        const double start = engine::Engine::Time();
        PlayRound(h, table);
        gameSeconds += engine::Engine::Time() - start;
        ++rounds;
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_round"] = rounds ? gameSeconds / static_cast<double>(rounds) : 0;
}

void BM_TaiXiuLiveObjectsOver1000Rounds(benchmark::State& state) {
    for (auto _ : state) {
        Harness h(Autoplay(state.range(0)));
        GameTaiXiu* table = OpenTable(h);
        if (!table) {
            state.SkipWithError("the table did not open");
            return;
        }
        engine::GameObject* root = h.Engine().Scenes().Current()->Root();
        PlayRound(h, table);
        const double objects1 = static_cast<double>(CountObjects(root));
        const double chips1 = static_cast<double>(CountChips(table));
        // The statistics fill their window of columns over the first rounds; from then on the
        // count only moves with the chips of the round.
        double objects30 = 0, mostObjects = 0, fewestObjects = 1e9;
        for (int r = 1; r < 1000; ++r) {
            PlayRound(h, table);
            const double n = static_cast<double>(CountObjects(root));
            if (r == 29) objects30 = n;
            if (r >= 29) {
                mostObjects = std::max(mostObjects, n);
                fewestObjects = std::min(fewestObjects, n);
            }
        }
        state.counters["objects_round_1"] = objects1;
        state.counters["objects_round_1000"] = static_cast<double>(CountObjects(root));
        state.counters["objects_round_30"] = objects30;
        state.counters["objects_most_after_30"] = mostObjects;
        state.counters["objects_fewest_after_30"] = fewestObjects;
        state.counters["chips_round_1"] = chips1;
        state.counters["chips_round_1000"] = static_cast<double>(CountChips(table));
        state.counters["tweens_round_1000"] = engine::Tweens::ActiveCount();
        state.counters["timed_steps_round_1000"] = static_cast<double>(engine::Scheduler::Count());
    }
}

}  // namespace

BENCHMARK(BM_TaiXiuRounds)->Arg(3)->Arg(1001)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TaiXiuLiveObjectsOver1000Rounds)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
