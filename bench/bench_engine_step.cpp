// An hour of game time on the fixed 1/60 s step, with a busy table's load: 200 objects moved by
// endless tweens (moves, scales, turns, fills, fades; one in ten a looping sequence) and 100
// repeating timed steps at 0.1 to 1 s.
// The headless runs and tests play hours of rounds, so a step must cost next to nothing; the
// "x_realtime" counter is how many times faster than the wall clock the hour goes by (game
// seconds per CPU second). BM_EngineHour goes through the whole engine step (input, the object
// tree's updates, timed steps, tweens, destroys, scenes); BM_TweensAndTimedSteps runs the tween
// runner and the scheduler alone, so the two show where a step's time goes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr int64_t STEPS_PER_HOUR = 60 * 60 * 60;
constexpr int OBJECTS = 200;
constexpr int REPEATS = 100;

double RepeatRate(int i) { return 0.1 + 0.01 * (i % 91); }  // 0.1 to 1 s

// Object i of the table: an image, a label on one in five, and an endless tween.
void AddMovingObject(GameObject* layer, int i, int64_t& calls) {
    GameObject* o = layer->CreateChild(std::to_string(i));
    Image* image = o->AddComponent<Image>();
    Text* label = i % 5 == 0 ? o->AddComponent<Text>() : nullptr;
    float s = 0.2f + 0.05f * static_cast<float>(i % 17);
    TweenPtr t;
    switch (i % 10) {
        case 0:
            t = Tweens::Fade(label, 0, s);
            break;
        case 1:
            t = Tweens::AnchorMove(o, {-40, 300}, s);
            break;
        case 2:
            t = Tweens::Scale(o, {1.2f, 1.2f, 1}, s);
            break;
        case 3:
            t = Tweens::Rotate(o, {0, 180, 0}, s);
            t->SetEase(Ease::Linear);
            break;
        case 4:
            t = Tweens::Fill(image, 0, s);
            break;
        case 5:
            t = Tweens::LocalMove(o, {100.0f + static_cast<float>(i), 50, 0}, s);
            break;
        case 6:
            t = Tweens::FadeImage(image, 0.3f, s);
            break;
        case 7:
            t = Tweens::AnchorMoveX(o, 500, s);
            break;
        case 8:
            t = Tweens::LocalMoveY(o, -120, s);
            break;
        default: {
            // A move joined by a scale, a pause, a call, a nudge.
            auto seq = Tweens::NewSequence();
            seq->Append(Tweens::AnchorMoveY(o, 2000, s))
                .Join(Tweens::Scale(o, {0.5f, 0.5f, 1}, s))
                .AppendInterval(0.1f)
                .AppendCallback([&calls] { ++calls; })
                .Append(Tweens::LocalMoveBy(o, {10, 0, 0}, s));
            t = seq;
        }
    }
    t->SetLoops(-1);
    Tweens::Play(t);
}

// A component with one repeating timed step, started with the object as the game's are.
class Ticker final : public Component {
public:
    Ticker(int index, int64_t& counter) : i(index), calls(counter) {}
    void Start() override {
        Scheduler::Repeat(this, "tick", 0.2, RepeatRate(i), [this] { ++calls; });
    }

private:
    int i;
    int64_t& calls;
};

bool AllWorkAlive() { return Tweens::ActiveCount() == OBJECTS && Scheduler::Count() == static_cast<size_t>(REPEATS); }

void Report(benchmark::State& state) {
    state.counters["x_realtime"] =
        benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(STEPS_PER_HOUR);
}

void BM_EngineHour(benchmark::State& state) {
    int64_t calls = 0;  // outlives the engine, whose objects count into it
    EngineOptions o;
    o.headless = true;
    o.prefs = std::make_unique<MemoryPrefs>();
    o.seed = 7;
    Engine engine(std::move(o));
    engine.Scenes().Register("Table", [&calls](Scene& scene) {
        GameObject* layer = scene.Root()->CreateChild("Layer");  // below two levels, as cards in a hand
        for (int i = 0; i < OBJECTS; ++i) {
            AddMovingObject(layer, i, calls);
            if (i < REPEATS) layer->Child(i)->AddComponent<Ticker>(i, calls);
        }
    });
    if (!engine.Scenes().LoadNow("Table")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (auto _ : state) {
        for (int64_t i = 0; i < STEPS_PER_HOUR; ++i) engine.Step();
        benchmark::DoNotOptimize(calls);
    }
    if (!AllWorkAlive()) state.SkipWithError("lost work");
    Report(state);
}
BENCHMARK(BM_EngineHour)->Unit(benchmark::kMillisecond);

// The same tweens and timed steps on a bare object tree, stepped without the engine.
struct Table {
    GameObject root{"Canvas"};
    std::vector<std::unique_ptr<Component>> owners;
    int64_t step = 0;
    int64_t calls = 0;

    Table() {
        Tweens::Clear();
        Scheduler::Clear();
        GameObject* layer = root.CreateChild("Layer");
        for (int i = 0; i < OBJECTS; ++i) AddMovingObject(layer, i, calls);
        for (int i = 0; i < REPEATS; ++i) {
            if (i % 5 == 0) owners.push_back(std::make_unique<Component>());
            Scheduler::Repeat(owners.back().get(), std::to_string(i), 0.2, RepeatRate(i), [this] { ++calls; });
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

void BM_TweensAndTimedSteps(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        for (int64_t i = 0; i < STEPS_PER_HOUR; ++i) table.Step();
        benchmark::DoNotOptimize(table.calls);
    }
    if (!AllWorkAlive()) state.SkipWithError("lost work");
    Report(state);
}
BENCHMARK(BM_TweensAndTimedSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
