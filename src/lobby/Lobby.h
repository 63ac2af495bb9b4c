#pragma once
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "lobby/LobbyLoadBar.h"

namespace engine {
class Binder;
class GameObject;
class Image;
}
class DialogHandler;
class Player;
class PopupExitGame;
class PopupHelp;
class PopupNotifi;
class PopupPersional;
class PopupSetting;
class TableSourthCard;

// The second lobby layout ("Lobby"): eight tables in four price tiers on one screen, each
// tile one amount for stake and sit-down gold alike. Nothing in the game opens it; it is
// reached with --scene Lobby. It enters a table the way the main lobby does.
class Lobby : public SceneBase {
public:
    static constexpr size_t TABLES = 8;

    // --- layout ---
    std::vector<TableSourthCard*> listTable;
    engine::GameObject* btnAvatar = nullptr;
    engine::GameObject* btnMission = nullptr;
    engine::GameObject* btnGift = nullptr;
    engine::GameObject* btnLuckyWheel = nullptr;
    engine::GameObject* btnNavigator = nullptr;
    engine::GameObject* btnHelp = nullptr;
    engine::GameObject* btnSetting = nullptr;
    PopupPersional* popupPersional = nullptr;
    DialogHandler* popupMission = nullptr;     // optional until the rewards are in
    DialogHandler* popupGift = nullptr;        // optional until the rewards are in
    PopupExitGame* popupExit = nullptr;
    DialogHandler* popupHelper = nullptr;      // carried, not used
    PopupSetting* popupSetting = nullptr;
    DialogHandler* popupLuckyWheel = nullptr;  // optional until the rewards are in
    DialogHandler* popupNavigator = nullptr;   // carried, not used
    PopupNotifi* popupNotifi = nullptr;
    PopupHelp* popupHelp = nullptr;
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

    void Init();
    void SetTableCallback();
    void SetTableInfo();
    void SaveTimeOnline();
    void QuitGame();
    void LoadGame();

    void OnAvatarClick();
    void OnMissionClick();
    void OnGiftClick();
    void OnLuckyWheelClick();
    void OnHelperClick();
    void OnSettingClick();
    void OnExitClick();
    void OnNavigatorClick();

    bool IsLeaving() const { return bar.Running(); }

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    static void ShowPopup(DialogHandler* popup);
    LobbyLoadBar bar;
};
