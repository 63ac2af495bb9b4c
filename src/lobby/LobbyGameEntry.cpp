/*
 * Ties a lobby control to the scene the registry names for it, or hides the control when that
 * scene cannot be loaded.
 */
#include "lobby/LobbyGameEntry.h"

#include "core/EventListener.h"
#include "core/GameRegistry.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "popups/PopupLoading.h"

void LobbyGameEntry::Bind(engine::Binder& b) { b.Field("popupLoading", popupLoading); }

void LobbyGameEntry::Start() {
    const GameScene* game = GameRegistry::OpenedBy(gameObject->name);
    if (!game || !engine::Engine::Get().Scenes().Has(game->name)) {
        gameObject->SetActive(false);
        return;
    }
    // The name is stored before the click is wired, so a tap finds its target ready.
    sceneName = game->name;
    EventListener::AddEvent(gameObject, [this] { OnEntryClick(); });
}

void LobbyGameEntry::OnEntryClick() {
    if (popupLoading) popupLoading->LoadScene(sceneName);
}
