#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// A sequence of steps; each Append starts after the previous step ends, each Join runs with it.
// Its steps are fixed once it begins. Killing it with completing plays the rest at once: the
// remaining tweens reach their ends and call back, the remaining calls run, in order. Its own
// ease is not used; each tween keeps its own.
class Sequence final : public Tween {
public:
    Sequence() {
        runSteps = [](Tween& self, double dt) { return static_cast<Sequence&>(self).RunSteps(dt); };
    }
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

}  // namespace engine
