#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectOwner.h"

namespace engine {

class Scene;
struct LayoutNode;

// A named node of the scene tree. Every object is also a UI rectangle: anchors and pivot in
// the parent's rectangle, an anchored position and a size delta, as the layouts describe.
// Y grows upwards; the canvas is 720 units high.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    // Drawn after its parent's later siblings instead of with its parent: a label that must stay
    // readable over things laid on its parent (a door's number over the chips on the door).
    bool raised = false;

    // --- rectangle --------------------------------------------------------------
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    float posZ = 0;
    Vec3 localScale{1, 1, 1};
    Vec3 localEuler;  // degrees about x, y and z

    // The pivot's position relative to the parent's pivot (z from posZ).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    // Width and height of the rectangle after anchoring.
    Size RectSize() const;
    // The rectangle in canvas coordinates (no scale or rotation applied), y up.
    Rect CanvasRect() const;
    // Pivot position in canvas coordinates, with ancestors' scale applied.
    Vec2 WorldPivot() const;
    Vec2 WorldScale() const;
    float WorldRotationZ() const;
    // Whether a canvas point lies inside this rectangle as drawn (scale and rotation included).
    // The middle of the rectangle on the canvas, with every scale above it.
    Vec2 CanvasCentre() const;
    // True when p is inside the rectangle, grown where it is narrower than `reach` canvas units
    // to that width (or height) about its middle.
    bool ContainsCanvasPoint(Vec2 p, float reach = 0) const;
    // While a frame is recorded nothing moves, so each object's size and world placement are
    // worked out once for the recording instead of again for every descendant drawn. Held
    // only for the recording: outside it every answer is worked out afresh.
    class StillWhileRecording {
    public:
        StillWhileRecording();
        ~StillWhileRecording();
        StillWhileRecording(const StillWhileRecording&) = delete;
        StillWhileRecording& operator=(const StillWhileRecording&) = delete;
    };

    // --- tree ---------------------------------------------------------------------
    GameObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject* AddChild(std::unique_ptr<GameObject> child, int index = -1);
    GameObject* CreateChild(const std::string& childName);
    // Moves this object under another parent, keeping its rectangle values.
    void SetParent(GameObject* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    GameObject* Child(int index) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    // A "/"-separated path of child names below this object ("Panel/Gold").
    GameObject* Find(const std::string& path) const;
    // Depth-first search for a descendant with this name.
    GameObject* FindDeep(const std::string& childName) const;
    std::string Path() const;
    Scene* OwnerScene() const;

    // --- activity -----------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- components ---------------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), !DeclaresUpdate<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children) {
            if (!includeInactive && !ch->activeSelf) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children)
            if (includeInactive || ch->activeSelf) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // emptyUpdate: the component keeps the base's empty Update, so the walk may skip it.
    void AttachComponent(std::unique_ptr<Component> c, bool emptyUpdate = false) { Attach(std::move(c), emptyUpdate); }

    // --- life ---------------------------------------------------------------------
    // Destroys the object (and its subtree) at the end of the current step.
    static void Destroy(GameObject* obj);
    bool IsDestroying() const { return destroying; }
    // Keeps the object (a root) alive when the scene changes.
    void DontDestroyOnLoad();
    bool SurvivesSceneChange() const { return survivesSceneChange; }

    // The layout description this object was built from, so it can be copied.
    std::shared_ptr<const LayoutNode> source;

    // Engine internals: run the lifecycle of this subtree.
    void RefreshActivity();
    void RunStart();
    void RunUpdate();
    void MarkOwner(ObjectOwner* owner);
    void DestroyNow();

private:
    // The answers of the recording under way (see StillWhileRecording), each with the
    // recording it belongs to; 0 is none.
    struct Placement {
        uint64_t sizeAt = 0, scaleAt = 0, rotationAt = 0, pivotAt = 0;
        Size size;
        Vec2 scale, pivot;
        float rotation = 0;
    };
    mutable Placement placed;
    static uint64_t recording;  // the recording under way, or 0
    Size WorkOutRectSize() const;
    Vec2 WorkOutWorldScale() const;
    float WorkOutWorldRotationZ() const;
    Vec2 WorkOutWorldPivot() const;

    // Whether T, or a class between it and Component, declares an Update (an overloaded one
    // counts too). Without one, T's Update is Component's, which does nothing.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else return true;
    }
    // emptyUpdate: the component's Update is known to do nothing (see idleComponents).
    void Attach(std::unique_ptr<Component> c, bool emptyUpdate);
    void ApplyActivity(bool nowActive);
    // RunUpdate would do nothing here nor below.
    bool NothingToUpdate() const { return !wasActive || destroying || updateAsleep; }
    // This object may have work for the update walk again: it and its ancestors wake.
    void WakeUpdate();
    Vec2 AnchorOffset() const;
    GameObject* parent = nullptr;
    ObjectOwner* owner = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // Bit i stands for components[i] (the first 64): in emptyUpdates, its Update does nothing;
    // in idleComponents, it has also started, so the update walk has nothing left to do for it.
    // Most components (images, labels) end up there.
    uint64_t emptyUpdates = 0;
    uint64_t idleComponents = 0;
    // The last update walk found nothing to do in this subtree, and nothing has woken it since
    // (a component or child added, an object activated): the walk passes it by.
    bool updateAsleep = false;
    bool activeSelf = true;
    bool wasActive = false;  // active in hierarchy as last applied
    bool destroying = false;
    bool survivesSceneChange = false;
};

}  // namespace engine
