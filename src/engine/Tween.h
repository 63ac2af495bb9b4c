#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.h"

namespace engine {

class GameObject;

// One animation: a property tween, or a sequence of steps (each step a group of tweens that
// run in parallel, a pause or a call). Built fluently, then handed to Tweens::Play; a tween
// plays once.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease e) {
        ease = e;
        return *this;
    }
    Tween& SetId(std::string value) {
        id = std::move(value);
        return *this;
    }
    Tween& OnComplete(std::function<void()> f) {
        onComplete = std::move(f);
        return *this;
    }
    // -1 loops forever; n > 1 plays n times. A loop restarts from the values taken at the first start.
    Tween& SetLoops(int n) {
        loops = n;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay = seconds;
        return *this;
    }
    // What is seen at a value (the value handed to a value tween's setter, the eased fraction
    // for the others) when the picture changes in steps, as a fill does by whole pixels or a
    // clock by whole seconds: equal answers, same picture. A window may then sleep through
    // the steps between two changes instead of drawing the same picture at every step.
    Tween& SetLook(std::function<uint64_t(float)> f) {
        look = std::move(f);
        return *this;
    }

    float duration = 0;
    Ease ease = Ease::OutQuad;
    std::string id;
    std::function<void()> onComplete;
    int loops = 1;
    float delay = 0;
    std::function<uint64_t(float)> look;

    // --- engine internals ---
    // Advances by dt; returns true once finished (callbacks already run).
    bool Advance(float dt);
    // Jumps to the end values (the completion callback runs when `complete` says so).
    void Finish(bool runCallback);
    virtual bool Targets(const GameObject* obj) const = 0;
    // How many of the next steps of dt (at most `limit`) change nothing that is seen and
    // neither end a run nor start one: 0 without a look, or before the tween has started.
    int64_t QuietSteps(double dt, int64_t limit) const;
    // Moves on by n such steps without applying them; the next step applies the value it
    // would have had, to the bit, had every step run.
    void SkipQuietSteps(double dt, int64_t n);
    bool killed = false;   // ended: finished, killed or cleared
    bool playing = false;  // handed to Tweens::Play or to a sequence (a tween plays once)

protected:
    virtual void Begin() {}       // take start values (and "by" targets)
    virtual void Apply(float) {}  // t in 0..1, already eased for property tweens
    // What the look is asked about at the eased fraction t.
    virtual float LookValue(float t) const { return t; }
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
    // The common step of a plain tween in mid-run, inlined into the runner and a sequence's
    // group; false (and nothing done) when the step needs Advance: a start, an end, a sequence.
    bool QuickStep(double dt) {
        double e = elapsed + dt;
        if (!quick || !(e < endAt)) return false;
        elapsed = e;
        midStep(*this, static_cast<float>(e * perSecond));
        return true;
    }
    void MarkEnded();
    // One run (one loop) forward by dt; true when the run reached its end in this step.
    bool Run(double dt);
    // A sequence runs its steps instead of Run. Sequence sets this, as this file does not know
    // sequences: a plain tween pays one test per step, not a virtual call.
    using StepsRunner = bool (*)(Tween& self, double dt);
    StepsRunner runSteps = nullptr;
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

}  // namespace engine
