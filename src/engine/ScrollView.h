#pragma once
#include "engine/Component.h"

namespace engine {

class GameObject;

// Clips its children to its rectangle and scrolls its content vertically by drag or wheel.
class ScrollView : public Component, public PointerHandler {
public:
    GameObject* content = nullptr;
    bool clip = true;

    bool WantsPointer() const override { return false; }
    bool WantsDrag() const override { return true; }
    void OnDrag(Vec2 delta) override;
    void ScrollToTop();
    void Bind(Binder& b) override;
};

}  // namespace engine
