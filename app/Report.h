#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Engine;
class PrefsStore;
class Scene;
}  // namespace engine

// The lines a script watching the program reads on standard output (--report; the browser page
// always asks for them):
//   dade: loaded gold=<G> win0=<W> lose0=<L> name=<N>   once the store has been read
//   dade: frame <SceneName>                             a scene's first frame is on the screen (a window)
//   dade: scene <SceneName>                             a scene has drawn its first settled frame
//   dade: saved gold=<G> win0=<W> lose0=<L> name=<N>   a save is committed and kept
//   dade: back <SceneName>                              the back key reached the scene
// The name comes last: it is the rest of the line, whatever it holds.
class Report {
public:
    // A new scene has settled once its first steps have filled its labels in.
    static constexpr double SETTLE_SECONDS = 0.5;

    explicit Report(bool enabled) : enabled(enabled) {}

    // The profile as the store holds it.
    static std::string Profile(const engine::PrefsStore& prefs);
    void Loaded(const engine::PrefsStore& prefs) const;
    // The line for a commit just made, or empty when nothing is reported.
    std::string SavedLine(const engine::PrefsStore& prefs) const;
    // The line for a commit about to be made ("dade: saving ..."), or empty.
    std::string SavingLine(const engine::PrefsStore& prefs) const;
    // After every step: names the current scene once its first frame is drawn and once it
    // has settled.
    void AfterStep(engine::Engine& e);

    static void Print(const std::string& line);

private:
    bool enabled;
    const engine::Scene* watched = nullptr;
    double shownAt = 0;
    int64_t framesAtShow = 0;
    bool framed = false;
    bool named = false;
};
