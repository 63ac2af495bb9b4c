#pragma once
#include <string>

#include "lobby/LobbyBase.h"

namespace engine {
class Text;
}

// The lobby: the player's panel, the popups it opens (profile, settings, help, rewards), the
// exit confirmation, and the way to a Tiến lên table (LobbyBase). The tier bar and the tiles
// are LobbyManager's.
class LobbyScene : public LobbyBase {
public:
    // --- layout ---
    engine::GameObject* btnExit = nullptr;
    engine::GameObject* btnHelp = nullptr;  // optional: opens the rules
    engine::Text* txtLoad = nullptr;
    // Carried by the layout, not needed by the lobby (the panel shows name and gold).
    engine::GameObject* center = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtGold = nullptr;

    // --- SceneBase ---
    void ExitEvent() override;
    void ResizeCamera() override;

    void Init();
    void SaveTimeOnline();
    void QuitGame();

    void OnMissionClick();
    void OnLuckyWheel();
    void OnGiftClick();
    void OnExitClick();
    void OnHelpClick();

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    void OpenExit();
};
