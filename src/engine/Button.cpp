/*
 * Turns pointer events into clicks and shows the button's state through its scale and its
 * picture's colour. A press shrinks the object and a release restores it, while the click itself
 * runs separately through Click, which plays the sound before the listeners.
 */
#include "engine/Button.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace engine {

std::function<void(AudioSource*)>& Button::ClickSoundHook() {
    static std::function<void(AudioSource*)> hook = [](AudioSource* s) {
        if (s) s->Play();
    };
    return hook;
}

void Button::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    ApplyLook();
}

void Button::ApplyLook() {
    // Dim the button's own picture and caption while it cannot be used.
    uint8_t shade = interactable ? 255 : 140;
    if (auto* img = gameObject->GetComponent<Image>()) img->color.r = img->color.g = img->color.b = shade;
}

void Button::Click() {
    if (!interactable || !gameObject->ActiveInHierarchy()) return;
    if (clickSound) ClickSoundHook()(clickSound);
    // Listeners may remove or add listeners, or destroy the scene: run a copy.
    auto now = listeners;
    for (auto& f : now) f();
}

void Button::OnPointerDown() {
    if (!interactable) return;
    pressed = true;
    // The resting scale is read once per press. Were it read again on a second press without a
    // release, 0.94 would become the base and the button would shrink to about 0.88.
    if (!haveBaseScale) {
        baseScaleX = gameObject->localScale.x;
        baseScaleY = gameObject->localScale.y;
        haveBaseScale = true;
    }
    gameObject->localScale.x = baseScaleX * 0.94f;
    gameObject->localScale.y = baseScaleY * 0.94f;
}

void Button::OnPointerUp() {
    if (!pressed) return;
    pressed = false;
    gameObject->localScale.x = baseScaleX;
    gameObject->localScale.y = baseScaleY;
    haveBaseScale = false;
}

void Button::OnPointerClick() { Click(); }

// An object hidden while held down would otherwise come back shrunken; without a press this does
// nothing.
void Button::OnDisable() { OnPointerUp(); }

void Button::Bind(Binder&) {}

}  // namespace engine
