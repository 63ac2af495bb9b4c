#include "engine/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/Animator.h"
#include "engine/AudioDevice.h"
#include "engine/DrawList.h"
#include "engine/FramePainter.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDisplay.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/MemoryPrefs.h"
#include "engine/Random.h"
#include "engine/RenderContext.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SqlitePrefs.h"
#include "engine/Tweens.h"

namespace engine {

namespace {
Engine* Current() { return static_cast<Engine*>(EngineServices::Running()); }

std::string ResolveDataDir(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("DADE_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("dade", "Dade")) {
        std::string dir = pref;
        SDL_free(pref);
        if (!dir.empty() && dir.back() == '/') dir.pop_back();
        return dir;
    }
    return ".";
}
}  // namespace

Engine::Engine(EngineOptions o) : headless(!o.display), languageOverride(o.language) {
    SetRunning(this);
    Scheduler::Clear();
    Tweens::Clear();
    // Anything still queued was meant for an engine that is gone: it must not run on this one.
    MainThreadQueue::Clear();
    if (o.seed) Random::Seed(*o.seed);
    display = o.display ? std::move(o.display) : std::make_unique<HeadlessDisplay>(o.width, o.height, o.pixelsPerPoint);
    if (o.prefs) {
        prefs = std::move(o.prefs);
    } else {
        dataDir = ResolveDataDir(o.dataDir);
        // The store makes the folder itself and says so when it cannot.
        prefs = SqlitePrefs::Open(dataDir + "/dade.db", &prefsReport);
    }
    resources =
        std::make_unique<Resources>(o.assetDir.empty() ? std::string(DADE_ASSET_DIR) : o.assetDir, o.bakedArtDir);
    audio = std::make_unique<AudioDevice>();
    if (o.soundAfterFirstFrame && !headless && !o.silent) soundDue = true;
    else audio->Open(headless || o.silent);
    input = std::make_unique<Input>();
    scenes = std::make_unique<SceneManager>();
    frameList = std::make_unique<DrawList>();
    painter = std::make_unique<FramePainter>();
    const char* all = std::getenv("DADE_DRAW_ALL");
    drawAll = all && *all && std::string(all) != "0";
    UpdateCanvas();
}

Engine::~Engine() {
    scenes->Shutdown();
    toDestroy.clear();
    Scheduler::Clear();
    Tweens::Clear();
    MainThreadQueue::Clear();
    DropTextures();
    if (Running() == this) SetRunning(nullptr);
}

Engine& Engine::Get() { return *Current(); }
bool Engine::Exists() { return Running() != nullptr; }

void Engine::Step() {
    if (soundDue && frameStats.framesDrawn > 0) {
        soundDue = false;
        audio->Open(false);
    }
    ++steps;
    Scheduler::BeginStep(Time());
    UpdateCanvas();
    MainThreadQueue::Drain();
    input->Dispatch(*scenes);
    scenes->ForEachLiveRoot([](GameObject* root) { root->RunUpdate(); });
    const uint64_t calls = Scheduler::SeenCallsRun();
    Scheduler::Step(Time());
    // What a timed call changed, the objects' updates take up in the steps after it (a
    // button lit once the turn is the player's): those steps run, they are not slept through.
    if (Scheduler::SeenCallsRun() != calls) settleUntil = Time() + SETTLE_SECONDS;
    Tweens::Step(static_cast<float>(STEP));
    FlushDestroyed();
    scenes->Step();
    FlushDestroyed();
    if (scenes->Current() != shownScene) {
        shownScene = scenes->Current();
        freshUntil = Time() + 0.5;
    }
}

void Engine::Advance(double seconds) {
    int64_t n = static_cast<int64_t>(seconds / STEP + 0.5);
    for (int64_t i = 0; i < n && !quitRequested; ++i) Step();
}

void Engine::QueueDestroy(GameObject* obj) { toDestroy.push_back(obj); }

void Engine::ForgetDestroyed(GameObject* obj) {
    toDestroy.erase(std::remove(toDestroy.begin(), toDestroy.end(), obj), toDestroy.end());
    input->Forget(obj);
}

void Engine::FlushDestroyed() {
    while (!toDestroy.empty()) {
        GameObject* obj = toDestroy.front();
        GameObject* parent = obj->Parent();
        obj->DestroyNow();  // removes itself (and queued descendants) from toDestroy
        if (parent) {
            for (int i = 0; i < parent->ChildCount(); ++i)
                if (parent->Child(i) == obj) {
                    auto& kids = const_cast<std::vector<std::unique_ptr<GameObject>>&>(parent->Children());
                    kids.erase(kids.begin() + i);
                    break;
                }
        }
    }
}

Size Engine::Canvas() const {
    float pw = static_cast<float>(display->PixelWidth()), ph = static_cast<float>(display->PixelHeight());
    float aspect = fixedAspect > 0 ? fixedAspect : (ph > 0 ? pw / ph : 16.0f / 9.0f);
    aspect = std::clamp(aspect, 1.25f, 2.4f);
    return {CANVAS_HEIGHT * aspect, CANVAS_HEIGHT};
}

bool Engine::PhoneScreen() const {
    const float shorter = static_cast<float>(std::min(display->PixelWidth(), display->PixelHeight()));
    return shorter > 0 && shorter / display->PixelsPerPoint() <= 480.0f;
}

float Engine::PointsPerUnit() const {
    Size c = Canvas();
    float pw = static_cast<float>(display->PixelWidth()), ph = static_cast<float>(display->PixelHeight());
    return std::min(pw / c.w, ph / c.h) / display->PixelsPerPoint();
}

void Engine::SetFixedAspect(float aspect) {
    fixedAspect = aspect;
    UpdateCanvas();
}

void Engine::UpdateCanvas() {
    Size c = Canvas();
    scenes->SetCanvasSize(c.w, c.h);
}

void Engine::RecordFrame(DrawList& list) {
    SDL_Renderer* r = display->Renderer();
    int pw = display->PixelWidth(), ph = display->PixelHeight();
    list.Reset(pw, ph);
    if (!r) return;
    resources->BeginFrame(Time());
    Size c = Canvas();
    RenderContext ctx(r, *resources, list, c.w, c.h, pw, ph);
    const GameObject::StillWhileRecording still;
    if (PhoneScreen()) ctx.minTextPixels = TEXT_POINTS * display->PixelsPerPoint();
    Renderer::Draw(ctx, *scenes);
}

bool Engine::RenderFrame() {
    SDL_Renderer* r = display->Renderer();
    if (!r) return false;
    frameWanted = false;
    UpdateCanvas();  // a resized window is drawn at its new size before the next step
    RecordFrame(*frameList);
    painter->DrawOnOutput(display->KeepsPixels());
    const SDL_Color background{5, 24, 15, 255};
    FramePainter::Result painted = painter->Paint(
        r, *frameList, drawAll ? FramePainter::Mode::Everything : FramePainter::Mode::Changes, background);
    resources->TrimDocuments();
    resources->TrimTextures();
    if (!painted.drawn) {
        ++frameStats.framesSkipped;
        return false;
    }
    ++frameStats.framesDrawn;
    frameStats.pixelsDrawn += painted.pixels;
    if (painted.whole) ++frameStats.wholeFrames;
    if (painted.whole || !display->KeepsPixels()) {
        painter->Show(r);
        display->Present();
    } else {
        display->PresentRegions(painted.regions);
    }
    return true;
}

void Engine::InvalidateFrame() {
    painter->Invalidate();
    frameWanted = true;
}

void Engine::DropTextures() {
    painter->DropTextures();
    resources->DropTextures();
    InvalidateFrame();
}

void Engine::ResizeDisplay(int width, int height) {
    // The textures and the kept frame belong to the renderer that the display may now replace;
    // the next frame is drawn whole.
    DropTextures();
    display->Resize(width, height);
    UpdateCanvas();
}

bool Engine::Screenshot(const std::string& path) {
    // A frame that looks as the last is not drawn, so the screen is given the kept one.
    if (!RenderFrame()) painter->Show(display->Renderer());
    bool ok = display->SavePng(path);
    if (!ok) Log("Could not write the screenshot " + path + " (" + SDL_GetError() + ")");
    return ok;
}

bool Engine::Busy() const {
    if (Time() < freshUntil || Tweens::ActiveCount() > 0 || Animator::PlayingCount() > 0 || scenes->Loading() ||
        input->HasPendingEvents() || input->Focused() || MainThreadQueue::Pending() > 0)
        return true;
    double due = Scheduler::NextDueIn();
    return due >= 0 && due <= STEP * 2;
}

int64_t Engine::QuietSteps() const {
    if (Time() < freshUntil || Time() < settleUntil || Animator::PlayingCount() > 0 || scenes->Loading() ||
        input->HasPendingEvents() || input->Focused() || MainThreadQueue::Pending() > 0)
        return 0;
    // A timed step runs in the first step whose time reaches it; the ones before are free.
    // (Rounded down, and a hair less, so the float sums never pass over it.)
    int64_t quiet = -1;
    const double due = Scheduler::NextDueIn();
    if (due >= 0) quiet = std::max<int64_t>(0, static_cast<int64_t>(std::floor(due / STEP - 1e-6)));
    if (quiet != 0 && Tweens::ActiveCount() > 0) {
        // A tween that cannot tell how long it looks the same is stepped one step at a time,
        // and so is every tween when every frame is to be drawn.
        if (drawAll) return 0;
        constexpr int64_t LOOK_AHEAD = static_cast<int64_t>(60.0 / STEP);
        quiet = Tweens::QuietSteps(static_cast<float>(STEP), quiet < 0 ? LOOK_AHEAD : quiet);
    }
    return quiet;
}

void Engine::SkipQuietSteps(int64_t n) {
    if (n <= 0) return;
    steps += n;
    Tweens::SkipQuietSteps(static_cast<float>(STEP), n);
}

std::string Engine::DeviceLanguage() const {
    if (!languageOverride.empty()) return languageOverride;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "Error";
    std::string lang = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (lang.empty()) return "Error";
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lang;
}

// ---------------------------------------------------------------- hooks of the object tree

void ScheduleDestroy(GameObject* obj) {
    if (Engine* current = Current()) current->QueueDestroy(obj);
}

void KeepAcrossScenes(GameObject* root) {
    Engine* current = Current();
    if (!current) return;
    GameObject* sceneRoot = root->Parent();
    GameObject* keep = current->Scenes().Persistent().Root();
    if (!sceneRoot || sceneRoot == keep) return;
    root->SetParent(keep);
    root->MarkOwner(&current->Scenes().Persistent());
}

void NotifyDestroyed(GameObject* obj) {
    Tweens::KillTarget(obj, false);
    if (Engine* current = Current()) current->ForgetDestroyed(obj);
}

void NotifyDestroyed(Component* c) { Scheduler::CancelAll(c); }

}  // namespace engine
