#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class AudioSource;

// A clickable control: listeners run on click while it is interactable. It shrinks a little
// while pressed and dims when not interactable. Its click sound goes through the hook the
// game installs (which decides whether effects are allowed).
class Button : public Component, public PointerHandler {
public:
    void AddListener(std::function<void()> f) { listeners.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners.clear(); }
    void SetInteractable(bool value);
    bool Interactable() const { return interactable; }
    // Runs the click as a tap would (sound included), if interactable.
    void Click();

    AudioSource* clickSound = nullptr;
    static std::function<void(AudioSource*)>& ClickSoundHook();

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;
    bool WantsPointer() const override { return true; }
    void OnDisable() override;
    void Bind(Binder& b) override;

private:
    void ApplyLook();
    std::vector<std::function<void()>> listeners;
    bool interactable = true;
    bool pressed = false;
    bool haveBaseScale = false;
    float baseScaleX = 1, baseScaleY = 1;
};

}  // namespace engine
