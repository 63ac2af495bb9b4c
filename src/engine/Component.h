#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;
class Binder;
class Graphic;

// Behaviour attached to an object. The lifecycle follows the object's activity:
// Awake once when the object is first active in the hierarchy, OnEnable / OnDisable each
// time that changes, Start once before the first Update, Update every fixed step, and
// OnDestroy when the object goes (with its scene, or by Destroy).
class Component {
public:
    virtual ~Component() = default;

    GameObject* gameObject = nullptr;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Keep the base Update empty: the update walk skips components that do not override it.
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Fields filled from the layout by name; see Binder.
    virtual void Bind(Binder&) {}

    // What the frame's drawing asks of every component, without a cast for each.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual bool ClipsChildren() const { return false; }

    bool enabled = true;

private:
    friend class GameObject;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;
};

// The keys that move a scroll view: a line, a page, or to either end.
enum class ScrollKey { LineUp, LineDown, PageUp, PageDown, Home, End };

// Components that take pointer events. The object hit is the topmost raycast target under
// the pointer; the event goes to the first handler on it or its ancestors.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
    virtual bool WantsPointer() const { return true; }
    // Scroll views take drags (and the wheel); a press that moves far enough becomes a drag.
    virtual bool WantsDrag() const { return false; }
    virtual void OnDrag(Vec2 delta) {}
    // The arrow, page, Home and End keys go to the topmost drag handler that takes them.
    virtual bool OnScrollKey(ScrollKey) { return false; }
};

}  // namespace engine
