/*
 * Looks up the area under a probe's pivot and reports only a change to a new area, not each step
 * spent inside it.
 */
#include "engine/TriggerArea.h"

#include <vector>

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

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
    // Later matches overwrite earlier ones, so the last area found wins an overlap.
    for (TriggerArea* a : found)
        if (a->gameObject->ActiveInHierarchy() && a->gameObject->ContainsCanvasPoint(p)) hit = a->gameObject;
    if (hit && hit != inside) {
        // Set before the callback, so a Check made from onEnter does not report the same area
        // again.
        inside = hit;
        lastEntered = hit->name;
        if (onEnter) onEnter(lastEntered);
    } else if (!hit) {
        inside = nullptr;
    }
}

}  // namespace engine
