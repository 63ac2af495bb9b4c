#include "rewards/KimManager.h"

#include "engine/GameObject.h"
#include "engine/TriggerArea.h"

void KimManager::Awake() {
    probe = gameObject->GetComponentInChildren<engine::TriggerProbe>(true);
    if (probe) probe->onEnter = [this](const std::string& name) { colliderObjectName = name; };
}

void KimManager::Refresh() {
    if (!probe) return;
    probe->Check();
    // Resting over nothing is touching nothing, whatever was passed on the way.
    if (!probe->Touching()) colliderObjectName.clear();
}
