/*
 * LoadScene makes the overlay visible and LoadGame starts the load, keeping its handle in load.
 * Update then copies the handle's progress to the bar until the load is done. That same handle is
 * what makes IsLoading refuse a second start.
 */
#include "popups/PopupLoading.h"

#include <algorithm>

#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"

void PopupLoading::Bind(engine::Binder& b) {
    b.Field("progress", progress);
    b.Field("txtLoad", txtLoad);
    b.Optional("fill", fill);
}

void PopupLoading::Awake() {
    Helper::Init();
    if (txtLoad) txtLoad->SetText(Helper::GetText("load_txt"));
}

bool PopupLoading::IsLoading() const { return load && !load->isDone; }

void PopupLoading::LoadScene(const std::string& sceneName) {
    // A second tap while a load runs must not start the load over.
    if (IsLoading()) return;
    // An active object under an inactive parent is still not displayed, so the parent is switched
    // on too.
    if (engine::GameObject* layer = gameObject->Parent(); layer && !layer->ActiveSelf()) layer->SetActive(true);
    gameObject->SetActive(true);
    LoadGame(sceneName);
}

void PopupLoading::LoadGame(const std::string& sceneName) {
    ShowProgress(0);
    load = engine::Engine::Get().Scenes().LoadAsync(sceneName);
    if (!load) {
        // The engine has said which name it lacks; give the player the screen back.
        engine::Log("The loading overlay closes: scene '" + sceneName + "' cannot be loaded.");
        // The handle is null here, so IsLoading() is false and a later LoadScene can try again.
        gameObject->SetActive(false);
    }
}

void PopupLoading::ShowProgress(float value) {
    // Keeps the bar within its frame: 1.2 is drawn as 1, -0.1 as 0.
    const float shown = std::clamp(value, 0.0f, 1.0f);
    if (progress) {
        progress->localScale.x = shown;
        progress->localScale.y = 1;
    }
    if (fill) fill->fillAmount = shown;
}

void PopupLoading::Update() {
    if (load && !load->isDone) ShowProgress(load->progress);
}
