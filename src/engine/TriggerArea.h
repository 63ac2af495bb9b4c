#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A 2D trigger: a probe moving over trigger areas tells its object the name of the area it
// last entered (the wheel's pointer over the sectors, for instance). An area is its object's
// drawn rectangle, or, given `sector` degrees, the slice of a ring about its parent's pivot
// that is centred on the area's own direction and runs between the two `radii`: slices that
// share a parent then meet at every radius, where rectangles would meet at one only. A probe
// tests its own pivot point. A probe given `areas` only looks at the areas below that object
// (each pointer of a double wheel reads its own wheel).
class TriggerArea : public Component {
public:
    float sector = 0;  // degrees; 0: the rectangle
    Vec2 radii;        // inner and outer radius of the slice, in the parent's units

    bool Contains(Vec2 canvasPoint) const;
    void Bind(Binder& b) override;
};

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
