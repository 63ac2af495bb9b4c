// Window cost, run under xvfb (scripts/bench-window.sh), one scene a run:
//   bench_window lobby|table|autoplay|taixiu|xocdia [seconds|round] [quiet]
// boots the program in a real window with its sound (SDL's dummy driver unless another is
// asked for; the music on, or off with `quiet`), waits until the scene is where the player
// meets it (the lobby settled, the Tiến lên table waiting for the player's turn, the table
// playing by itself, a Tài Xỉu or Xóc Đĩa round under way) and prints, over `seconds` of real
// time: CPU % of one core and wake-ups per second of the whole program (every thread, the
// sound's too), frames drawn and pixels drawn per second, passes of the loop per second and
// the resident memory; runs of two minutes or more print the resident memory each minute.
// `round` measures one whole betting round instead, from one payout to the next (the bowl
// shaken, the bets, the open), however long it takes.
// Every run also prints the time from launch to the first drawn frame, and the lobby run the
// CPU spent from launch to the settled lobby.
#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Boot.h"
#include "Runner.h"
#include "betting/GameBetting.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "core/DataManager.h"
#include "core/GameConfig.h"
#include "core/SceneBase.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FontLibrary.h"
#include "engine/GameObject.h"
#include "engine/MemoryPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/WindowDisplay.h"

namespace {

// Every thread's, the ones that have ended included (the sound's, once the device rests).
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// Times any thread of the program was switched out (went to sleep or was preempted): each is
// a wake-up to come.
long ContextSwitches() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

// The live threads by name, with their switches so far.
std::vector<std::pair<std::string, long>> ThreadSwitches() {
    std::vector<std::pair<std::string, long>> out;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::ifstream status(task.path() / "status");
        std::string line;
        long n = 0;
        while (std::getline(status, line))
            if (line.find("ctxt_switches:") != std::string::npos) n += std::stol(line.substr(line.find(':') + 1));
        out.emplace_back(task.path().filename().string() + " " + name, n);
    }
    return out;
}

// Seconds since the process was started (from /proc, so the loader's work counts too).
double ProcessAge() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) start = std::stoull(field);
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double HeapMb() { return static_cast<double>(mallinfo2().uordblks) / 1048576.0; }

// Resident megabytes of the mappings of files whose names end so.
double MappedMb(const std::string& ending) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    double kb = 0;
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            inside =
                line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            kb += std::stod(line.substr(4));
        }
    }
    return kb / 1024.0;
}

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The window, watched: every frame presented and every pass of the loop (one wake-up) is
// counted, and each pass moves the scenario on.
class WatchedWindow final : public engine::Display {
public:
    WatchedWindow(std::unique_ptr<engine::WindowDisplay> w, std::string scenario, double seconds, bool music)
        : window(std::move(w)),
          scenario(std::move(scenario)),
          seconds(seconds),
          wholeRound(seconds <= 0),
          music(music) {
        arriveTimer = SDL_AddTimer(200, PushWake, nullptr);
    }

    SDL_Renderer* Renderer() override { return window->Renderer(); }
    int PixelWidth() const override { return window->PixelWidth(); }
    int PixelHeight() const override { return window->PixelHeight(); }
    void Present() override {
        window->Present();
        if (firstFrame < 0) firstFrame = ProcessAge();
    }
    // The window's own way of showing a frame, or the run measures another program.
    bool KeepsPixels() const override { return window->KeepsPixels(); }
    void PresentRegions(const std::vector<SDL_Rect>& regions) override {
        window->PresentRegions(regions);
        if (firstFrame < 0) firstFrame = ProcessAge();
    }
    bool SavePng(const std::string& path) override { return window->SavePng(path); }
    void WaitForEvent(int timeoutMs) override { window->WaitForEvent(timeoutMs); }
    bool IsWindow() const override { return true; }
    bool Pump(engine::Input& input, engine::Engine& e) override {
        ++wakeups;
        Advance(e);
        return window->Pump(input, e);
    }

private:
    void Advance(engine::Engine& e) {
        const std::string scene = e.Scenes().Current() ? e.Scenes().Current()->Name() : "";
        auto* table = dynamic_cast<GameNorthCard*>(SceneBase::Instance);
        switch (phase) {
            case Phase::Arrive:
                if (scenario == "lobby" && scene == GameConfig::LobbyScene) {
                    // Settled: nothing has moved for a second.
                    if (e.Busy()) {
                        quiet = false;
                    } else if (!quiet) {
                        quiet = true;
                        quietSince = Clock::now();
                    } else if (Since(quietSince) >= 1.0) {
                        settleCpu = CpuSeconds();
                        Begin(e);
                    }
                } else if ((scenario == "table" || scenario == "autoplay") && table && table->Seat(0)) {
                    if (scenario == "autoplay") {
                        if (arrivedAt < 0) arrivedAt = e.Time();
                        if (e.Time() - arrivedAt >= 3.0) Begin(e);
                    } else if (table->Seat(0)->IsTurnRunning()) {
                        Begin(e);
                    } else if (!pressedReady && table->btnReady && table->btnReady->gameObject->ActiveInHierarchy()) {
                        pressedReady = true;
                        table->OnReadyClick();
                    }
                } else if ((scenario == "taixiu" && scene == "DiskShakeScene") ||
                           (scenario == "xocdia" && scene == "DiscShock")) {
                    if (arrivedAt < 0) arrivedAt = e.Time();
                    auto* betting = dynamic_cast<GameBetting*>(SceneBase::Instance);
                    if (!wholeRound && e.Time() - arrivedAt >= 1.0) Begin(e);
                    if (wholeRound && betting) {
                        if (paidAt < 0) paidAt = betting->Settlements();
                        if (betting->Settlements() != paidAt) {
                            paidAt = betting->Settlements();
                            Begin(e);
                        }
                    }
                }
                break;
            case Phase::Measure:
                if (seconds >= 120 && Since(wall0) >= 60.0 * (minutesShown + 1)) {
                    ++minutesShown;
                    std::printf("%-9s after %3d min: resident %5.1f MB\n", scenario.c_str(), minutesShown,
                                ResidentMb());
                    std::fflush(stdout);
                }
                if (MeasuredEnough()) {
                    Report(e);
                    phase = Phase::Done;
                    e.Quit();
                }
                break;
            case Phase::Done:
                break;
        }
    }

    // The loop sleeps until something is due, so the watcher sets its own alarms (their
    // wake-ups are not counted): a look every 0.2 s until the scene is reached, then the end.
    static Uint32 PushWake(Uint32 interval, void*) {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
        return interval;
    }
    void WakeIn(double s) {
        SDL_AddTimer(
            static_cast<Uint32>(s * 1000),
            [](Uint32 interval, void* p) -> Uint32 {
                PushWake(interval, p);
                return 0;
            },
            nullptr);
    }

    // The seconds asked for, or the round's payout.
    bool MeasuredEnough() const {
        if (!wholeRound) return Since(wall0) >= seconds;
        auto* betting = dynamic_cast<GameBetting*>(SceneBase::Instance);
        return betting && betting->Settlements() != paidAt;
    }

    void Begin(engine::Engine& e) {
        SDL_RemoveTimer(arriveTimer);
        phase = Phase::Measure;
        wall0 = Clock::now();
        cpu0 = CpuSeconds();
        stats0 = e.Stats();
        wakeups0 = wakeups;
        switches0 = ContextSwitches();
        threads0 = ThreadSwitches();
        if (!wholeRound) WakeIn(seconds + 0.05);
        if (seconds >= 120) SDL_AddTimer(60000, PushWake, nullptr);  // the minutes' memory lines
    }

    void Report(engine::Engine& e) const {
        double wall = Since(wall0);
        const double cpu = (CpuSeconds() - cpu0) / wall * 100.0;
        const double switches = static_cast<double>(ContextSwitches() - switches0) / wall;
        const engine::FrameStats& st = e.Stats();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window->Renderer(), &info);
        const char* draw = e.DrawAll() ? " DADE_DRAW_ALL=1" : "";
        std::printf(
            "%-9s%-16s%-10s CPU %7.2f %% of a core, %7.2f wake-ups/s (all threads), %5.1f frames/s (%4.1f whole), "
            "%7.2f Mpixels/s, %6.2f loop passes/s, resident %5.1f MB, first frame %4.0f ms after launch, renderer %s",
            (scenario + (wholeRound ? " round" : "")).c_str(), draw, music ? " music on" : " music off", cpu, switches,
            (st.framesDrawn - stats0.framesDrawn) / wall, (st.wholeFrames - stats0.wholeFrames) / wall,
            (st.pixelsDrawn - stats0.pixelsDrawn) / wall / 1e6, (wakeups - wakeups0 - 1) / wall, ResidentMb(),
            firstFrame * 1000.0, info.name);
        if (settleCpu >= 0) std::printf(", CPU from launch to the settled lobby %.2f s", settleCpu);
        std::printf(" (%.0f s)\n", wall);
        ReportThreads(wall);
        if (!e.DrawAll()) ReportFonts(e);
    }

    // Which threads wake: those alive at both ends of the run (one that ended, or began, in
    // between is in the total above only).
    void ReportThreads(double wall) const {
        std::printf("%9s threads:", "");
        for (const auto& [name, n] : ThreadSwitches())
            for (const auto& [name0, n0] : threads0)
                if (name0 == name) std::printf(" %s %.2f/s;", name.c_str(), static_cast<double>(n - n0) / wall);
        std::printf("\n");
    }

    // Where the text's memory goes: the open fonts (their files are mapped, their glyph caches
    // and faces on the heap: what closing them all gives back) and the text textures.
    static void ReportFonts(engine::Engine& e) {
        const engine::Resources::CacheUse use = e.GetResources().Use();
        engine::FontLibrary& fonts = engine::FontLibrary::Shared();
        const size_t open = fonts.OpenCount();
        const double mapped = MappedMb(".ttf");
        const double heap0 = HeapMb(), rss0 = ResidentMb();
        fonts.CloseAll();
        malloc_trim(0);
        std::printf(
            "%9s fonts: %zu sizes open, font files mapped %.1f MB, faces and glyph caches %.1f MB of heap "
            "(%.1f MB resident); text textures %zu (%.1f MB), picture textures %zu (%.1f MB)\n",
            "", open, mapped, heap0 - HeapMb(), rss0 - ResidentMb(), use.texts, use.textBytes / 1048576.0, use.sprites,
            use.spriteBytes / 1048576.0);
    }

    enum class Phase { Arrive, Measure, Done };
    std::unique_ptr<engine::WindowDisplay> window;
    std::string scenario;
    double seconds;
    bool wholeRound;      // one betting round, payout to payout, instead of `seconds`
    int64_t paidAt = -1;  // the table's payouts when the round began
    Phase phase = Phase::Arrive;
    long wakeups = 0, wakeups0 = 0, switches0 = 0;
    std::vector<std::pair<std::string, long>> threads0;
    int minutesShown = 0;
    SDL_TimerID arriveTimer = 0;
    bool music;
    engine::FrameStats stats0;
    double firstFrame = -1, settleCpu = -1, cpu0 = 0, arrivedAt = -1;
    bool pressedReady = false, quiet = false;
    Clock::time_point wall0, quietSince = Clock::now();
};

}  // namespace

int main(int argc, char** argv) {
    const std::string scenario = argc > 1 ? argv[1] : "lobby";
    const bool round = argc > 2 && std::string(argv[2]) == "round";
    const double seconds = round ? 0.0 : argc > 2 ? std::atof(argv[2]) : 20.0;
    const bool music = !(argc > 3 && std::string(argv[3]) == "quiet");
    const bool betting = scenario == "taixiu" || scenario == "xocdia";
    const bool known = betting || scenario == "lobby" || scenario == "table" || scenario == "autoplay";
    if (!known || (round && !betting) || (!round && seconds <= 0)) {
        std::fprintf(stderr, "usage: bench_window lobby|table|autoplay|taixiu|xocdia [seconds|round] [quiet]\n");
        return 2;
    }
    // The whole program is measured, its sound thread too: without a sound card, SDL's own
    // stand-in, which mixes in real time as a card would.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_InitSubSystem(SDL_INIT_TIMER);
    auto window = engine::WindowDisplay::Open(1280, 800, "Dade bench");
    if (!window) {
        std::fprintf(stderr, "bench_window: no display (run it under xvfb-run)\n");
        return 1;
    }
    auto* watched = new WatchedWindow(std::move(window), scenario, seconds, music);
    engine::EngineOptions eo;
    eo.display.reset(watched);
    eo.prefs = std::make_unique<engine::MemoryPrefs>();
    eo.prefs->SetString(DataManager::KEY_MUSIC, music ? "true" : "false");
    eo.silent = false;
    eo.seed = 3;
    engine::Engine e(std::move(eo));
    Options o;
    o.seed = 3;
    if (scenario == "table" || scenario == "autoplay") o.scene = "NorthCardScene";
    if (scenario == "autoplay") o.autoplay = true;
    if (scenario == "taixiu") o.scene = "DiskShakeScene";
    if (scenario == "xocdia") o.scene = "DiscShock";
    Boot::Start(e, o);
    if (!e.Scenes().Has(o.scene.empty() ? GameConfig::LobbyScene : o.scene)) {
        // The betting tables come in their own time: until then the run says so and passes.
        std::printf("%-9s skipped: this build has no scene \"%s\"\n", scenario.c_str(), o.scene.c_str());
        return 0;
    }
    o.seconds = 1e6;  // the watcher quits when it has measured
    Runner::RunWindow(e, o);
    return 0;
}
