#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {

// A 2D trigger: a probe moving over trigger areas tells its object the name of the area it
// last entered (the wheel's pointer over the sectors, for instance). Areas are the objects'
// drawn rectangles; a probe tests its own pivot point. A probe given `areas` only looks at the
// areas below that object (each pointer of a double wheel reads its own wheel).
class TriggerArea : public Component {};

class TriggerProbe : public Component {
public:
    std::string lastEntered;
    std::function<void(const std::string&)> onEnter;
    GameObject* areas = nullptr;  // none: the whole scene
    void Update() override;
    // Checks at once (the engine also checks every step).
    void Check();
    // Whether the probe lies over an area as of the last check.
    bool Touching() const { return inside != nullptr; }
    void Bind(Binder& b) override;

private:
    const GameObject* inside = nullptr;
};

}  // namespace engine
