#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/EngineServices.h"
#include "engine/Math.h"
#include "engine/PrefsStore.h"
#include "engine/SqlitePrefs.h"

namespace engine {

class AudioDevice;
class DrawList;
class FramePainter;
class Input;
class Resources;
class SceneManager;
class GameObject;

// What the frames cost: a frame is drawn only when something visible changed, and then often
// only the region that did.
struct FrameStats {
    int64_t framesDrawn = 0;
    int64_t framesSkipped = 0;  // looked the same as the frame before
    int64_t wholeFrames = 0;    // of the drawn frames, those drawn whole
    int64_t pixelsDrawn = 0;
};

struct EngineOptions {
    bool headless = false;
    int width = 1280, height = 720;
    float pixelsPerPoint = 1.0f;        // the headless screen's density (3 for a phone's)
    std::string assetDir;               // empty: the build's asset folder
    std::string bakedArtDir;            // pictures from the atlas baked here; empty: the build's choice
    std::unique_ptr<PrefsStore> prefs;  // the store to use; none: opened in dataDir
    std::string dataDir;                // empty: the per-user data folder
    std::optional<uint64_t> seed;
    std::string language;  // overrides the device language when set
    bool silent = false;   // no audio device (headless is always silent)
    // The sound device opens on the first step after the first frame, which then comes sooner
    // (in a page, opening it holds the page's only thread a good while).
    bool soundAfterFirstFrame = false;
    std::unique_ptr<Display> display;  // the window; none: headless
};

// The platform layer's hub: fixed-step clock, scenes, input, resources, sound, storage and
// the display back-end. One exists at a time; game code reaches it through Engine::Get(), the
// engine's own parts through the EngineServices it answers.
class Engine final : public EngineServices {
public:
    static constexpr float CANVAS_HEIGHT = 720.0f;

    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // --- time (Time(), DeltaTime() and STEP come with the services) ------------------
    int64_t StepCount() const { return steps; }
    void Step();
    // Steps until game time has moved on by `seconds` (rounded to whole steps).
    void Advance(double seconds);
    // How many of the next steps may be passed without running them: nothing falls due in
    // them, and nothing moves, or only tweens whose look says the picture stays as it is.
    // -1: every step, as long as nothing happens from outside (nothing moves, nothing is due).
    int64_t QuietSteps() const;
    // Moves the clock on by n quiet steps (at most QuietSteps()) without running them; the
    // tweens keep their exact time, so the step after shows what stepping through would.
    void SkipQuietSteps(int64_t n);

    // --- services ------------------------------------------------------------------
    SceneManager& Scenes() { return *scenes; }
    Input& GetInput() override { return *input; }
    Resources& GetResources() override { return *resources; }
    AudioDevice& Audio() override { return *audio; }
    PrefsStore& Prefs() { return *prefs; }
    // How the save file was found at start-up (always "opened" for a store handed in).
    const PrefsOpenReport& PrefsReport() const { return prefsReport; }
    Display& GetDisplay() { return *display; }
    bool Headless() const override { return headless; }

    // Two-letter device language ("vi", "en", ...), or "Error" when it cannot be told.
    std::string DeviceLanguage() const;
    // Whether the command line named the language (it then stands in for every other choice).
    bool LanguageOverridden() const { return !languageOverride.empty(); }
    const std::string& DataDir() const { return dataDir; }

    // --- screen ------------------------------------------------------------------
    // Canvas size in layout units: 720 high, width by the screen's aspect (or the fixed one).
    Size Canvas() const;
    void SetFixedAspect(float aspect);  // 0 = follow the window
    // On a phone, layouts take their phone variant, and fingers get their hit areas (at least
    // TOUCH_POINTS) and readable text.
    bool PhoneScreen() const override;
    float PointsPerUnit() const override;
    // On a phone: the least a text may measure, in points.
    static constexpr float TEXT_POINTS = 12.0f;
    float FixedAspect() const { return fixedAspect; }
    // Brings the screen up to date; true when a frame was drawn and shown, false when the
    // picture would look as it does.
    bool RenderFrame();
    // The screen takes a new pixel size, as a window dragged by its corner does; the canvas
    // and every scene's root follow at once.
    void ResizeDisplay(int width, int height);
    bool Screenshot(const std::string& pngPath);
    // The next frame is drawn whole (the window was resized or uncovered).
    void InvalidateFrame();
    bool FrameWanted() const { return frameWanted; }
    // The renderer lost its textures: everything is made again for the next frame.
    void DropTextures();
    // Every frame whole and shown, compared with nothing (DADE_DRAW_ALL=1).
    bool DrawAll() const { return drawAll; }
    const FrameStats& Stats() const { return frameStats; }
    // What the next frame would draw, without drawing it.
    void RecordFrame(DrawList& into);

    // --- run ---------------------------------------------------------------------
    // Called when the app goes to the background (true) or comes back (false).
    std::function<void(bool)>& PauseHook() { return pauseHook; }
    void NotifyPause(bool paused) {
        if (pauseHook) pauseHook(paused);
    }
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // True while something moves or is due soon, so the window loop must keep stepping.
    bool Busy() const;

    // Engine internals used by the object tree.
    void QueueDestroy(GameObject* obj);

private:
    void FlushDestroyed();
    void ForgetDestroyed(GameObject* obj);
    friend void NotifyDestroyed(GameObject*);
    void UpdateCanvas();

    bool headless;
    std::string dataDir;
    std::string languageOverride;
    std::unique_ptr<Display> display;
    std::unique_ptr<PrefsStore> prefs;
    PrefsOpenReport prefsReport;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Input> input;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<DrawList> frameList;
    std::unique_ptr<FramePainter> painter;
    FrameStats frameStats;
    bool drawAll = false;
    bool frameWanted = true;
    std::vector<GameObject*> toDestroy;
    float fixedAspect = 0;
    bool quitRequested = false;
    std::function<void(bool)> pauseHook;
    const void* shownScene = nullptr;
    double freshUntil = -1;   // a newly shown scene fills its labels in its first steps
    double settleUntil = -1;  // the steps after a timed call ran
    static constexpr double SETTLE_SECONDS = 0.1;
    bool soundDue = false;  // the device opens once the first frame is out
};

}  // namespace engine
