#pragma once
#include <memory>
#include <string>

#include "Options.h"
#include "engine/Engine.h"

namespace engine {
class GameObject;
class PrefsStore;
class Text;
}  // namespace engine

// Boots the program in-process on the headless back-end: a temporary data folder (a real
// store on disk), a fixed seed and a virtual wall clock. Tests advance game time, tap objects
// by path, read labels and stored keys, and take screenshots.
class Harness {
public:
    struct Config {
        uint64_t seed = 1;
        std::string lang = "en";
        std::string scene;  // --scene
        bool autoplay = false;
        std::string dataDir;                   // empty: a fresh temporary folder
        double wallClockEpoch = 1767225600.0;  // 2026-01-01 00:00 UTC
        int utcOffsetMinutes = 7 * 60;
        bool boot = true;                // run the program's start-up
        bool videos = true;              // --videos
        int width = 1280, height = 720;  // the window's shape, for screenshots
        float pixelsPerPoint = 1;        // its density: 780x360 points at 3 is a phone's 2340x1080
        std::string bakedArtDir;         // pictures from the atlas baked there; empty: the build's own
    };

    Harness();
    explicit Harness(Config config);
    ~Harness();

    engine::Engine& Engine() { return *engine; }
    const std::string& DataDir() const { return dataDir; }

    void Advance(double seconds);
    void Steps(int n = 1);
    // Advances until the condition holds or the time runs out; true if it held.
    template <class F>
    bool AdvanceUntil(F condition, double maxSeconds) {
        for (double t = 0; t <= maxSeconds; t += engine::Engine::STEP) {
            if (condition()) return true;
            Steps(1);
        }
        return condition();
    }

    std::string SceneName() const;
    // Objects by path from the current scene's root ("Lobby/Panel/Gold"); persistent objects
    // are found too.
    engine::GameObject* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    // Presses and releases the pointer over the object's centre, then runs two steps (the tap's
    // and the next, where its waits of 0 run). False
    // when the object is missing or hidden (the tap is not made).
    bool Tap(const std::string& path);
    bool TapObject(engine::GameObject* obj);
    std::string Label(const std::string& path) const;
    void Back();
    void Type(const std::string& utf8);

    engine::PrefsStore& Store();
    // Re-reads the store from disk, as a new run would.
    std::unique_ptr<engine::PrefsStore> ReopenStore() const;
    // Writes DADE_TEST_OUT/<name>.png; returns the path.
    std::string Screenshot(const std::string& name);

    static std::string MakeTempDir();

private:
    Config config;
    std::string dataDir;
    bool ownsDir = false;
    std::unique_ptr<engine::Engine> engine;
};
