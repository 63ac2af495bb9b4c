#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

class GameObject;

// An on/off switch; its check mark object shows while it is on.
class Toggle : public Component, public PointerHandler {
public:
    GameObject* graphic = nullptr;
    bool isOn = true;
    std::vector<std::function<void(bool)>> onValueChanged;

    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick() override;
    void Awake() override;
    void Bind(Binder& b) override;
};

// A horizontal slider 0..1 with a fill object scaled to its value.
class Slider : public Component, public PointerHandler {
public:
    GameObject* fill = nullptr;
    float value = 1.0f;
    std::vector<std::function<void(float)>> onValueChanged;

    void SetValue(float v, bool notify = true);
    bool WantsDrag() const override { return true; }
    void OnDrag(Vec2 delta) override;
    void Awake() override;
    void Bind(Binder& b) override;
};

}  // namespace engine
