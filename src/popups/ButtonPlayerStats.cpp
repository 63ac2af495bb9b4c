/*
 * A click on the button beside this component shows the bound popup; a missing popup or one
 * already shown is left alone.
 */
#include "popups/ButtonPlayerStats.h"

#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "popups/PopupPlayerStats.h"

void ButtonPlayerStats::Bind(engine::Binder& b) { b.Field("popup", popup); }

void ButtonPlayerStats::Awake() {
    if (auto* button = gameObject->GetComponent<engine::Button>()) button->AddListener([this] { OnStatsClick(); });
}

void ButtonPlayerStats::OnStatsClick() {
    if (popup && !popup->IsShown()) popup->Show();
}
