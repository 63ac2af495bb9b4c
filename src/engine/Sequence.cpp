#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/TweenInternals.h"

namespace engine {

using tween_internals::EPS;
using tween_internals::Leftover;

namespace {

// A tween belongs to one sequence, or plays on its own: taken, it is marked as playing, so
// neither Play nor another sequence runs it a second time.
bool Take(const TweenPtr& t, const char* what) {
    if (t && !t->playing && !t->killed) {
        t->playing = true;
        return true;
    }
    Log(std::string("Sequence::") + what + (t ? ": the tween already plays elsewhere" : ": no tween"));
    return false;
}

// The members of a group, from the step's list or from the few kept at hand.
Tween* Raw(Tween* t) { return t; }
Tween* Raw(const TweenPtr& t) { return t.get(); }

}  // namespace

// As long as its interval or its longest tween, delay and loops included.
float Sequence::Step::Length() const {
    double len = interval;
    for (const TweenPtr& t : group) {
        if (t->loops < 0) return std::numeric_limits<float>::infinity();
        double once = std::max(0.0f, t->Length());
        len = std::max(len, std::max(0.0, double{t->delay}) + once * std::max(1, t->loops));
    }
    return static_cast<float>(len);
}

Sequence::Step& Sequence::NewStep() {
    steps.emplace_back();
    return steps.back();
}

bool Sequence::Frozen(const char* what) const {
    if (!begun) return false;
    Log(std::string("Sequence::") + what + ": the sequence has begun; build a new one");
    return true;
}

Sequence& Sequence::Append(TweenPtr t) {
    if (!Frozen("Append") && Take(t, "Append")) NewStep().group.push_back(std::move(t));
    return *this;
}

Sequence& Sequence::Join(TweenPtr t) {
    if (Frozen("Join") || !Take(t, "Join")) return *this;
    if (steps.empty()) NewStep();
    steps.back().group.push_back(std::move(t));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!Frozen("AppendInterval")) NewStep().interval = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    if (!Frozen("AppendCallback")) NewStep().call = std::move(f);
    return *this;
}

bool Sequence::Targets(const GameObject* obj) const {
    for (const Step& s : steps)
        for (const TweenPtr& t : s.group)
            if (t->Targets(obj)) return true;
    return false;
}

float Sequence::Length() const {
    double len = 0;
    for (const Step& s : steps) len += s.Length();
    return static_cast<float>(len);
}

// Advances the tweens of the current step; false while any of them runs on.
template <class List>
bool Sequence::AdvanceGroup(const List& members, size_t count, double dt) {
    bool done = true;
    for (size_t k = 0; k < count; ++k) {
        Tween* m = Raw(members[k]);
        if (m->killed) continue;
        if (m->QuickStep(dt) || !m->Advance(static_cast<float>(dt))) done = false;
        if (killed) return false;  // a member's callback ended this sequence
    }
    return done;
}

// A sequence runs one step at a time; a step ends when all of its tweens have ended and its
// interval has passed, and the time left over in that frame goes on to the next step, so a
// call appended after a move runs in the very step the move ends.

bool Sequence::RunSteps(double dt) {
    // The steps do not change once begun, so holding on to the current one is safe.
    double remaining = dt;
    while (current < steps.size()) {
        const Step& s = steps[current];
        if (!stepStarted) {
            stepStarted = true;
            stepElapsed = 0;
            stepLength = s.Length();
            liveCount = s.group.size() <= LIVE_MAX ? static_cast<uint8_t>(s.group.size()) : 0;
            for (size_t k = 0; k < liveCount; ++k) live[k] = s.group[k].get();
            if (s.call) {
                s.call();
                if (killed) return false;
            }
        }
        bool groupDone = liveCount || s.group.empty() ? AdvanceGroup(live, liveCount, remaining)
                                                      : AdvanceGroup(s.group, s.group.size(), remaining);
        if (killed) return false;
        stepElapsed += remaining;
        if (!groupDone || stepElapsed < stepLength - EPS) return false;
        remaining = Leftover(stepElapsed - stepLength);
        ++current;
        stepStarted = false;
    }
    return true;
}

void Sequence::Rewind() {
    current = 0;
    stepElapsed = 0;
    stepStarted = false;
    for (Step& s : steps)
        for (TweenPtr& t : s.group) t->ResetRun();
}

void Sequence::JumpToEnd() {
    // Every remaining step ends as if played through: members reach their end values and run
    // their callbacks, and the remaining calls run, in order.
    for (size_t i = current; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if ((i != current || !stepStarted) && s.call) s.call();
        for (const TweenPtr& m : s.group) m->Finish(true);
    }
    current = steps.size();
}

}  // namespace engine
