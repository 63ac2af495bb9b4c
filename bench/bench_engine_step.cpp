// An hour of game time on the fixed 1/60 s step, with a busy table's load: 200 endless tweens
// (moves, scales, turns, fills, fades; one in ten a looping sequence of three) and 100 repeating
// timed steps at 0.1 to 1 s.
// The headless runs and tests play hours of rounds, so a step must cost next to nothing; the
// "x_realtime" counter is how many times faster than the wall clock the hour goes by.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr int64_t STEPS_PER_HOUR = 60 * 60 * 60;
constexpr int TWEENS = 200;
constexpr int REPEATS = 100;

struct Table {
    GameObject root{"Canvas"};
    std::vector<GameObject*> objects;
    std::vector<std::unique_ptr<Component>> owners;
    int64_t step = 0;
    int64_t calls = 0;

    Table() {
        Tweens::Clear();
        Scheduler::Clear();
        GameObject* layer = root.CreateChild("Layer");  // moves below two levels, as cards in a hand
        for (int i = 0; i < TWEENS; ++i) {
            GameObject* o = layer->CreateChild(std::to_string(i));
            objects.push_back(o);
            float s = 0.2f + 0.05f * static_cast<float>(i % 17);
            TweenPtr t;
            switch (i % 10) {
                case 0: t = Tweens::LocalMove(o, {100.0f + i, 50, 0}, s); break;
                case 1: t = Tweens::AnchorMove(o, {-40, 300}, s); break;
                case 2: t = Tweens::Scale(o, {1.2f, 1.2f, 1}, s); break;
                case 3:
                    t = Tweens::Rotate(o, {0, 180, 0}, s);
                    t->SetEase(Ease::Linear);
                    break;
                case 4: t = Tweens::Fill(o->AddComponent<Image>(), 0, s); break;
                case 5: t = Tweens::Fade(o->AddComponent<Text>(), 0, s); break;
                case 6: t = Tweens::FadeImage(o->AddComponent<Image>(), 0.3f, s); break;
                case 7: t = Tweens::AnchorMoveX(o, 500, s); break;
                case 8: t = Tweens::LocalMoveY(o, -120, s); break;
                default: {
                    // One in ten is a looping sequence: a move joined by a scale, a pause, a
                    // call, a nudge.
                    auto seq = Tweens::NewSequence();
                    seq->Append(Tweens::AnchorMoveY(o, 2000, s))
                        .Join(Tweens::Scale(o, {0.5f, 0.5f, 1}, s))
                        .AppendInterval(0.1f)
                        .AppendCallback([this] { ++calls; })
                        .Append(Tweens::LocalMoveBy(o, {10, 0, 0}, s));
                    t = seq;
                }
            }
            t->SetLoops(-1);
            Tweens::Play(t);
        }
        for (int i = 0; i < REPEATS; ++i) {
            if (i % 5 == 0) owners.push_back(std::make_unique<Component>());
            double rate = 0.1 + 0.01 * (i % 90);
            Scheduler::Repeat(owners.back().get(), std::to_string(i), 0.2, rate, [this] { ++calls; });
        }
    }
    ~Table() {
        Tweens::Clear();
        Scheduler::Clear();
    }

    void Step() {
        ++step;
        Scheduler::Step(static_cast<double>(step) * STEP);
        Tweens::Step(static_cast<float>(STEP));
    }
};

void BM_HourOfGameTime(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        for (int64_t i = 0; i < STEPS_PER_HOUR; ++i) table.Step();
        benchmark::DoNotOptimize(table.calls);
    }
    if (Tweens::ActiveCount() != TWEENS || Scheduler::Count() != REPEATS) state.SkipWithError("lost work");
    // Game seconds per CPU second.
    state.counters["x_realtime"] =
        benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(STEPS_PER_HOUR);
}
BENCHMARK(BM_HourOfGameTime)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
