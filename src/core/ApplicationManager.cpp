/*
 * Logs the start, pause and exit of the run through a single surviving instance.
 */
#include "core/ApplicationManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void ApplicationManager::NotifyPause(bool paused) {
    if (Instance) Instance->OnApplicationPause(paused);
}

void ApplicationManager::OnApplicationPause(bool paused) {
    engine::Log(std::string("Application paused: ") + (paused ? "True" : "False"));
}

void ApplicationManager::OnApplicationQuit() {
    // Quit can be reported directly and again from OnDestroy; the flag keeps the exit line to one.
    if (quitWritten) return;
    quitWritten = true;
    engine::Log("OnApplicationExit.");
}

void ApplicationManager::Awake() {
    if (Instance && Instance != this) {
        engine::GameObject::Destroy(gameObject);
        return;
    }
    Instance = this;
    gameObject->DontDestroyOnLoad();
    engine::Log("Application start.");
}

void ApplicationManager::OnDestroy() {
    // A duplicate removed in Awake stops here, so it neither logs an exit nor clears the surviving
    // instance.
    if (Instance != this) return;
    OnApplicationQuit();
    Instance = nullptr;
}
