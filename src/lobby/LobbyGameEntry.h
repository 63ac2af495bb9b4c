#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Binder;
}
class PopupLoading;

// A lobby control that starts one of the betting tables through the loading overlay: the one
// the registry of scenes says the control (by its name) opens. A game the program does not
// carry (no scene names the control, or its scene is not registered) keeps its control off the
// lobby rather than showing a button that leads nowhere.
class LobbyGameEntry : public engine::Component {
public:
    PopupLoading* popupLoading = nullptr;

    void OnEntryClick();

    void Bind(engine::Binder& b) override;
    void Start() override;

private:
    std::string sceneName;  // from the registry, once the control is known to lead somewhere
};
