#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Image;
class Text;

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutBack, OutCubic };

// One animation: a property tween, or a sequence of steps (each step a group of tweens that
// run in parallel, a pause or a call). Built fluently, then handed to Tweens::Play; a tween
// plays once.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease e) { ease = e; return *this; }
    Tween& SetId(std::string value) { id = std::move(value); return *this; }
    Tween& OnComplete(std::function<void()> f) { onComplete = std::move(f); return *this; }
    // -1 loops forever; n > 1 plays n times. A loop restarts from the values taken at the first start.
    Tween& SetLoops(int n) { loops = n; return *this; }
    Tween& SetDelay(float seconds) { delay = seconds; return *this; }

    float duration = 0;
    Ease ease = Ease::OutQuad;
    std::string id;
    std::function<void()> onComplete;
    int loops = 1;
    float delay = 0;

    // --- engine internals ---
    // Advances by dt; returns true once finished (callbacks already run).
    bool Advance(float dt);
    // Jumps to the end values (the completion callback runs when `complete` says so).
    void Finish(bool runCallback);
    virtual bool Targets(const GameObject* obj) const = 0;
    bool killed = false;   // ended: finished, killed or cleared
    bool playing = false;  // handed to Tweens::Play or to a sequence (a tween plays once)

protected:
    virtual void Begin() {}          // take start values (and "by" targets)
    virtual void Apply(float) {}     // t in 0..1, already eased for property tweens
    virtual float Length() const { return duration; }
    // One mid-run step of a plain tween: eases the run's fraction and applies it. A property
    // tween picks one compiled for its property and ease, so a step is one call.
    using MidStep = void (*)(Tween& self, float fraction);
    virtual MidStep PickMidStep() const;
    // Back to the start of a run for the next loop; the start values stay those of the first start.
    virtual void Rewind();
    // Applies the end of the current run (and, for a sequence, of its remaining steps).
    virtual void JumpToEnd() { Apply(1.0f); }
    // Ready to run again inside a looping sequence: delay, loops and run start over.
    void ResetRun();
    void RunOnComplete();
    bool begun = false;
    double elapsed = 0;  // within the current loop, after the delay
    double waited = 0;
    int loopsDone = 0;
    friend class Sequence;

private:
    friend class Tweens;
    // The common step of a plain tween in mid-run, inlined into the runner; false (and nothing
    // done) when the step needs Advance: a start, an end, a sequence.
    bool QuickStep(double dt);
    void MarkEnded();
    // One run (one loop) forward by dt; true when the run reached its end in this step.
    bool Run(double dt);
    bool isSequence = false;  // runs its steps instead of Run: a flag, not a virtual call per step
    bool started = false;     // delay over and start values taken, in this run
    bool quick = false;       // started, plain and not ended: QuickStep may take the step
    double endAt = 0;         // the run ends once elapsed reaches this (duration less the slack)
    double perSecond = 0;     // 1 / duration, so a step multiplies instead of dividing
    MidStep midStep = nullptr;
    static void EasedApply(Tween& self, float fraction);  // the mid step of any other tween
};

using TweenPtr = std::shared_ptr<Tween>;

// A handle that stays safe after the tween ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const TweenPtr& t) : tween(t) {}
    bool IsActive() const;
    // Stops the tween; with complete = true it first jumps to its end and runs its callback.
    void Kill(bool complete = false);

private:
    std::weak_ptr<Tween> tween;
};

// A sequence of steps; each Append starts after the previous step ends, each Join runs with it.
// Its steps are fixed once it begins. Killing it with completing plays the rest at once: the
// remaining tweens reach their ends and call back, the remaining calls run, in order. Its own
// ease is not used; each tween keeps its own.
class Sequence final : public Tween {
public:
    Sequence() { isSequence = true; }
    Sequence& Append(TweenPtr t);
    Sequence& Join(TweenPtr t);
    // For a tween straight from the fluent calls: Append(Tweens::Fill(...)->SetEase(...)).
    Sequence& Append(Tween& t) { return Append(t.weak_from_this().lock()); }
    Sequence& Join(Tween& t) { return Join(t.weak_from_this().lock()); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    bool Targets(const GameObject* obj) const override;

protected:
    float Length() const override;
    void Rewind() override;
    void JumpToEnd() override;

private:
    struct Step {
        std::vector<TweenPtr> group;
        float interval = 0;
        std::function<void()> call;
        float Length() const;
    };
    friend class Tween;
    bool RunSteps(double dt);
    template <class List>
    bool AdvanceGroup(const List& members, size_t count, double dt);
    Step& NewStep();
    // A sequence that has begun keeps its steps as they are; adding to it is refused (logged).
    bool Frozen(const char* what) const;
    std::vector<Step> steps;
    size_t current = 0;
    double stepElapsed = 0;
    double stepLength = 0;     // of the current step, taken when it starts
    bool stepStarted = false;  // its call has run
    // The current step's tweens when they are few, so a step reaches them without going
    // through the step list (0: use the step's own list).
    static constexpr size_t LIVE_MAX = 4;
    uint8_t liveCount = 0;
    Tween* live[LIVE_MAX] = {};
};

// The tween runner and the builders for every animated property.
class Tweens {
public:
    // Property tweens (not yet running until Play).
    static TweenPtr LocalMove(GameObject* obj, Vec3 to, float seconds);
    static TweenPtr LocalMoveX(GameObject* obj, float x, float seconds);
    static TweenPtr LocalMoveY(GameObject* obj, float y, float seconds);
    static TweenPtr LocalMoveBy(GameObject* obj, Vec3 by, float seconds);  // target taken at start
    static TweenPtr AnchorMove(GameObject* obj, Vec2 to, float seconds);
    static TweenPtr AnchorMoveX(GameObject* obj, float x, float seconds);
    static TweenPtr AnchorMoveY(GameObject* obj, float y, float seconds);
    static TweenPtr Scale(GameObject* obj, Vec3 to, float seconds);
    static TweenPtr ScaleX(GameObject* obj, float x, float seconds);
    static TweenPtr ScaleY(GameObject* obj, float y, float seconds);
    // Turns the shortest way round on each axis (degrees).
    static TweenPtr Rotate(GameObject* obj, Vec3 toEuler, float seconds);
    static TweenPtr Fill(Image* image, float to, float seconds);
    static TweenPtr Fade(Text* text, float alpha, float seconds);   // alpha 0..1
    static TweenPtr FadeImage(Image* image, float alpha, float seconds);
    static TweenPtr Value(float from, float to, float seconds, std::function<void(float)> set,
                          GameObject* owner = nullptr);
    static std::shared_ptr<Sequence> NewSequence();

    // Runs the tween from the next step on.
    static TweenHandle Play(TweenPtr t);
    static TweenHandle Play(Tween& t) { return Play(t.weak_from_this().lock()); }

    // Kills every running tween with this id; returns how many.
    static int Kill(const std::string& id, bool complete = false);
    // Kills every running tween that animates this object; a sequence holding one goes whole.
    static int KillTarget(const GameObject* obj, bool complete = false);
    static int ActiveCount();

    // --- engine internals ---
    static void Step(float dt);
    static void Clear();
    static float Evaluate(Ease e, float t);
};

}  // namespace engine
