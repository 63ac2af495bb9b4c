/*
 * Reports which trigger area a probe's pivot has entered. Each update runs Check, which gathers
 * the areas, asks the active ones whether they contain the point and compares the result with the
 * object remembered in `inside`. The callback therefore runs on a change of area, not at every
 * step spent within one.
 */
#include "engine/TriggerArea.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void TriggerArea::Bind(Binder& b) {
    b.Optional("sector", sector);
    b.Optional("radii", radii);
}

bool TriggerArea::Contains(Vec2 p) const {
    const GameObject* parent = gameObject->Parent();
    if (sector <= 0 || !parent) return gameObject->ContainsCanvasPoint(p);
    // The point in the parent's own frame: its pivot at the origin, its turn undone.
    const Vec2 centre = parent->WorldPivot();
    const Vec2 scale = parent->WorldScale();
    // The division by scale below needs this: a parent flattened on either axis has no usable
    // slice.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    constexpr double DEG = 3.14159265358979323846 / 180.0;
    const double turn = -parent->WorldRotationZ() * DEG;
    const auto local = [&](Vec2 q) {
        const double dx = q.x - centre.x, dy = q.y - centre.y;
        return std::pair{(dx * std::cos(turn) - dy * std::sin(turn)) / scale.x,
                         (dx * std::sin(turn) + dy * std::cos(turn)) / scale.y};
    };
    const auto [lx, ly] = local(p);
    const double r = std::hypot(lx, ly);
    if (r < radii.x || r > radii.y) return false;
    const auto [ox, oy] = local(gameObject->WorldPivot());
    // The remainder folds the difference into half a turn either way: directions of 179 and -179
    // degrees lie 2 apart, not 358.
    const double off = std::remainder(std::atan2(ly, lx) - std::atan2(oy, ox), 2 * 3.14159265358979323846);
    // A hair over half the slice, so neighbours overlap by a rounding error instead of leaving one.
    constexpr double SEAM = 1e-6;
    return std::fabs(off) <= sector * DEG / 2 + SEAM;
}

void TriggerProbe::Update() { Check(); }

void TriggerProbe::Bind(Binder& b) { b.Optional("areas", areas); }

void TriggerProbe::Check() {
    const GameObject* within = areas;
    if (!within) {
        Scene* scene = gameObject->OwnerScene();
        if (!scene || !scene->Root()) return;
        within = scene->Root();
    }
    std::vector<TriggerArea*> found;
    within->GetComponentsInChildren(found, false);
    Vec2 p = gameObject->WorldPivot();
    const GameObject* hit = nullptr;
    // No early exit: where areas overlap, the last match in `found` wins.
    for (TriggerArea* a : found)
        if (a->gameObject->ActiveInHierarchy() && a->Contains(p)) hit = a->gameObject;
    if (hit && hit != inside) {
        // Set before the callback, so a Check made from within it does not report the same area
        // again.
        inside = hit;
        lastEntered = hit->name;
        if (onEnter) onEnter(lastEntered);
    } else if (!hit) {
        // Forgetting the area lets a return to it report again; `lastEntered` keeps its name.
        inside = nullptr;
    }
}

}  // namespace engine
