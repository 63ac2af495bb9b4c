#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenInternals.h"

namespace engine {

using tween_internals::Ease01;

namespace {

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
        static constexpr MidStep BY_EASE[] = {&Mid<Ease::Linear>,    &Mid<Ease::OutQuad>, &Mid<Ease::InQuad>,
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

protected:
    // A fill is asked about the amount it writes, so an image can tell which amounts look alike.
    float LookValue(float t) const override {
        if constexpr (P == Prop::Fill) return std::clamp(Lerp(from, to, t).x, 0.0f, 1.0f);
        return t;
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
        if (set) set(LookValue(t));
    }
    float LookValue(float t) const override { return t >= 1.0f ? stop : Lerp(start, stop, t); }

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
TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, float s) { return Make<Prop::Scale, ALL>("Scale", obj, to, false, s); }
TweenPtr Tweens::ScaleX(GameObject* obj, float x, float s) {
    return Make<Prop::Scale, AX>("ScaleX", obj, {x, 0, 0}, false, s);
}
TweenPtr Tweens::ScaleY(GameObject* obj, float y, float s) {
    return Make<Prop::Scale, AY>("ScaleY", obj, {0, y, 0}, false, s);
}
TweenPtr Tweens::Rotate(GameObject* obj, Vec3 toEuler, float s) {
    return Make<Prop::Euler, ALL>("Rotate", obj, toEuler, false, s);
}
TweenPtr Tweens::Fill(Image* image, float to, float s) {
    TweenPtr fill = MakeOnPart<Prop::Fill>("Fill", image, to, s);
    // A ring running down changes its picture by whole steps of its outline: the window sleeps
    // through the amounts between two of them.
    if (image) fill->SetLook([image](float amount) { return image->FillLook(amount); });
    return fill;
}
TweenPtr Tweens::Fade(Text* text, float alpha, float s) { return MakeOnPart<Prop::TextAlpha>("Fade", text, alpha, s); }
TweenPtr Tweens::FadeImage(Image* image, float alpha, float s) {
    return MakeOnPart<Prop::ImageAlpha>("FadeImage", image, alpha, s);
}
TweenPtr Tweens::Value(float from, float to, float s, std::function<void(float)> set, GameObject* owner) {
    return std::make_shared<ValueTween>(from, to, s, std::move(set), owner);
}
std::shared_ptr<Sequence> Tweens::NewSequence() { return std::make_shared<Sequence>(); }

// ---------------------------------------------------------------- runner

namespace {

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

void tween_internals::NoteEnded() { runner.dirty = true; }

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

int64_t Tweens::QuietSteps(float dt, int64_t limit) {
    for (const TweenPtr& t : runner.pending)
        if (!t->killed) return 0;  // it starts at the next step
    for (const TweenPtr& t : runner.active) {
        if (t->killed) continue;
        limit = std::min(limit, t->QuietSteps(dt, limit));
        if (limit == 0) break;
    }
    return limit;
}

void Tweens::SkipQuietSteps(float dt, int64_t n) {
    for (const TweenPtr& t : runner.active)
        if (!t->killed) t->SkipQuietSteps(dt, n);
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
