#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;

// Timed steps on the fixed-step clock, keyed by owner and name. A wait of 0 runs on the
// next step; a step added while steps run never runs in that same step. Destroying the
// owner cancels its steps, so no callback reaches a dead object.
class Scheduler {
public:
    // Runs f once after `seconds`.
    static void After(Component* owner, const std::string& name, double seconds, std::function<void()> f);
    // What a call changes, the objects' updates may take up in the steps after it (a button lit
    // once the turn is the player's), so the window steps through those rather than sleeping.
    // A call that only decides (draws nothing, and starts only timed steps and tweens) is Unseen:
    // the window may sleep right after it.
    enum class Effect : uint8_t { Seen, Unseen };
    // Runs f after `firstDelay`, then every `rate` seconds until cancelled.
    static void Repeat(Component* owner, const std::string& name, double firstDelay, double rate,
                       std::function<void()> f, Effect effect = Effect::Seen);
    // The caller's rule "starting a timed step cancels the pending ones": cancel all, then add.
    static void Restart(Component* owner, const std::string& name, double seconds, std::function<void()> f);
    static void Cancel(Component* owner, const std::string& name);
    static void CancelAll(Component* owner);
    static bool IsScheduled(const Component* owner, const std::string& name);
    static bool HasAny(const Component* owner);
    // Seconds until the next step is due (or a negative value when none is).
    static double NextDueIn();
    static size_t Count();

    // --- engine internals ---
    // The step's time, set before input and updates run, so a wait started there counts
    // from this step; what they add fires from the next step on.
    static void BeginStep(double now);
    static void Step(double now);
    // How many Seen timed calls Step has run; the count of the step is in the difference.
    static uint64_t SeenCallsRun();
    static void Clear();
    static double Now();
};

}  // namespace engine
