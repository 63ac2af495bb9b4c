#include "rewards/KimManager.h"

#include "engine/GameObject.h"
#include "engine/TriggerArea.h"

void KimManager::Awake()
{
    probe = gameObject->GetComponentInChildren<engine::TriggerProbe>(true);
    if (probe)
        probe->onEnter = [this](const std::string& name) { colliderObjectName = name; };
}

void KimManager::Refresh()
{
    if (probe)
        probe->Check();
}
