#include "core/SceneBase.h"

#include "core/DataManager.h"
#include "core/SoundManager.h"

SceneBase* SceneBase::Instance = nullptr;

void SceneBase::LoadScene() {
    // No effect may play while the scenes change over; the next scene reads the stored
    // switch again when it is created.
    SoundManager::isSound = false;
}

void SceneBase::Awake() {
    ResizeCamera();
    SoundManager::isSound = DataManager::IsSound();
}

void SceneBase::OnEnable() {
    if (RegistersAsInstance()) Instance = this;
}

void SceneBase::OnDisable() {
    // Between two scenes nobody is current: code that runs in that gap finds no scene.
    if (Instance == this) Instance = nullptr;
}

void SceneBase::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
