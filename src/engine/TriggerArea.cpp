#include "engine/TriggerArea.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void TriggerProbe::Update() { Check(); }

void TriggerProbe::Check() {
    Scene* scene = gameObject->OwnerScene();
    if (!scene || !scene->Root()) return;
    std::vector<TriggerArea*> areas;
    scene->Root()->GetComponentsInChildren(areas, false);
    Vec2 p = gameObject->WorldPivot();
    const GameObject* hit = nullptr;
    for (TriggerArea* a : areas)
        if (a->gameObject->ActiveInHierarchy() && a->gameObject->ContainsCanvasPoint(p)) hit = a->gameObject;
    if (hit && hit != inside) {
        inside = hit;
        lastEntered = hit->name;
        if (onEnter) onEnter(lastEntered);
    } else if (!hit) {
        inside = nullptr;
    }
}

}  // namespace engine
