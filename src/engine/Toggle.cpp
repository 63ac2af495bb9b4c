/*
 * Keeps a switch and a slider in step with the objects that show them; setters update the visual
 * first and notify only on a real change.
 */
#include "engine/Toggle.h"

#include <algorithm>

#include "engine/Binder.h"
#include "engine/GameObject.h"

namespace engine {

void Toggle::Bind(Binder& b) {
    b.Optional("graphic", graphic);
    b.Optional("isOn", isOn);
}

void Toggle::Awake() {
    if (graphic) graphic->SetActive(isOn);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (graphic) graphic->SetActive(value);
    if (isOn == value) return;
    isOn = value;
    if (!notify) return;
    // Iterating over a copy lets a handler add or remove handlers during the loop.
    auto handlers = onValueChanged;
    for (auto& f : handlers) f(isOn);
}

void Toggle::OnPointerClick() { SetIsOn(!isOn); }

void Slider::Bind(Binder& b) {
    b.Optional("fill", fill);
    b.Optional("value", value);
}

// Clamps the bound value and scales the fill without notifying.
void Slider::Awake() { SetValue(value, false); }

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    bool changed = v != value;
    value = v;
    if (fill) fill->localScale.x = value;
    if (changed && notify)
        for (auto& f : onValueChanged) f(value);
}

void Slider::OnDrag(Vec2 delta) {
    float w = gameObject->RectSize().w;
    // Dragging 50 across a width of 200 adds 0.25.
    if (w > 0) SetValue(value + delta.x / w);
}

}  // namespace engine
