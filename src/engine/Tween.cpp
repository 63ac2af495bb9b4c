#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

namespace {

// Step times are sums of 1/60: without a little slack a 0.3 s move would end one step late.
constexpr double EPS = 1e-5;

// Time past an end that goes on to what follows. Less than EPS is only the rounding of the
// float step (1/60 as a float is a little long): carrying it would let endless loops drift
// off the step grid.
double Leftover(double over) { return over > EPS ? over : 0.0; }

// The runner. Tweens played during a step wait in `pending` until the next step, so a
// completion callback may play or kill tweens while `active` is being walked.
struct Runner {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> pending;
    bool stepping = false;
    bool dirty = false;  // some tween in `active` has ended and waits to be dropped
};
Runner runner;

// t already in 0..1.
inline float Ease01(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
    }
    return t;
}

// Which property a tween drives. Each is its own instantiation, so a step's Apply is a few
// plain stores.
enum class Prop : uint8_t { LocalPos, AnchorPos, Scale, Euler, Fill, TextAlpha, ImageAlpha };
constexpr uint8_t AX = 1, AY = 2, AZ = 4, ALL = AX | AY | AZ;

uint8_t ToAlpha(float a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)); }

void Masked(Vec3& dst, Vec3 v, uint8_t m) {
    if (m & AX) dst.x = v.x;
    if (m & AY) dst.y = v.y;
    if (m & AZ) dst.z = v.z;
}

// A tween whose object was missing: it keeps its time and calls back, so the caller's flow
// goes on as if the move had been seen.
class TimeKeeper final : public Tween {
public:
    explicit TimeKeeper(float seconds) { duration = seconds; }
    bool Targets(const GameObject*) const override { return false; }
};

template <Prop P>
class PropertyTween final : public Tween {
public:
    PropertyTween(GameObject* obj, Component* comp, Vec3 end, uint8_t axes, bool by, float seconds)
        : target(obj), part(comp), to(end), mask(axes), relative(by) {
        duration = seconds;
    }

    bool Targets(const GameObject* obj) const override { return obj && obj == target; }

protected:
    void Begin() override {
        from = Read();
        if (relative) to = from + to;
        end = to;
        if constexpr (P == Prop::Euler)
            to = {from.x + DeltaAngle(from.x, to.x), from.y + DeltaAngle(from.y, to.y),
                  from.z + DeltaAngle(from.z, to.z)};
        last = from;
    }

    void Apply(float t) override {
        if (t < 1.0f) {
            Write(Lerp(from, to, t));
            return;
        }
        // The end is written exactly as asked (a turn from 350 to 10 ends at 10, not 370).
        if constexpr (P == Prop::LocalPos) {
            Vec3 p = mask == ALL ? end : target->LocalPosition();
            Masked(p, end, mask);
            target->SetLocalPosition(p);
            last = end;
        } else {
            Write(end);
        }
    }

private:
    Vec3 Read() const {
        if constexpr (P == Prop::LocalPos) return target->LocalPosition();
        if constexpr (P == Prop::AnchorPos) return {target->anchoredPosition.x, target->anchoredPosition.y, 0};
        if constexpr (P == Prop::Scale) return target->localScale;
        if constexpr (P == Prop::Euler) return target->localEuler;
        if constexpr (P == Prop::Fill) return {static_cast<Image*>(part)->fillAmount, 0, 0};
        if constexpr (P == Prop::TextAlpha) return {static_cast<Text*>(part)->color.a / 255.0f, 0, 0};
        if constexpr (P == Prop::ImageAlpha) return {static_cast<Image*>(part)->color.a / 255.0f, 0, 0};
    }

    void Write(Vec3 v) {
        if constexpr (P == Prop::LocalPos) {
            // Between start and end only this step's change is added to the anchored position:
            // the local position is the anchored one plus an offset fixed by the parent's size
            // and the anchors, and SetLocalPosition would walk the parent chain every step. The
            // end goes through SetLocalPosition, so it is exact even if the layout changed.
            if (mask & AX) target->anchoredPosition.x += v.x - last.x;
            if (mask & AY) target->anchoredPosition.y += v.y - last.y;
            if (mask & AZ) target->posZ = v.z;
            last = v;
        }
        if constexpr (P == Prop::AnchorPos) {
            if (mask & AX) target->anchoredPosition.x = v.x;
            if (mask & AY) target->anchoredPosition.y = v.y;
        }
        if constexpr (P == Prop::Scale) Masked(target->localScale, v, mask);
        if constexpr (P == Prop::Euler) Masked(target->localEuler, v, mask);
        if constexpr (P == Prop::Fill) static_cast<Image*>(part)->fillAmount = std::clamp(v.x, 0.0f, 1.0f);
        if constexpr (P == Prop::TextAlpha) static_cast<Text*>(part)->color.a = ToAlpha(v.x);
        if constexpr (P == Prop::ImageAlpha) static_cast<Image*>(part)->color.a = ToAlpha(v.x);
    }

    GameObject* target;
    Component* part;  // the image or label of colour and fill tweens
    Vec3 from, to, end, last;
    uint8_t mask;
    bool relative;
};

class ValueTween final : public Tween {
public:
    ValueTween(float a, float b, float seconds, std::function<void(float)> f, GameObject* o)
        : start(a), stop(b), set(std::move(f)), owner(o) {
        duration = seconds;
    }
    bool Targets(const GameObject* obj) const override { return obj && obj == owner; }

protected:
    void Apply(float t) override {
        if (set) set(t >= 1.0f ? stop : Lerp(start, stop, t));
    }

private:
    float start, stop;
    std::function<void(float)> set;
    GameObject* owner;
};

float SaneDuration(const char* what, float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log(std::string("Tween ") + what + ": bad duration, played as 0");
    return 0;
}

template <Prop P>
TweenPtr Make(const char* what, GameObject* obj, Vec3 to, uint8_t axes, bool by, float seconds) {
    seconds = SaneDuration(what, seconds);
    if (!obj) {
        LogOnce(std::string("Tween ") + what + " on a missing object: it only keeps time");
        return std::make_shared<TimeKeeper>(seconds);
    }
    return std::make_shared<PropertyTween<P>>(obj, nullptr, to, axes, by, seconds);
}

template <Prop P, class Part>
TweenPtr MakeOnPart(const char* what, Part* part, float to, float seconds) {
    seconds = SaneDuration(what, seconds);
    if (!part) {
        LogOnce(std::string("Tween ") + what + " on a missing object: it only keeps time");
        return std::make_shared<TimeKeeper>(seconds);
    }
    return std::make_shared<PropertyTween<P>>(part->gameObject, part, Vec3{to, 0, 0}, AX, false, seconds);
}

// Whole length of a tween as a step of a sequence sees it.
double TotalLength(const Tween& t, float length) {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0f, t.delay) + static_cast<double>(std::max(0.0f, length)) * std::max(1, t.loops);
}

}  // namespace

// ---------------------------------------------------------------- Tween

inline bool Tween::QuickStep(double dt) {
    double e = elapsed + dt;
    if (!quick || !(e < endAt)) return false;
    elapsed = e;
    Apply(Ease01(ease, static_cast<float>(e * perSecond)));
    return true;
}

void Tween::MarkEnded() {
    killed = true;
    quick = false;
    runner.dirty = true;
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
        quick = !isSequence;
        endAt = static_cast<double>(duration) - EPS;
        perSecond = duration > 0 ? 1.0 / duration : 0.0;
    }
    bool runEnded = isSequence ? static_cast<Sequence*>(this)->RunSteps(step) : Run(step);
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

// ---------------------------------------------------------------- Sequence
//
// A sequence runs one step at a time; a step ends when all of its tweens have ended and its
// interval has passed, and the time left over in that frame goes on to the next step, so a
// call appended after a move runs in the very step the move ends.

float Sequence::Step::Length() const {
    double len = interval;
    for (const TweenPtr& t : group) len = std::max(len, TotalLength(*t, t->Length()));
    return static_cast<float>(len);
}

Sequence::Step& Sequence::NewStep() {
    steps.emplace_back();
    return steps.back();
}

Sequence& Sequence::Append(TweenPtr t) {
    if (!t || t->playing) {
        Log(t ? "Sequence::Append: the tween is already playing on its own" : "Sequence::Append: no tween");
        return *this;
    }
    NewStep().group.push_back(std::move(t));
    return *this;
}

Sequence& Sequence::Join(TweenPtr t) {
    if (!t || t->playing) {
        Log(t ? "Sequence::Join: the tween is already playing on its own" : "Sequence::Join: no tween");
        return *this;
    }
    if (steps.empty()) NewStep();
    steps.back().group.push_back(std::move(t));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    NewStep().interval = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    NewStep().call = std::move(f);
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

bool Sequence::CallStep(size_t index) {
    if (!steps[index].call) return true;
    // The call may append to this sequence (moving `steps`), so it runs from a local.
    std::function<void()> f = std::move(steps[index].call);
    f();
    if (index < steps.size() && !steps[index].call) steps[index].call = std::move(f);
    return !killed;
}

bool Sequence::RunSteps(double dt) {
    double remaining = dt;
    while (current < steps.size()) {
        if (!stepStarted) {
            stepStarted = true;
            stepElapsed = 0;
            stepLength = steps[current].Length();
            if (!CallStep(current)) return false;
        }
        bool groupDone = true;
        // By index: a callback of a member may append to this sequence.
        for (size_t k = 0; k < steps[current].group.size(); ++k) {
            Tween* m = steps[current].group[k].get();
            if (m->killed) continue;
            if (m->QuickStep(remaining) || !m->Advance(static_cast<float>(remaining))) groupDone = false;
            if (killed) return false;
        }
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
        if (i != current || !stepStarted) {
            std::function<void()> f = std::move(steps[i].call);
            if (f) f();
            if (i < steps.size() && !steps[i].call) steps[i].call = std::move(f);
        }
        for (size_t k = 0; k < steps[i].group.size(); ++k) {
            TweenPtr m = steps[i].group[k];
            m->Finish(true);
        }
    }
    current = steps.size();
}

// ---------------------------------------------------------------- builders

TweenPtr Tweens::LocalMove(GameObject* obj, Vec3 to, float s) {
    return Make<Prop::LocalPos>("LocalMove", obj, to, ALL, false, s);
}
TweenPtr Tweens::LocalMoveX(GameObject* obj, float x, float s) {
    return Make<Prop::LocalPos>("LocalMoveX", obj, {x, 0, 0}, AX, false, s);
}
TweenPtr Tweens::LocalMoveY(GameObject* obj, float y, float s) {
    return Make<Prop::LocalPos>("LocalMoveY", obj, {0, y, 0}, AY, false, s);
}
TweenPtr Tweens::LocalMoveBy(GameObject* obj, Vec3 by, float s) {
    return Make<Prop::LocalPos>("LocalMoveBy", obj, by, ALL, true, s);
}
TweenPtr Tweens::AnchorMove(GameObject* obj, Vec2 to, float s) {
    return Make<Prop::AnchorPos>("AnchorMove", obj, {to.x, to.y, 0}, AX | AY, false, s);
}
TweenPtr Tweens::AnchorMoveX(GameObject* obj, float x, float s) {
    return Make<Prop::AnchorPos>("AnchorMoveX", obj, {x, 0, 0}, AX, false, s);
}
TweenPtr Tweens::AnchorMoveY(GameObject* obj, float y, float s) {
    return Make<Prop::AnchorPos>("AnchorMoveY", obj, {0, y, 0}, AY, false, s);
}
TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, float s) {
    return Make<Prop::Scale>("Scale", obj, to, ALL, false, s);
}
TweenPtr Tweens::ScaleX(GameObject* obj, float x, float s) {
    return Make<Prop::Scale>("ScaleX", obj, {x, 0, 0}, AX, false, s);
}
TweenPtr Tweens::ScaleY(GameObject* obj, float y, float s) {
    return Make<Prop::Scale>("ScaleY", obj, {0, y, 0}, AY, false, s);
}
TweenPtr Tweens::Rotate(GameObject* obj, Vec3 toEuler, float s) {
    return Make<Prop::Euler>("Rotate", obj, toEuler, ALL, false, s);
}
TweenPtr Tweens::Fill(Image* image, float to, float s) { return MakeOnPart<Prop::Fill>("Fill", image, to, s); }
TweenPtr Tweens::Fade(Text* text, float alpha, float s) {
    return MakeOnPart<Prop::TextAlpha>("Fade", text, alpha, s);
}
TweenPtr Tweens::FadeImage(Image* image, float alpha, float s) {
    return MakeOnPart<Prop::ImageAlpha>("FadeImage", image, alpha, s);
}
TweenPtr Tweens::Value(float from, float to, float s, std::function<void(float)> set, GameObject* owner) {
    return std::make_shared<ValueTween>(from, to, s, std::move(set), owner);
}
std::shared_ptr<Sequence> Tweens::NewSequence() { return std::make_shared<Sequence>(); }

// ---------------------------------------------------------------- runner

TweenHandle Tweens::Play(TweenPtr t) {
    if (!t) {
        Log("Tweens::Play: no tween");
        return {};
    }
    if (t->playing) {
        // Running already: the same handle. Ended: a tween plays once; build a new one.
        if (t->killed) Log("Tweens::Play: this tween has ended and does not play again");
        return TweenHandle(t);
    }
    t->playing = true;
    runner.pending.push_back(t);
    return TweenHandle(t);
}

namespace {
// Kills matching tweens present when the call began; tweens their callbacks play live on.
template <class Match>
int KillWhere(Match match, bool complete) {
    int n = 0;
    auto visit = [&](std::vector<TweenPtr>& list, size_t count) {
        // By index, re-checking the size: a callback may clear the runner.
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            TweenPtr t = list[i];
            if (t->killed || !match(*t)) continue;
            t->Finish(complete);
            ++n;
        }
    };
    size_t na = runner.active.size(), np = runner.pending.size();
    visit(runner.active, na);
    visit(runner.pending, np);
    return n;
}
}  // namespace

int Tweens::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const Tween& t) { return t.id == id; }, complete);
}

// A tween inside a sequence that animates the object takes the whole sequence with it: the
// sequence's later steps may rely on the object too.
int Tweens::KillTarget(const GameObject* obj, bool complete) {
    if (!obj) return 0;
    return KillWhere([obj](const Tween& t) { return t.Targets(obj); }, complete);
}

int Tweens::ActiveCount() {
    int n = 0;
    for (const TweenPtr& t : runner.active) n += !t->killed;
    for (const TweenPtr& t : runner.pending) n += !t->killed;
    return n;
}

void Tweens::Step(float dt) {
    if (runner.stepping) return;
    runner.stepping = true;
    if (!runner.pending.empty()) {
        runner.active.insert(runner.active.end(), std::make_move_iterator(runner.pending.begin()),
                             std::make_move_iterator(runner.pending.end()));
        runner.pending.clear();
    }
    // Only the tweens present at the start of the step; `active` does not grow meanwhile.
    const size_t n = runner.active.size();
    for (size_t i = 0; i < n; ++i) {
        // The tweens lie apart on the heap: ask for the next ones early, the loop is memory-bound.
        if (i + 4 < n) {
            const char* ahead = reinterpret_cast<const char*>(runner.active[i + 4].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
            __builtin_prefetch(ahead + 192);
        }
        Tween* t = runner.active[i].get();
        if (!t->QuickStep(dt) && !t->killed) t->Advance(dt);
    }
    runner.stepping = false;
    if (runner.dirty) {
        runner.dirty = false;
        std::erase_if(runner.active, [](const TweenPtr& t) { return t->killed; });
        std::erase_if(runner.pending, [](const TweenPtr& t) { return t->killed; });
    }
}

void Tweens::Clear() {
    for (const TweenPtr& t : runner.active) t->MarkEnded();
    for (const TweenPtr& t : runner.pending) t->MarkEnded();
    runner.pending.clear();
    // During a step the walk still holds `active`; it is emptied when the step ends.
    if (runner.stepping) runner.dirty = true;
    else runner.active.clear();
}

float Tweens::Evaluate(Ease e, float t) { return Ease01(e, std::clamp(t, 0.0f, 1.0f)); }

}  // namespace engine
