#pragma once
#include "engine/Component.h"

namespace engine {

class GameObject;

// Clips its children to its rectangle and scrolls its content vertically by drag, wheel,
// the arrow and page keys, Home and End.
class ScrollView : public Component, public PointerHandler {
public:
    GameObject* content = nullptr;
    bool clip = true;

    bool WantsPointer() const override { return false; }
    bool ClipsChildren() const override { return clip; }
    bool WantsDrag() const override { return true; }
    static constexpr float LINE = 40.0f;  // one wheel notch or arrow press
    void OnDrag(Vec2 delta) override;
    bool OnScrollKey(ScrollKey key) override;
    void ScrollToTop();
    void Bind(Binder& b) override;
};

}  // namespace engine
