#include "engine/Tween.h"

#include "engine/TweenInternals.h"

namespace engine {

using tween_internals::Ease01;
using tween_internals::EPS;
using tween_internals::Leftover;

void Tween::MarkEnded() {
    killed = true;
    quick = false;
    tween_internals::NoteEnded();
}

bool Tween::Advance(float dt) {
    if (killed) return true;
    double step = dt;
    if (!started) {
        if (waited < delay) {
            waited += step;
            if (waited < delay - EPS) return false;
            step = Leftover(waited - delay);
            waited = delay;
        }
        if (!begun) {
            begun = true;
            Begin();
        }
        started = true;
        quick = !runSteps;
        midStep = PickMidStep();
        endAt = static_cast<double>(duration) - EPS;
        perSecond = duration > 0 ? 1.0 / duration : 0.0;
    }
    bool runEnded = runSteps ? runSteps(*this, step) : Run(step);
    if (killed) return true;  // a callback inside a sequence ended it
    if (!runEnded) return false;
    ++loopsDone;
    if (loops < 0 || loopsDone < loops) {
        Rewind();
        return false;
    }
    MarkEnded();
    RunOnComplete();
    return true;
}

int64_t Tween::QuietSteps(double dt, int64_t limit) const {
    if (!quick || killed || !look || runSteps) return 0;
    // The same sums as the steps would make, so the answer holds to the bit.
    const uint64_t seen = look(LookValue(Ease01(ease, static_cast<float>(elapsed * perSecond))));
    double e = elapsed;
    for (int64_t k = 0; k < limit; ++k) {
        e += dt;
        if (!(e < endAt)) return k;  // the end runs the completion: it is stepped
        if (look(LookValue(Ease01(ease, static_cast<float>(e * perSecond)))) != seen) return k;
    }
    return limit;
}

void Tween::SkipQuietSteps(double dt, int64_t n) {
    for (int64_t k = 0; k < n; ++k) elapsed += dt;
}

void Tween::EasedApply(Tween& self, float fraction) { self.Apply(Ease01(self.ease, fraction)); }

Tween::MidStep Tween::PickMidStep() const { return &EasedApply; }

bool Tween::Run(double dt) {
    elapsed += dt;
    if (elapsed < endAt) {
        Apply(Ease01(ease, static_cast<float>(elapsed * perSecond)));
        return false;
    }
    Apply(1.0f);  // also a NaN duration: it ends at once
    return true;
}

void Tween::Rewind() {
    // Keep the part of the step past the end, so endless loops do not drift.
    elapsed = duration > EPS ? Leftover(elapsed - duration) : 0.0;
}

void Tween::ResetRun() {
    killed = false;
    started = false;
    quick = false;
    waited = 0;
    elapsed = 0;
    loopsDone = 0;
    Rewind();
}

void Tween::Finish(bool runCallback) {
    if (killed) return;
    MarkEnded();
    if (!runCallback) return;
    if (!begun) {
        begun = true;
        Begin();
    }
    JumpToEnd();
    RunOnComplete();
}

void Tween::RunOnComplete() {
    if (!onComplete) return;
    // Called from a local: the callback may replace it, or drop the last owner of this tween's state.
    std::function<void()> f = std::move(onComplete);
    onComplete = nullptr;
    f();
    if (!onComplete) onComplete = std::move(f);
}

// ---------------------------------------------------------------- TweenHandle

bool TweenHandle::IsActive() const {
    TweenPtr t = tween.lock();
    return t && t->playing && !t->killed;
}

void TweenHandle::Kill(bool complete) {
    if (TweenPtr t = tween.lock()) t->Finish(complete);
}

}  // namespace engine
