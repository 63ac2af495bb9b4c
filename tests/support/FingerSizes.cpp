/*
 * Measures the controls and labels on the screen as it stands and reports each as a FingerCheck
 * with its path, verdict and sizes in points. Both measurements walk the live objects down from
 * their roots and leave out hidden branches. A control is judged by hit tests at its middle and at
 * four points round it; no pointer is pressed. For labels a frame is recorded first, because the
 * line height read afterwards comes from that drawing.
 */
#include "support/FingerSizes.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "support/Harness.h"

namespace {

// The climb stops at the object without a parent, so the root's name is left out. The result has
// the form Harness::Find takes, such as "Lobby/Panel/Gold".
std::string PathOf(const engine::GameObject* o) {
    std::string path = o->name;
    for (const engine::GameObject* p = o->Parent(); p && p->Parent(); p = p->Parent()) path = p->name + "/" + path;
    return path;
}

// A null object is within nothing, so a hit test that finds nothing counts as a miss.
bool IsWithin(const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// The graphic and the handler may be different components, but both must sit on this very object
// and be enabled.
bool TakesTaps(const engine::GameObject* o) {
    bool graphic = false, handler = false;
    for (auto& c : o->Components()) {
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->enabled && g->raycastTarget) graphic = true;
        if (auto* p = dynamic_cast<engine::PointerHandler*>(c.get()); p && c->enabled && p->WantsPointer())
            handler = true;
    }
    return graphic && handler;
}

void ForEachShown(Harness& h, const std::function<void(engine::GameObject*)>& f) {
    // A hidden object ends its branch here, so ActiveSelf is enough: whatever is reached has shown
    // parents.
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
        if (!o->ActiveSelf() || o->IsDestroying()) return;
        f(o);
        for (auto& kid : o->Children()) walk(kid.get());
    };
    h.Engine().Scenes().ForEachLiveRoot([&](engine::GameObject* root) { walk(root); });
}

bool OnScreen(const engine::Rect& r, engine::Size canvas) {
    return r.w > 0 && r.h > 0 && r.x < canvas.w && r.x + r.w > 0 && r.y < canvas.h && r.y + r.h > 0;
}

std::string Points(float v) {
    std::ostringstream s;
    s.precision(3);
    s << v << " pt";
    return s.str();
}

}  // namespace

engine::Rect ShownRect(const engine::GameObject* o) {
    const engine::Size sz = o->RectSize();
    const engine::Vec2 ws = o->WorldScale(), c = o->CanvasCentre();
    // A mirrored object has a negative scale. Its size must still come out positive, or OnScreen
    // would drop it.
    const float w = sz.w * std::fabs(ws.x), hgt = sz.h * std::fabs(ws.y);
    return {c.x - w * 0.5f, c.y - hgt * 0.5f, w, hgt};
}

std::vector<FingerCheck> ReachableControls(Harness& h, const std::function<bool(const engine::GameObject*)>& skip) {
    std::vector<FingerCheck> out;
    engine::Engine& e = h.Engine();
    const float unitPoints = e.PointsPerUnit();
    const engine::Size canvas = e.Canvas();
    // Half a fingertip, a hair inside, so a square exactly 44 points wide passes.
    const float half = (engine::Engine::TOUCH_POINTS / unitPoints) * 0.5f - 0.5f;
    ForEachShown(h, [&](engine::GameObject* o) {
        if (!TakesTaps(o) || (skip && skip(o))) return;
        const engine::Rect r = ShownRect(o);
        if (!OnScreen(r, canvas)) return;
        const engine::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        if (!IsWithin(e.GetInput().HitTest(mid), o)) return;  // under a popup, or under another control
        FingerCheck check{PathOf(o), true, {}};
        for (engine::Vec2 d : {engine::Vec2{-half, -half}, engine::Vec2{half, -half}, engine::Vec2{-half, half},
                               engine::Vec2{half, half}}) {
            const engine::Vec2 p{mid.x + d.x, mid.y + d.y};
            engine::GameObject* hit = e.GetInput().HitTest(p);
            // A hit on a child of the control counts as the control. After a miss the loop goes
            // on, so the detail names each corner that fails.
            if (IsWithin(hit, o)) continue;
            check.ok = false;
            check.detail += "a tap " + Points(d.x * unitPoints) + "," + Points(d.y * unitPoints) +
                            " from its middle reaches " + (hit ? PathOf(hit) : std::string("nothing")) + "; ";
        }
        check.detail += "drawn " + Points(r.w * unitPoints) + " x " + Points(r.h * unitPoints);
        out.push_back(check);
    });
    return out;
}

std::vector<FingerCheck> ShownLabels(Harness& h) {
    std::vector<FingerCheck> out;
    engine::Engine& e = h.Engine();
    engine::DrawList frame;
    e.RecordFrame(frame);  // every label measures itself as it is drawn
    const float pixelsPerPoint = e.GetDisplay().PixelsPerPoint();
    const engine::Size canvas = e.Canvas();
    ForEachShown(h, [&](engine::GameObject* o) {
        auto* t = o->GetComponent<engine::Text>();
        if (!t || !t->enabled || t->text.empty() || t->color.a == 0 || !OnScreen(ShownRect(o), canvas)) return;
        const float points = t->DrawnLinePixels() / pixelsPerPoint;
        // The 0.05 leaves room for rounding: at 3 pixels a point, 36 pixels make 12 points, and
        // 35.9 (about 11.97) still pass.
        out.push_back({PathOf(o) + " \"" + t->text + "\"", points >= engine::Engine::TEXT_POINTS - 0.05f,
                       "a line " + Points(points) + " high"});
    });
    return out;
}
