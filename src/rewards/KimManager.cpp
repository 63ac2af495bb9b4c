#include "rewards/KimManager.h"

#include "engine/GameObject.h"
#include "engine/TriggerArea.h"

void KimManager::Awake() {
    probe = gameObject->GetComponentInChildren<engine::TriggerProbe>(true);
    if (probe) probe->onEnter = [this](const std::string& name) { colliderObjectName = name; };
}

// The name stays the last segment entered, even should the tip come to rest between two:
// a spin always lands somewhere.
void KimManager::Refresh() {
    if (probe) probe->Check();
}
