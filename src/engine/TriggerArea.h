#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {

// A 2D trigger: a probe moving over trigger areas tells its object the name of the area it
// last entered (the wheel's pointer over the sectors, for instance). Areas are the objects'
// drawn rectangles; a probe tests its own pivot point.
class TriggerArea : public Component {};

class TriggerProbe : public Component {
public:
    std::string lastEntered;
    std::function<void(const std::string&)> onEnter;
    void Update() override;
    // Checks at once (the engine also checks every step).
    void Check();

private:
    const GameObject* inside = nullptr;
};

}  // namespace engine
