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

// The runner. Tweens played during a step wait in `pending` until the next step, so a
// completion callback may play or kill tweens while `active` is being walked.
struct Runner {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> pending;
    bool stepping = false;
    bool dirty = false;  // some tween in `active` has ended and waits to be dropped
};
Runner runner;

// Which property a tween drives; one class serves them all so a step stays a plain switch.
enum class Prop : uint8_t { LocalPos, AnchorPos, Scale, Euler, Fill, TextAlpha, ImageAlpha };
constexpr uint8_t AX = 1, AY = 2, AZ = 4, ALL = AX | AY | AZ;

uint8_t ToAlpha(float a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)); }

class PropertyTween final : public Tween {
public:
    PropertyTween(Prop p, GameObject* obj, Component* comp, Vec3 end, uint8_t axes, bool by, float seconds)
        : prop(p), target(obj), part(comp), to(end), mask(axes), relative(by) {
        duration = seconds;
    }

    bool Targets(const GameObject* obj) const override { return obj && obj == target; }

protected:
    void Begin() override {
        if (!target) return;
        from = Read();
        if (relative) to = from + to;
        if (prop == Prop::Euler) {
            requested = to;
            to = {from.x + DeltaAngle(from.x, to.x), from.y + DeltaAngle(from.y, to.y),
                  from.z + DeltaAngle(from.z, to.z)};
        }
    }

    void Apply(float t) override {
        if (!target) return;
        // The end is written exactly as asked (a turn from 350 to 10 ends at 10, not 370).
        if (t >= 1.0f) Write(prop == Prop::Euler ? requested : to);
        else Write(Lerp(from, to, t));
    }

private:
    Vec3 Read() const {
        switch (prop) {
            case Prop::LocalPos: return target->LocalPosition();
            case Prop::AnchorPos: return {target->anchoredPosition.x, target->anchoredPosition.y, 0};
            case Prop::Scale: return target->localScale;
            case Prop::Euler: return target->localEuler;
            case Prop::Fill: return {static_cast<Image*>(part)->fillAmount, 0, 0};
            case Prop::TextAlpha: return {static_cast<Text*>(part)->color.a / 255.0f, 0, 0};
            case Prop::ImageAlpha: return {static_cast<Image*>(part)->color.a / 255.0f, 0, 0};
        }
        return {};
    }

    static void Masked(Vec3& dst, Vec3 v, uint8_t m) {
        if (m & AX) dst.x = v.x;
        if (m & AY) dst.y = v.y;
        if (m & AZ) dst.z = v.z;
    }

    void Write(Vec3 v) {
        switch (prop) {
            case Prop::LocalPos: {
                Vec3 p = mask == ALL ? v : target->LocalPosition();
                Masked(p, v, mask);
                target->SetLocalPosition(p);
                break;
            }
            case Prop::AnchorPos:
                if (mask & AX) target->anchoredPosition.x = v.x;
                if (mask & AY) target->anchoredPosition.y = v.y;
                break;
            case Prop::Scale: Masked(target->localScale, v, mask); break;
            case Prop::Euler: Masked(target->localEuler, v, mask); break;
            case Prop::Fill: static_cast<Image*>(part)->fillAmount = std::clamp(v.x, 0.0f, 1.0f); break;
            case Prop::TextAlpha: static_cast<Text*>(part)->color.a = ToAlpha(v.x); break;
            case Prop::ImageAlpha: static_cast<Image*>(part)->color.a = ToAlpha(v.x); break;
        }
    }

    Prop prop;
    GameObject* target;  // null when the caller's object was missing: the tween only keeps time
    Component* part;     // the image or label for colour and fill tweens
    Vec3 from, to, requested;
    uint8_t mask;
    bool relative;
};

class ValueTween final : public Tween {
public:
    ValueTween(float a, float b, float seconds, std::function<void(float)> f, GameObject* o)
        : start(a), end(b), set(std::move(f)), owner(o) {
        duration = seconds;
    }
    bool Targets(const GameObject* obj) const override { return obj && obj == owner; }

protected:
    void Apply(float t) override {
        if (set) set(t >= 1.0f ? end : Lerp(start, end, t));
    }

private:
    float start, end;
    std::function<void(float)> set;
    GameObject* owner;
};

TweenPtr Make(const char* what, Prop p, GameObject* obj, Component* comp, Vec3 to, uint8_t axes, bool by,
              float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log(std::string("Tween ") + what + ": bad duration, played as 0");
        seconds = 0;
    }
    if (!obj) LogOnce(std::string("Tween ") + what + " on a missing object: it only keeps time");
    return std::make_shared<PropertyTween>(p, obj, comp, to, axes, by, seconds);
}

template <class Part>
TweenPtr MakeOnPart(const char* what, Prop p, Part* part, float to, float seconds) {
    GameObject* obj = part ? part->gameObject : nullptr;
    return Make(what, p, obj, part, {to, 0, 0}, AX, false, seconds);
}

// Whole length of a tween as a step of a sequence sees it.
double TotalLength(const Tween& t, float length) {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0f, t.delay) + static_cast<double>(std::max(0.0f, length)) * std::max(1, t.loops);
}

}  // namespace

// ---------------------------------------------------------------- Tween

bool Tween::Advance(float dt) {
    if (killed) return true;
    double step = dt;
    if (waited < delay) {
        waited += step;
        if (waited < delay - EPS) return false;
        step = std::max(0.0, waited - delay);
        waited = delay;
    }
    if (!begun) {
        begun = true;
        Begin();
    }
    bool runEnded = Run(step);
    if (killed) return true;  // a callback inside a sequence ended it
    if (!runEnded) return false;
    ++loopsDone;
    if (loops < 0 || loopsDone < loops) {
        Rewind();
        return false;
    }
    killed = true;
    runner.dirty = true;
    RunOnComplete();
    return true;
}

bool Tween::Run(double dt) {
    elapsed += dt;
    if (!(elapsed < duration - EPS)) {  // a NaN duration ends at once too
        Apply(1.0f);
        return true;
    }
    Apply(Tweens::Evaluate(ease, static_cast<float>(elapsed / duration)));
    return false;
}

void Tween::Rewind() {
    // Keep the part of the step past the end, so endless loops do not drift.
    elapsed = duration > EPS ? std::max(0.0, elapsed - duration) : 0.0;
}

void Tween::ResetRun() {
    killed = false;
    waited = 0;
    elapsed = 0;
    loopsDone = 0;
    Rewind();
}

void Tween::Finish(bool runCallback) {
    if (killed) return;
    killed = true;
    runner.dirty = true;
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

bool Sequence::Run(double dt) {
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
            if (!m->killed && !m->Advance(static_cast<float>(remaining))) groupDone = false;
            if (killed) return false;
        }
        stepElapsed += remaining;
        if (!groupDone || stepElapsed < stepLength - EPS) return false;
        remaining = std::max(0.0, stepElapsed - stepLength);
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
    return Make("LocalMove", Prop::LocalPos, obj, nullptr, to, ALL, false, s);
}
TweenPtr Tweens::LocalMoveX(GameObject* obj, float x, float s) {
    return Make("LocalMoveX", Prop::LocalPos, obj, nullptr, {x, 0, 0}, AX, false, s);
}
TweenPtr Tweens::LocalMoveY(GameObject* obj, float y, float s) {
    return Make("LocalMoveY", Prop::LocalPos, obj, nullptr, {0, y, 0}, AY, false, s);
}
TweenPtr Tweens::LocalMoveBy(GameObject* obj, Vec3 by, float s) {
    return Make("LocalMoveBy", Prop::LocalPos, obj, nullptr, by, ALL, true, s);
}
TweenPtr Tweens::AnchorMove(GameObject* obj, Vec2 to, float s) {
    return Make("AnchorMove", Prop::AnchorPos, obj, nullptr, {to.x, to.y, 0}, AX | AY, false, s);
}
TweenPtr Tweens::AnchorMoveX(GameObject* obj, float x, float s) {
    return Make("AnchorMoveX", Prop::AnchorPos, obj, nullptr, {x, 0, 0}, AX, false, s);
}
TweenPtr Tweens::AnchorMoveY(GameObject* obj, float y, float s) {
    return Make("AnchorMoveY", Prop::AnchorPos, obj, nullptr, {0, y, 0}, AY, false, s);
}
TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, float s) {
    return Make("Scale", Prop::Scale, obj, nullptr, to, ALL, false, s);
}
TweenPtr Tweens::ScaleX(GameObject* obj, float x, float s) {
    return Make("ScaleX", Prop::Scale, obj, nullptr, {x, 0, 0}, AX, false, s);
}
TweenPtr Tweens::ScaleY(GameObject* obj, float y, float s) {
    return Make("ScaleY", Prop::Scale, obj, nullptr, {0, y, 0}, AY, false, s);
}
TweenPtr Tweens::Rotate(GameObject* obj, Vec3 toEuler, float s) {
    return Make("Rotate", Prop::Euler, obj, nullptr, toEuler, ALL, false, s);
}
TweenPtr Tweens::Fill(Image* image, float to, float s) { return MakeOnPart("Fill", Prop::Fill, image, to, s); }
TweenPtr Tweens::Fade(Text* text, float alpha, float s) {
    return MakeOnPart("Fade", Prop::TextAlpha, text, alpha, s);
}
TweenPtr Tweens::FadeImage(Image* image, float alpha, float s) {
    return MakeOnPart("FadeImage", Prop::ImageAlpha, image, alpha, s);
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
        Tween* t = runner.active[i].get();
        if (!t->killed) t->Advance(dt);
    }
    runner.stepping = false;
    if (runner.dirty) {
        runner.dirty = false;
        std::erase_if(runner.active, [](const TweenPtr& t) { return t->killed; });
        std::erase_if(runner.pending, [](const TweenPtr& t) { return t->killed; });
    }
}

void Tweens::Clear() {
    for (const TweenPtr& t : runner.active) t->killed = true;
    for (const TweenPtr& t : runner.pending) t->killed = true;
    runner.pending.clear();
    // During a step the walk still holds `active`; it is emptied when the step ends.
    if (runner.stepping) runner.dirty = true;
    else runner.active.clear();
}

float Tweens::Evaluate(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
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

}  // namespace engine
