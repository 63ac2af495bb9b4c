#pragma once
#include <string>

#include "core/SceneBase.h"
#include "lobby/LobbyLoadBar.h"

namespace engine {
class Binder;
class GameObject;
class Image;
class Text;
}
class DialogHandler;
class Player;
class PopupExitGame;
class PopupHelp;
class PopupNotifi;
class PopupPersional;
class PopupSetting;

// The lobby: the player's panel, the popups it opens (profile, settings, help, rewards), the
// exit confirmation, and the way to a Tiến lên table: the entry check on the sit-down gold,
// the 3-second bar and the load of the table. The tier bar and the tiles are LobbyManager's.
class LobbyScene : public SceneBase {
public:
    // --- layout ---
    engine::GameObject* btnAvatar = nullptr;
    engine::GameObject* btnMission = nullptr;
    engine::GameObject* btnLuckyWheel = nullptr;
    engine::GameObject* btnGift = nullptr;
    engine::GameObject* btnSetting = nullptr;
    engine::GameObject* btnExit = nullptr;
    engine::GameObject* btnHelp = nullptr;  // optional: opens the rules
    engine::Text* txtLoad = nullptr;
    PopupSetting* popupSetting = nullptr;
    DialogHandler* popupLuckyWheel = nullptr;  // optional until the rewards are in
    PopupNotifi* popupNotifi = nullptr;
    PopupExitGame* popupExit = nullptr;
    DialogHandler* popupGift = nullptr;     // optional until the rewards are in
    PopupHelp* popupHelp = nullptr;
    DialogHandler* popupMission = nullptr;  // optional until the rewards are in
    PopupPersional* popupPersional = nullptr;
    engine::GameObject* popupLoadScene = nullptr;
    engine::GameObject* progress = nullptr;
    engine::Image* progressFill = nullptr;  // optional: the bar's picture
    Player* playerInfo = nullptr;
    // Carried by the layout, not needed by the lobby (the panel shows name and gold).
    engine::GameObject* center = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtGold = nullptr;

    // --- SceneBase ---
    void ExitEvent() override;
    void LoadScene() override;
    void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                         bool isCloseParent) override;
    void PlayerInfoUpdate() override;
    void PlayerUpdateAvatar() override;
    void ResizeCamera() override;

    void Init();
    void SaveTimeOnline();
    void QuitGame();
    void LoadGame();
    // Whether the player holds the gold the table asks to sit down.
    static bool CanEnterTable();

    void OnAvatarClick();
    void OnMissionClick();
    void OnLuckyWheel();
    void OnGiftClick();
    void OnSettingClick();
    void OnExitClick();
    void OnHelpClick();

    bool IsLeaving() const { return bar.Running(); }

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    static bool IsShown(const DialogHandler* popup);
    static void ShowPopup(DialogHandler* popup);
    void OpenExit();
    LobbyLoadBar bar;
};
