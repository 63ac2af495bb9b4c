/*
 * Implements the tree nodes: their placement, their links to one another, and the lifecycle of the
 * components they carry. Size, scale, rotation and pivot are worked out recursively through the
 * parents, and remembered only while a recording number is set. Linking or activating an object
 * leads to ApplyActivity, which compares the wanted state with wasActive and calls the component
 * callbacks on a change. RunStart and RunUpdate then walk the active objects, and the update walk
 * passes sleeping subtrees until WakeUpdate clears the flag up to the root. Callbacks may change
 * the tree in the middle of a walk, so flags are set before the calls and read again after them.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Lifecycle.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

// ---------------------------------------------------------------- rectangle

uint64_t GameObject::recording = 0;

GameObject::StillWhileRecording::StillWhileRecording() {
    static uint64_t recordings = 0;
    // Counting up before use keeps the number away from 0, which means no recording. A fresh
    // number makes all stamps from earlier recordings stale at once, without visiting any object.
    recording = ++recordings;
}

// Clears the number instead of restoring an earlier one, so when guards are nested, the end of the
// inner one stops the remembering for the outer one too.
GameObject::StillWhileRecording::~StillWhileRecording() { recording = 0; }

namespace {
// While a frame is recorded nothing moves, so a placement worked out once holds for the rest of
// the recording; outside one it is worked out at every ask.
template <class T, class WorkOut>
T Remembered(uint64_t recording, uint64_t& at, T& value, WorkOut workOut) {
    if (!recording) return workOut();
    // The stamp is written only after the value, and the parent's answers used by workOut are
    // remembered the same way, so a deep tree costs one computation per object and recording.
    if (at != recording) {
        value = workOut();
        at = recording;
    }
    return value;
}
}  // namespace

Size GameObject::RectSize() const {
    return Remembered(recording, placed.sizeAt, placed.size, [this] { return WorkOutRectSize(); });
}

Vec2 GameObject::WorldScale() const {
    return Remembered(recording, placed.scaleAt, placed.scale, [this] { return WorkOutWorldScale(); });
}

float GameObject::WorldRotationZ() const {
    return Remembered(recording, placed.rotationAt, placed.rotation, [this] { return WorkOutWorldRotationZ(); });
}

Vec2 GameObject::WorldPivot() const {
    return Remembered(recording, placed.pivotAt, placed.pivot, [this] { return WorkOutWorldPivot(); });
}

Size GameObject::WorkOutRectSize() const {
    float kx = anchorMax.x - anchorMin.x, ky = anchorMax.y - anchorMin.y;
    if (kx == 0 && ky == 0) return {sizeDelta.x, sizeDelta.y};  // the usual case: no stretch
    Size p = parent ? parent->RectSize() : Size{0, 0};
    // Stretched anchors take their share of the parent and sizeDelta is added to it: anchors 0 to
    // 1 with sizeDelta -20 in a parent 300 wide give 280.
    return {p.w * kx + sizeDelta.x, p.h * ky + sizeDelta.y};
}

Rect GameObject::CanvasRect() const {
    Rect pr = parent ? parent->CanvasRect() : Rect{0, 0, sizeDelta.x, sizeDelta.y};
    // A root has no rectangle to anchor in, so its anchors are ignored and anchoredPosition is the
    // place of its pivot.
    if (!parent)
        return {anchoredPosition.x - pivot.x * sizeDelta.x, anchoredPosition.y - pivot.y * sizeDelta.y, sizeDelta.x,
                sizeDelta.y};
    Size s = RectSize();
    // The reference point: the anchor rectangle's point at the pivot.
    float ax = pr.x + pr.w * Lerp(anchorMin.x, anchorMax.x, pivot.x);
    float ay = pr.y + pr.h * Lerp(anchorMin.y, anchorMax.y, pivot.y);
    // In a parent at x 0 and 400 wide, anchors at 0.5 give 200; anchoredPosition 10 puts the pivot
    // at 210, and with pivot 0.5 and width 100 the left edge is at 160.
    float px = ax + anchoredPosition.x, py = ay + anchoredPosition.y;
    return {px - pivot.x * s.w, py - pivot.y * s.h, s.w, s.h};
}

// How far the anchor reference point lies from the parent's pivot.
Vec2 GameObject::AnchorOffset() const {
    if (!parent) return {0, 0};
    Size ps = parent->RectSize();
    // With both anchors at 0 in a parent 200 wide whose pivot is 0.5, the offset is 200 * (0 -
    // 0.5) = -100.
    return {ps.w * (Lerp(anchorMin.x, anchorMax.x, pivot.x) - parent->pivot.x),
            ps.h * (Lerp(anchorMin.y, anchorMax.y, pivot.y) - parent->pivot.y)};
}

Vec3 GameObject::LocalPosition() const {
    Vec2 off = AnchorOffset();
    return {anchoredPosition.x + off.x, anchoredPosition.y + off.y, posZ};
}

// The inverse of LocalPosition: the same offset is taken off, so the position reads back as set
// while the parent's size, the anchors and the pivots stay as they are.
void GameObject::SetLocalPosition(Vec3 p) {
    Vec2 off = AnchorOffset();
    anchoredPosition = {p.x - off.x, p.y - off.y};
    posZ = p.z;
}

namespace {
// A turn about x or y is shown flat as a scale: the cosine is 1 at 0 degrees, near 0 when edge-on
// at 90, and -1, a mirror image, at 180.
float YFlipScale(const Vec3& euler) { return std::cos(euler.x * 3.14159265f / 180.0f); }
float XFlipScale(const Vec3& euler) { return std::cos(euler.y * 3.14159265f / 180.0f); }
}  // namespace

Vec2 GameObject::WorkOutWorldScale() const {
    Vec2 s{localScale.x * XFlipScale(localEuler), localScale.y * YFlipScale(localEuler)};
    if (parent) {
        Vec2 ps = parent->WorldScale();
        s.x *= ps.x;
        s.y *= ps.y;
    }
    return s;
}

float GameObject::WorkOutWorldRotationZ() const { return localEuler.z + (parent ? parent->WorldRotationZ() : 0.0f); }

// The local position is scaled by the parent, then turned by the parent's rotation, then added to
// the parent's pivot. The object's own scale and rotation leave its pivot where it is. For
// example, local (10, 0) under scale 2 and 90 degrees lands 20 units above the parent's pivot.
Vec2 GameObject::WorkOutWorldPivot() const {
    if (!parent) return {anchoredPosition.x, anchoredPosition.y};
    Vec3 lp = LocalPosition();
    Vec2 ps = parent->WorldScale();
    float rot = parent->WorldRotationZ() * 3.14159265f / 180.0f;
    float lx = lp.x * ps.x, ly = lp.y * ps.y;
    float c = std::cos(rot), s = std::sin(rot);
    Vec2 pp = parent->WorldPivot();
    return {pp.x + lx * c - ly * s, pp.y + lx * s + ly * c};
}

Vec2 GameObject::CanvasCentre() const {
    Size sz = RectSize();
    Vec2 wp = WorldPivot(), ws = WorldScale();
    // The distance from pivot to middle is a fraction of the size, so with pivot 0.5 it vanishes
    // and the centre is the world pivot itself.
    return {wp.x + (0.5f - pivot.x) * sz.w * ws.x, wp.y + (0.5f - pivot.y) * sz.h * ws.y};
}

bool GameObject::ContainsCanvasPoint(Vec2 p, float reach) const {
    Vec2 wp = WorldPivot();
    Vec2 ws = WorldScale();
    // An object scaled to nothing, or flipped edge-on, covers no area; leaving here also keeps the
    // divisions below away from zero.
    if (std::fabs(ws.x) < 1e-6f || std::fabs(ws.y) < 1e-6f) return false;
    // The point is taken back into the object's unscaled space, by the opposite turn and then
    // division by the scale, so the test is against an upright rectangle.
    float rot = -WorldRotationZ() * 3.14159265f / 180.0f;
    float dx = p.x - wp.x, dy = p.y - wp.y;
    float c = std::cos(rot), s = std::sin(rot);
    float lx = (dx * c - dy * s) / ws.x, ly = (dx * s + dy * c) / ws.y;
    Size sz = RectSize();
    float left = -pivot.x * sz.w, bottom = -pivot.y * sz.h;
    // Reach is in canvas units, hence the division by scale. Width 20 at scale 0.5 with reach 40
    // needs 80 local units, so each side grows by (80 - 20) / 2 = 30. A rectangle already wide
    // enough grows by 0.
    const float growX = std::max(0.0f, reach / std::fabs(ws.x) - sz.w) * 0.5f;
    const float growY = std::max(0.0f, reach / std::fabs(ws.y) - sz.h) * 0.5f;
    return lx >= left - growX && lx <= left + sz.w + growX && ly >= bottom - growY && ly <= bottom + sz.h + growY;
}

// ---------------------------------------------------------------- tree

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent = this;
    if (index < 0 || index > ChildCount()) children.push_back(std::move(child));
    else children.insert(children.begin() + index, std::move(child));
    // The order matters: the parent is already set, so waking reaches the new ancestors, and the
    // owner must be marked before RefreshActivity asks it whether it is live.
    raw->WakeUpdate();
    raw->MarkOwner(owner);
    raw->RefreshActivity();
    return raw;
}

GameObject* GameObject::CreateChild(const std::string& childName) {
    return AddChild(std::make_unique<GameObject>(childName));
}

void GameObject::SetParent(GameObject* newParent) {
    // Ownership is moved out of the old parent's child list, so an object without a parent cannot
    // be moved this way; nor is a null or unchanged parent acted on.
    if (!parent || !newParent || newParent == parent) return;
    auto& sib = parent->children;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    if (it == sib.end()) return;
    // Taking the pointer out before erasing the slot keeps this object alive; erasing a slot that
    // still owned it would delete it.
    std::unique_ptr<GameObject> self = std::move(*it);
    sib.erase(it);
    newParent->AddChild(std::move(self));
}

int GameObject::SiblingIndex() const {
    if (!parent) return 0;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->children[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& sib = parent->children;
    int from = SiblingIndex();
    // Out-of-range indexes go to the nearest end. The index is the final position, counted after
    // removal: in A, B, C, moving A to 2 leaves B, C and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[index].get();
}

// Follows the first child that matches each part and does not go back to try a later sibling of
// the same name. Empty parts are skipped, so doubled, leading or trailing slashes change nothing,
// and an empty path gives this object.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& c : cur->children)
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

// An earlier child's whole subtree is searched before the next sibling is looked at. The object
// itself is not a candidate.
GameObject* GameObject::FindDeep(const std::string& childName) const {
    for (auto& c : children) {
        if (c->name == childName) return c.get();
        if (auto* f = c->FindDeep(childName)) return f;
    }
    return nullptr;
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

Scene* GameObject::OwnerScene() const { return owner ? owner->AsScene() : nullptr; }

void GameObject::MarkOwner(ObjectOwner* o) {
    owner = o;
    for (auto& c : children) c->MarkOwner(o);
}

// ---------------------------------------------------------------- activity

namespace {

// The children that the lifecycle walks, one slice per level of the tree being walked.
// Callbacks may reorder, add or move children meanwhile, so each level walks the children it
// had when it began; one buffer shared by all levels keeps the step free of allocations.
std::vector<GameObject*> walkBuffer;

template <class Visit>
void ForEachChildAtStart(const std::vector<std::unique_ptr<GameObject>>& children, Visit visit) {
    if (children.empty()) return;
    // Each level remembers its slice by index, and Release cuts the buffer back to where the level
    // began, even when a callback throws, so the caller's slice stays intact.
    const size_t begin = walkBuffer.size();
    struct Release {
        size_t to;
        ~Release() { walkBuffer.resize(to); }
    } release{begin};
    const size_t end = begin + children.size();
    walkBuffer.resize(end);
    for (size_t i = begin; i < end; ++i) walkBuffer[i] = children[i - begin].get();
    // By index: the levels below grow the buffer and may move it.
    for (size_t i = begin; i < end; ++i) visit(walkBuffer[i]);
}

}  // namespace

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // Without a live owner, or once destruction has been asked for, the object counts as inactive
    // whatever its own flags say.
    bool live = owner && owner->IsLive() && !destroying;
    ApplyActivity(live && ActiveInHierarchy());
}

// Brings this subtree to the given state, which must already take the ancestors into account. Only
// differences cause callbacks, so a repeated call is harmless. Objects are handled before their
// children in both directions.
void GameObject::ApplyActivity(bool nowActive) {
    if (nowActive == wasActive) {
        if (nowActive)  // children may still differ (a child activated while we were active)
            ForEachChildAtStart(children, [](GameObject* ch) { ch->ApplyActivity(ch->activeSelf); });
        return;
    }
    // Recorded before any callback, so a SetActive from inside one compares against the new state
    // and can run a nested change, which the checks below notice.
    wasActive = nowActive;
    if (nowActive) {
        WakeUpdate();
        // By index with the size read each time, since Awake or OnEnable may attach further
        // components. Attach wakes those itself, and their flags keep this loop from doing it
        // twice.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            // Awake runs once in a component's life, while OnEnable is paired with OnDisable
            // through enabledCalled and can run at every activation.
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            if (!wasActive) return;  // Awake deactivated us
            if (c->enabled && !c->enabledCalled) {
                c->enabledCalled = true;
                c->OnEnable();
            }
            if (!wasActive) return;
        }
    } else {
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->enabledCalled) {
                c->enabledCalled = false;
                c->OnDisable();
            }
        }
    }
    ForEachChildAtStart(children, [nowActive](GameObject* ch) { ch->ApplyActivity(nowActive && ch->activeSelf); });
}

// ---------------------------------------------------------------- components

void GameObject::Attach(std::unique_ptr<Component> c, bool emptyUpdate) {
    c->gameObject = this;
    Component* raw = c.get();
    components.push_back(std::move(c));
    // The mask has 64 bits; later components get none and are simply visited by every walk.
    if (emptyUpdate && components.size() <= 64) emptyUpdates |= uint64_t{1} << (components.size() - 1);
    WakeUpdate();
    // On an active object the component catches up at once. Otherwise ApplyActivity wakes it when
    // the object is first activated.
    if (wasActive) {
        raw->awoken = true;
        raw->Awake();
        if (raw->enabled && wasActive) {
            raw->enabledCalled = true;
            raw->OnEnable();
        }
    }
}

void GameObject::RunStart() {
    if (!wasActive) return;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // wasActive is read again for each component because an earlier Start may have deactivated
        // the object.
        if (c->enabled && !c->started && wasActive) {
            c->started = true;
            c->Start();
        }
    }
    ForEachChildAtStart(children, [](GameObject* ch) { ch->RunStart(); });
}

// Most of a table's objects are images and labels that have nothing to do once started, so the
// walk goes only where there is work: into subtrees that are awake, to components that are not
// idle.
void GameObject::RunUpdate() {
    if (NothingToUpdate()) return;
    // Asleep after this walk, unless something here turns out to be busy or wakes meanwhile.
    updateAsleep = true;
    for (size_t i = 0; i < components.size(); ++i) {
        // From the 65th component on the bit is 0, so the idle test never skips it.
        const uint64_t bit = i < 64 ? uint64_t{1} << i : 0;
        if (idleComponents & bit) continue;
        Component* c = components[i].get();
        // A disabled component that has not gone idle stays without its idle bit, which keeps the
        // object awake so that enabling it later is noticed.
        if (!c->enabled || !wasActive) continue;
        if (!c->started) {
            c->started = true;
            c->Start();
        }
        // The bit is set only after Start has had its turn, and only for components known to have
        // an empty Update.
        idleComponents |= emptyUpdates & bit;
        if (wasActive && c->enabled) c->Update();
    }
    const size_t n = components.size();
    // All n low bits must be set: three components need 7, and none need 0, so an empty object is
    // idle. Shifting by 64 would be undefined, so objects with 64 or more components do not sleep.
    bool idle = n < 64 && idleComponents == (uint64_t{1} << n) - 1;
    ForEachChildAtStart(children, [&idle](GameObject* ch) {
        ch->RunUpdate();
        idle = idle && ch->NothingToUpdate();
    });
    // If a callback woke this object during the walk, the flag is already false and the and keeps
    // it so; otherwise that wake would be lost.
    updateAsleep = updateAsleep && idle;
}

void GameObject::WakeUpdate() {
    // All the way up: an ancestor may sleep above an object that slept or was inactive.
    for (GameObject* o = this; o; o = o->parent) o->updateAsleep = false;
}

// ---------------------------------------------------------------- life

void GameObject::Destroy(GameObject* obj) {
    // The flag makes a second request do nothing, and NothingToUpdate reads it, so the update walk
    // passes the object by from then on.
    if (!obj || obj->destroying) return;
    obj->destroying = true;
    ScheduleDestroy(obj);
}

void GameObject::DontDestroyOnLoad() {
    // Climbs to the ancestor just below the top of the tree, so the whole branch is kept, not this
    // object alone.
    GameObject* root = this;
    while (root->parent && root->parent->parent) root = root->parent;
    root->survivesSceneChange = true;
    KeepAcrossScenes(root);
}

void GameObject::DestroyNow() {
    destroying = true;
    // Descendants go first, so their OnDisable and OnDestroy still find the parent's components
    // undestroyed.
    for (size_t i = 0; i < children.size(); ++i) children[i]->DestroyNow();
    for (auto& c : components) {
        if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
        // OnDestroy comes after OnDisable and only for components that had their Awake, but the
        // notice below goes out for every component.
        if (c->awoken) c->OnDestroy();
        NotifyDestroyed(c.get());
    }
    wasActive = false;
    NotifyDestroyed(this);
}

}  // namespace engine
