// Window cost, run under xvfb (scripts/bench-window.sh): CPU of an idle scene over 10 s of
// real time, and the median step + draw time with 200 moving sprites carrying text.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Boot.h"
#include "Runner.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/WindowDisplay.h"

namespace {
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

std::unique_ptr<engine::Engine> OpenEngine() {
    auto window = engine::WindowDisplay::Open(1280, 720, "Dade bench");
    if (!window) return nullptr;
    engine::EngineOptions eo;
    eo.display = std::move(window);
    eo.prefs = std::make_unique<engine::MemoryPrefs>();
    eo.silent = true;
    eo.seed = 1;
    return std::make_unique<engine::Engine>(std::move(eo));
}
}  // namespace

int main() {
    // Measure the work, not the wait for the screen's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto e = OpenEngine();
    if (!e) {
        std::fprintf(stderr, "bench_window: no display (run it under xvfb-run)\n");
        return 1;
    }
    Options o;
    o.scene = "Demo";
    Boot::Start(*e, o);
    // Start-up (the splash, about 4 s), then the demo's tween (two rounds of 6 s): after
    // that the scene rests, and the idle loop is measured.
    o.seconds = 20.0;
    Runner::RunWindow(*e, o);
    double cpu0 = CpuSeconds();
    auto wall0 = std::chrono::steady_clock::now();
    o.seconds = engine::Engine::Time() + 10.0;
    Runner::RunWindow(*e, o);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    double idle = (CpuSeconds() - cpu0) / wall * 100.0;
    std::printf("idle demo scene: %.2f%% of one core over %.1f s\n", idle, wall);

    // 200 moving sprites with text.
    engine::GameObject* root = e->Scenes().Current()->Root();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* o2 = root->CreateChild("S" + std::to_string(i));
        o2->anchoredPosition = {static_cast<float>(40 + (i % 20) * 60), static_cast<float>(60 + (i / 20) * 60)};
        o2->sizeDelta = {56, 56};
        o2->AddComponent<engine::Image>()->sprite = "chip_" + std::string(i % 2 ? "100" : "1k");
        auto* t = o2->CreateChild("T")->AddComponent<engine::Text>();
        t->text = std::to_string(i * 1000);
        t->fontSize = 16;
        auto tw = engine::Tweens::LocalMoveBy(o2, {30, 30, 0}, 1.0f + (i % 7) * 0.1f);
        tw->SetLoops(-1);
        engine::Tweens::Play(tw);
    }
    std::vector<double> frames;
    for (int f = 0; f < 600; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        e->Step();
        e->RenderFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(e->GetDisplay().Renderer(), &info);
    std::printf("renderer: %s\n", info.name);
    std::printf("200 moving sprites with text: median step + draw %.2f ms, 95th percentile %.2f ms\n",
                frames[frames.size() / 2], frames[frames.size() * 95 / 100]);
    return 0;
}
