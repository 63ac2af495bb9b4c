#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Binder;
}
class PopupLoading;

// A lobby control that starts one of the betting tables through the loading overlay. A game
// the program does not carry (its scene is not registered) keeps its control off the lobby
// rather than showing a button that leads nowhere.
class LobbyGameEntry : public engine::Component {
public:
    std::string sceneName;
    PopupLoading* popupLoading = nullptr;

    void OnEntryClick();

    void Bind(engine::Binder& b) override;
    void Start() override;
};
