#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

// Every popup's base: its rectangle, the callback its opener may set, Open / Close, and the
// helpers that slide or scale it with a callback at the end. A popup sits inside a
// full-screen dimming layer (its parent); both are inactive while hidden.
class DialogHandler : public engine::Component {
public:
    engine::GameObject* rectTransform = nullptr;
    std::function<void()> _okCallback;

    virtual void Close() {}
    virtual void Open() {}

    void RunScaleY(float end, float duration, std::function<void()> action = nullptr);
    void RunAnimation(engine::Vec2 end, float duration, std::function<void()> action = nullptr);
    void RunAnimationX(float end, float duration, std::function<void()> action = nullptr);
    void RunAnimationY(float end, float duration, std::function<void()> action = nullptr);

    // Activates the layer (if any) and the popup, then Open().
    void Show();
    // Deactivates the popup, and the layer when asked.
    void Hide(bool alsoLayer);
    engine::GameObject* Layer() const;

    void Awake() override;
};
