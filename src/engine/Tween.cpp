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

constexpr size_t PREFETCH_AHEAD = 4;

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

// Rounded to the nearest step of 255, as Text::SetAlpha does (a is never negative here).
uint8_t ToAlpha(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

template <uint8_t M>
void Masked(Vec3& dst, Vec3 v) {
    if constexpr ((M & AX) != 0) dst.x = v.x;
    if constexpr ((M & AY) != 0) dst.y = v.y;
    if constexpr ((M & AZ) != 0) dst.z = v.z;
}

// A tween whose object was missing: it keeps its time and calls back, so the caller's flow
// goes on as if the move had been seen.
class TimeKeeper final : public Tween {
public:
    explicit TimeKeeper(float seconds) { duration = seconds; }
    bool Targets(const GameObject*) const override { return false; }
};

// M: the axes it drives (a move along x leaves y to others).
template <Prop P, uint8_t M>
class PropertyTween final : public Tween {
public:
    PropertyTween(GameObject* obj, Component* comp, Vec3 end, bool by, float seconds)
        : target(obj), part(comp), to(end), relative(by) {
        duration = seconds;
    }

    bool Targets(const GameObject* obj) const override { return obj && obj == target; }

protected:
    MidStep PickMidStep() const override {
        // In the order of Ease.
        static constexpr MidStep BY_EASE[] = {&Mid<Ease::Linear>, &Mid<Ease::OutQuad>,  &Mid<Ease::InQuad>,
                                              &Mid<Ease::InOutQuad>, &Mid<Ease::OutBack>, &Mid<Ease::OutCubic>};
        auto i = static_cast<size_t>(ease);
        return i < std::size(BY_EASE) ? BY_EASE[i] : &Mid<Ease::Linear>;
    }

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
            Vec3 p = M == ALL ? end : target->LocalPosition();
            Masked<M>(p, end);
            target->SetLocalPosition(p);
            last = end;
        } else {
            Write(end);
        }
    }

private:
    template <Ease E>
    static void Mid(Tween& self, float fraction) {
        auto& me = static_cast<PropertyTween&>(self);
        me.Write(Lerp(me.from, me.to, Ease01(E, fraction)));
    }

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
            if constexpr ((M & AX) != 0) target->anchoredPosition.x += v.x - last.x;
            if constexpr ((M & AY) != 0) target->anchoredPosition.y += v.y - last.y;
            if constexpr ((M & AZ) != 0) target->posZ = v.z;
            last = v;
        }
        if constexpr (P == Prop::AnchorPos) {
            if constexpr ((M & AX) != 0) target->anchoredPosition.x = v.x;
            if constexpr ((M & AY) != 0) target->anchoredPosition.y = v.y;
        }
        if constexpr (P == Prop::Scale) Masked<M>(target->localScale, v);
        if constexpr (P == Prop::Euler) Masked<M>(target->localEuler, v);
        if constexpr (P == Prop::Fill) static_cast<Image*>(part)->fillAmount = std::clamp(v.x, 0.0f, 1.0f);
        if constexpr (P == Prop::TextAlpha) static_cast<Text*>(part)->color.a = ToAlpha(v.x);
        if constexpr (P == Prop::ImageAlpha) static_cast<Image*>(part)->color.a = ToAlpha(v.x);
    }

    GameObject* target;
    Component* part;  // the image or label of colour and fill tweens
    Vec3 from, to, end, last;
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

template <Prop P, uint8_t M>
TweenPtr Make(const char* what, GameObject* obj, Vec3 to, bool by, float seconds) {
    seconds = SaneDuration(what, seconds);
    if (!obj) {
        LogOnce(std::string("Tween ") + what + " on a missing object: it only keeps time");
        return std::make_shared<TimeKeeper>(seconds);
    }
    return std::make_shared<PropertyTween<P, M>>(obj, nullptr, to, by, seconds);
}

template <Prop P, class Part>
TweenPtr MakeOnPart(const char* what, Part* part, float to, float seconds) {
    seconds = SaneDuration(what, seconds);
    if (!part) {
        LogOnce(std::string("Tween ") + what + " on a missing object: it only keeps time");
        return std::make_shared<TimeKeeper>(seconds);
    }
    return std::make_shared<PropertyTween<P, AX>>(part->gameObject, part, Vec3{to, 0, 0}, false, seconds);
}

}  // namespace

// ---------------------------------------------------------------- Tween

inline bool Tween::QuickStep(double dt) {
    double e = elapsed + dt;
    if (!quick || !(e < endAt)) return false;
    elapsed = e;
    midStep(*this, static_cast<float>(e * perSecond));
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
        midStep = PickMidStep();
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

// ---------------------------------------------------------------- Sequence
//
// A sequence runs one step at a time; a step ends when all of its tweens have ended and its
// interval has passed, and the time left over in that frame goes on to the next step, so a
// call appended after a move runs in the very step the move ends.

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
}  // namespace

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

namespace {
Tween* Raw(Tween* t) { return t; }
Tween* Raw(const TweenPtr& t) { return t.get(); }
}  // namespace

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

// ---------------------------------------------------------------- builders
// The name goes into the log line when the object is missing.

TweenPtr Tweens::LocalMove(GameObject* obj, Vec3 to, float s) {
    return Make<Prop::LocalPos, ALL>("LocalMove", obj, to, false, s);
}
TweenPtr Tweens::LocalMoveX(GameObject* obj, float x, float s) {
    return Make<Prop::LocalPos, AX>("LocalMoveX", obj, {x, 0, 0}, false, s);
}
TweenPtr Tweens::LocalMoveY(GameObject* obj, float y, float s) {
    return Make<Prop::LocalPos, AY>("LocalMoveY", obj, {0, y, 0}, false, s);
}
TweenPtr Tweens::LocalMoveBy(GameObject* obj, Vec3 by, float s) {
    return Make<Prop::LocalPos, ALL>("LocalMoveBy", obj, by, true, s);
}
TweenPtr Tweens::AnchorMove(GameObject* obj, Vec2 to, float s) {
    return Make<Prop::AnchorPos, AX | AY>("AnchorMove", obj, {to.x, to.y, 0}, false, s);
}
TweenPtr Tweens::AnchorMoveX(GameObject* obj, float x, float s) {
    return Make<Prop::AnchorPos, AX>("AnchorMoveX", obj, {x, 0, 0}, false, s);
}
TweenPtr Tweens::AnchorMoveY(GameObject* obj, float y, float s) {
    return Make<Prop::AnchorPos, AY>("AnchorMoveY", obj, {0, y, 0}, false, s);
}
TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, float s) {
    return Make<Prop::Scale, ALL>("Scale", obj, to, false, s);
}
TweenPtr Tweens::ScaleX(GameObject* obj, float x, float s) {
    return Make<Prop::Scale, AX>("ScaleX", obj, {x, 0, 0}, false, s);
}
TweenPtr Tweens::ScaleY(GameObject* obj, float y, float s) {
    return Make<Prop::Scale, AY>("ScaleY", obj, {0, y, 0}, false, s);
}
TweenPtr Tweens::Rotate(GameObject* obj, Vec3 toEuler, float s) {
    return Make<Prop::Euler, ALL>("Rotate", obj, toEuler, false, s);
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
        // Running already, or inside a sequence: not twice. Ended: a tween plays once.
        Log(t->killed ? "Tweens::Play: this tween has ended and does not play again"
                      : "Tweens::Play: this tween plays already (on its own or in a sequence)");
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
    // Only the tweens present at the start of the step; `active` neither grows nor moves
    // meanwhile (plays go to `pending`, drops wait for the end).
    const TweenPtr* items = runner.active.data();
    const size_t n = runner.active.size();
    auto stepOne = [dt](Tween* t) {
        if (!t->QuickStep(dt) && !t->killed) t->Advance(dt);
    };
    size_t i = 0;
    for (; i + PREFETCH_AHEAD < n; ++i) {
        // The tweens lie apart on the heap and the walk is memory-bound: ask early for the lines
        // a mid-run step reads.
        const char* ahead = reinterpret_cast<const char*>(items[i + PREFETCH_AHEAD].get());
        __builtin_prefetch(ahead + 64);
        __builtin_prefetch(ahead + 128);
        __builtin_prefetch(ahead + 192);
        stepOne(items[i].get());
    }
    for (; i < n; ++i) stepOne(items[i].get());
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
