/*
 * Asks the scene manager once, in Start, whether the bound scene is registered; if so, a click
 * passes its name to popupLoading, otherwise the control is deactivated and gets no click handler.
 */
#include "lobby/LobbyGameEntry.h"

#include "core/EventListener.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "popups/PopupLoading.h"

void LobbyGameEntry::Bind(engine::Binder& b) {
    b.Field("sceneName", sceneName);
    b.Field("popupLoading", popupLoading);
}

void LobbyGameEntry::Start() {
    if (!engine::Engine::Get().Scenes().Has(sceneName)) {
        gameObject->SetActive(false);
        return;
    }
    EventListener::AddEvent(gameObject, [this] { OnEntryClick(); });
}

void LobbyGameEntry::OnEntryClick() {
    if (popupLoading) popupLoading->LoadScene(sceneName);
}
