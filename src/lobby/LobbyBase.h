#pragma once
#include <string>

#include "core/SceneBase.h"
#include "lobby/LobbyLoadBar.h"

namespace engine {
class Binder;
class GameObject;
class Image;
}  // namespace engine
class DialogHandler;
class Player;
class PopupExitGame;
class PopupHelp;
class PopupNotifi;
class PopupPersional;
class PopupSetting;

// What the two lobby layouts share: the buttons and popups both place, the player's panel, the
// notices, and the way to a Tiến lên table (the entry check on the sit-down gold, the 3-second
// bar and the load of the table).
class LobbyBase : public SceneBase {
public:
    // The lobby's stake tables: the control the registry of scenes names for the game they open.
    static inline const std::string STAKE_TABLES = "Tables";

    // --- layout ---
    engine::GameObject* btnAvatar = nullptr;
    engine::GameObject* btnMission = nullptr;
    engine::GameObject* btnLuckyWheel = nullptr;
    engine::GameObject* btnGift = nullptr;
    engine::GameObject* btnSetting = nullptr;
    PopupSetting* popupSetting = nullptr;
    DialogHandler* popupLuckyWheel = nullptr;  // optional: a layout may leave the rewards out
    PopupNotifi* popupNotifi = nullptr;
    PopupExitGame* popupExit = nullptr;
    DialogHandler* popupGift = nullptr;  // optional: a layout may leave the rewards out
    PopupHelp* popupHelp = nullptr;
    DialogHandler* popupMission = nullptr;  // optional: a layout may leave the rewards out
    PopupPersional* popupPersional = nullptr;
    engine::GameObject* popupLoadScene = nullptr;
    engine::GameObject* progress = nullptr;
    engine::Image* progressFill = nullptr;  // optional: the bar's picture
    Player* playerInfo = nullptr;

    // --- SceneBase ---
    void LoadScene() override;
    void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                         bool isCloseParent) override;
    void PlayerInfoUpdate() override;
    void PlayerUpdateAvatar() override;
    bool CanApplyLanguage() const override { return true; }
    // The lobby is built again in the new language; the wheel's unused spin comes along.
    void ApplyLanguage() override;

    void LoadGame();
    // The notice for a table the player's gold does not reach.
    void RefuseTable();
    // Whether the player holds the gold the table asks to sit down.
    static bool CanEnterTable();
    void OnAvatarClick();
    void OnSettingClick();
    bool IsLeaving() const { return bar.Running(); }

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

protected:
    LobbyLoadBar bar;
    static void ShowPopup(DialogHandler* popup);
};
