/*
 * Queues pointer, wheel, key and text events and hands them out in Dispatch, which also resets the
 * back flag and key list that last one step. A pointer event is hit-tested against the live scene
 * trees, then the search climbs from the object hit through its parents to a component that wants
 * taps or drags. The press is remembered between events as the object hit, its tap handler and,
 * after enough movement, its drag handler. Typed text goes to the one focused target.
 */
#include "engine/Input.h"

#include <cmath>
#include <functional>

#include "engine/EngineServices.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// A press that travels further than this becomes a drag and no longer clicks.
constexpr float DRAG_THRESHOLD = 12.0f;

bool Hits(const GameObject* obj, Vec2 p, float reach) {
    for (auto& c : obj->Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled && g->raycastTarget && obj->ContainsCanvasPoint(p, reach)) return true;
    }
    return false;
}

bool TakesTaps(const GameObject* obj) {
    for (auto& c : obj->Components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->enabled && h->WantsPointer()) return true;
    }
    return false;
}

// The topmost raycast target under p: children are drawn over their parent, later siblings
// over earlier ones.
GameObject* HitIn(GameObject* obj, Vec2 p) {
    // An inactive or dying object hides its whole subtree from the pointer.
    if (!obj->ActiveSelf() || obj->IsDestroying()) return nullptr;
    const auto& kids = obj->Children();
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i)
        if (GameObject* hit = HitIn(kids[i].get(), p)) return hit;
    // The object's own rectangle is tried only after its children, so a child sticking out of its
    // parent can still be hit.
    return Hits(obj, p, 0) ? obj : nullptr;
}

// On a phone a finger may land beside a small control: among the controls drawn over `under`
// (what p really hits) whose grown rectangle holds p, the one whose middle is nearest.
void NearestInReach(GameObject* obj, Vec2 p, float reach, const GameObject* under, GameObject*& best, float& bestDist,
                    bool& done) {
    if (done || !obj->ActiveSelf() || obj->IsDestroying()) return;
    const auto& kids = obj->Children();
    // Same topmost-first order as HitIn, so on meeting `under` everything left is drawn beneath
    // it, and `done` ends the search in every caller. With `under` null the whole tree is
    // searched.
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0 && !done; --i)
        NearestInReach(kids[i].get(), p, reach, under, best, bestDist, done);
    if (done) return;
    if (obj == under) {
        done = true;
        return;
    }
    if (!TakesTaps(obj) || !Hits(obj, p, reach)) return;
    const Vec2 c = obj->CanvasCentre();
    const float d = std::hypot(p.x - c.x, p.y - c.y);
    // Strictly nearer wins, so at equal distance the control met first, the one on top, stays.
    // With p at (0,0), middles at (6,8) and (3,4) are 10 and 5 away, and the second replaces the
    // first.
    if (!best || d < bestDist) {
        best = obj;
        bestDist = d;
    }
}
}  // namespace

void Input::PointerDown(Vec2 p) { events.push_back({Kind::Down, p, {}, 0}); }
void Input::PointerMove(Vec2 p) { events.push_back({Kind::Move, p, {}, 0}); }
void Input::PointerUp(Vec2 p) { events.push_back({Kind::Up, p, {}, 0}); }
// Uses the point of the last pointer event already dispatched; moves still waiting in the queue
// are not counted.
void Input::Wheel(float dy) { events.push_back({Kind::Wheel, lastPoint, {}, dy}); }
void Input::Wheel(Vec2 p, float dy) { events.push_back({Kind::Wheel, p, {}, dy}); }
void Input::Scroll(ScrollKey key) {
    Event e{Kind::Scroll, {}, {}, 0};
    e.scrollKey = key;
    events.push_back(e);
}
void Input::Back() { events.push_back({Kind::Back, {}, {}, 0}); }
void Input::TypeText(const std::string& s) { events.push_back({Kind::Text, {}, s, 0}); }
void Input::ReplaceText(const std::string& s) { events.push_back({Kind::Replace, {}, s, 0}); }
void Input::Backspace() { events.push_back({Kind::Backspace, {}, {}, 0}); }
void Input::Enter() { events.push_back({Kind::Enter, {}, {}, 0}); }
// The letter travels as the event's one-character text; without a letter that is a zero byte,
// which Dispatch turns back into letter 0.
void Input::KeyDown(Key key, char letter) { events.push_back({Kind::KeyDown, {}, std::string(1, letter), 0, key}); }

bool Input::KeyPressed(Key key) const {
    for (const Press& p : keysThisStep)
        if (p.key == key) return true;
    return false;
}

bool Input::LetterPressed(char letter) const {
    for (const Press& p : keysThisStep)
        if (p.key == Key::Letter && p.letter == letter) return true;
    return false;
}

GameObject* Input::HitTest(Vec2 p) const {
    if (!sceneSource) return nullptr;
    GameObject* hit = nullptr;
    // The persistent scene draws last, so it is on top.
    std::vector<GameObject*> roots;
    sceneSource->ForEachLiveRoot([&](GameObject* r) { roots.push_back(r); });
    for (auto it = roots.rbegin(); it != roots.rend() && !hit; ++it) hit = HitIn(*it, p);
    const float reach = TouchReach();
    // The exact hit stands if it leads to a tap handler, even one on a parent. Only a touch that
    // would do nothing is widened to nearby controls.
    if (reach <= 0 || (hit && HandlerFor(hit, false))) return hit;
    GameObject* best = nullptr;
    float bestDist = 0;
    bool done = false;
    for (auto it = roots.rbegin(); it != roots.rend() && !done; ++it)
        NearestInReach(*it, p, reach, hit, best, bestDist, done);
    return best ? best : hit;
}

float Input::TouchReach() {
    const EngineServices* engine = EngineServices::Running();
    if (!engine || !engine->PhoneScreen()) return 0;
    // Screen points divided by points per canvas unit: at 2 points per unit, a reach of 20 points
    // would be 10 units.
    return EngineServices::TOUCH_POINTS / engine->PointsPerUnit();
}

PointerHandler* Input::HandlerFor(GameObject* hit, bool forDrag) const {
    // Taps and drags are looked up separately, so a press on a button inside a scroll view can tap
    // the button and drag the view. On one object the first enabled component that fits wins.
    for (GameObject* o = hit; o; o = o->Parent())
        for (auto& c : o->Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (!h || !c->enabled) continue;
            if (forDrag ? h->WantsDrag() : h->WantsPointer()) return h;
        }
    return nullptr;
}

PointerHandler* Input::TopmostScroller() const {
    if (!sceneSource) return nullptr;
    PointerHandler* top = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (!o->ActiveSelf() || o->IsDestroying()) return;
        for (auto& c : o->Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled && h->WantsDrag()) top = h;
        for (auto& kid : o->Children()) walk(kid.get());
    };
    // Drawn in this order, so the last one met is on top.
    sceneSource->ForEachLiveRoot([&](GameObject* r) { walk(r); });
    return top;
}

void Input::Focus(TextInputTarget* target) {
    // The old target is told before the new one is stored: its OnFocusLost may call Unfocus, which
    // must not clear the newcomer. Focusing the same target again tells nobody.
    if (focused && focused != target) focused->OnFocusLost();
    focused = target;
}

void Input::Unfocus(TextInputTarget* target) {
    // A target that has already lost the focus to another cannot take it away.
    if (focused == target) focused = nullptr;
}

void Input::Forget(const GameObject* obj) {
    if (pressedObject == obj) {
        pressedObject = nullptr;
        pressed = nullptr;
        dragging = nullptr;
    }
    if (focused) {
        // TextInputTarget has no link to an object, so a cross-cast to Component finds the owner.
        // The focus is dropped without calling OnFocusLost.
        if (auto* c = dynamic_cast<Component*>(focused); c && c->gameObject == obj) focused = nullptr;
    }
}

void Input::Dispatch(SceneManager& scenes) {
    sceneSource = &scenes;
    // Reset before the early return, so a step without events also ends the previous step's keys.
    backThisStep = false;
    keysThisStep.clear();
    if (events.empty()) return;  // most steps: nothing to hand out
    std::vector<Event> now;
    // Swapped out so that events queued by the handlers below wait for the next Dispatch and do
    // not disturb this loop.
    now.swap(events);
    for (auto& e : now) {
        switch (e.kind) {
            case Kind::Down: {
                lastPoint = pressPoint = e.point;
                pressedObject = HitTest(e.point);
                pressed = pressedObject ? HandlerFor(pressedObject, false) : nullptr;
                dragging = nullptr;
                // A press anywhere but on the focused field ends its edit, before the pressed
                // handler hears of the press.
                if (focused && (!pressed || dynamic_cast<TextInputTarget*>(pressed) != focused)) {
                    TextInputTarget* f = focused;
                    focused = nullptr;
                    f->OnFocusLost();
                }
                if (pressed) pressed->OnPointerDown();
                break;
            }
            case Kind::Move: {
                Vec2 delta = e.point - lastPoint;
                lastPoint = e.point;
                if (!pressedObject) break;
                if (!dragging) {
                    Vec2 moved = e.point - pressPoint;
                    // A move of (6,8) is 10 units and still a tap; (9,12) is 15 and may become a
                    // drag. If nothing under the press wants drags, the tap stays alive however
                    // far it goes.
                    if (std::hypot(moved.x, moved.y) < DRAG_THRESHOLD) break;
                    dragging = HandlerFor(pressedObject, true);
                    if (!dragging) break;
                    // The tap handler is released without a click, and clearing it keeps the later
                    // Up from clicking.
                    if (pressed) pressed->OnPointerUp();
                    pressed = nullptr;
                    // The first drag step covers the whole way from the press, so nothing is lost
                    // to the threshold: pressed at x 100, moved to 108 and then 115, it gets 15,
                    // not 7.
                    delta = moved;
                }
                dragging->OnDrag(delta);
                break;
            }
            case Kind::Up: {
                lastPoint = e.point;
                PointerHandler* p = pressed;
                GameObject* pObj = pressedObject;
                // The press is cleared before the callbacks, so they run with no press in
                // progress.
                pressed = nullptr;
                pressedObject = nullptr;
                dragging = nullptr;
                if (!p) break;
                p->OnPointerUp();
                GameObject* upHit = HitTest(e.point);
                // Clicks only if the release leads to the same handler, though perhaps through
                // another child. The hit test follows OnPointerUp, so it sees what that call
                // changed.
                if (upHit && pObj && HandlerFor(upHit, false) == p) p->OnPointerClick();
                break;
            }
            case Kind::Wheel: {
                GameObject* hit = HitTest(e.point);
                PointerHandler* h = hit ? HandlerFor(hit, true) : nullptr;
                // A wheel turned over a popup's title or frame still means its text.
                if (!h) h = TopmostScroller();
                if (h) h->OnDrag({0, -e.amount * 40.0f});
                break;
            }
            case Kind::Scroll:
                if (PointerHandler* h = TopmostScroller()) h->OnScrollKey(e.scrollKey);
                break;
            case Kind::Back:
                if (backCatcher) {
                    // Run from a copy, because the catcher may release or replace itself through
                    // CatchBack.
                    auto catcher = backCatcher;
                    catcher();
                } else {
                    backThisStep = true;
                }
                break;
            case Kind::Text:
                if (focused) focused->OnTextTyped(e.text);
                break;
            case Kind::Replace:
                if (focused) focused->OnTextReplaced(e.text);
                break;
            case Kind::Backspace:
                if (focused) focused->OnBackspace();
                break;
            case Kind::Enter:
                // Focus is looked up for each event, so keys queued after an Enter that ended the
                // edit count as game keys in this same step.
                if (focused) focused->OnSubmit();
                else keysThisStep.push_back({Key::Enter, 0});
                break;
            case Kind::KeyDown:
                // Keys typed into a text field belong to the field.
                if (!focused) keysThisStep.push_back({e.key, e.text.empty() ? '\0' : e.text[0]});
                break;
        }
    }
}

}  // namespace engine
