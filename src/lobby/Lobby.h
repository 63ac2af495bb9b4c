#pragma once
#include <string>
#include <vector>

#include "lobby/LobbyBase.h"

namespace engine {
class GameObject;
}
class DialogHandler;
class TableSourthCard;

// The second lobby layout ("Lobby"): eight tables in four price tiers on one screen, each
// tile one amount for stake and sit-down gold alike. Nothing in the game opens it; it is
// reached with --scene Lobby. It enters a table the way the main lobby does.
class Lobby : public LobbyBase {
public:
    static constexpr size_t TABLES = 8;

    // --- layout ---
    std::vector<TableSourthCard*> listTable;
    engine::GameObject* btnNavigator = nullptr;
    engine::GameObject* btnHelp = nullptr;
    DialogHandler* popupHelper = nullptr;     // carried, not used
    DialogHandler* popupNavigator = nullptr;  // carried, not used

    void Init();
    void SetTableCallback();
    void SetTableInfo();
    void SaveTimeOnline();
    void QuitGame();

    void OnMissionClick();
    void OnGiftClick();
    void OnLuckyWheelClick();
    void OnHelperClick();
    void OnExitClick();
    void OnNavigatorClick();

    void Bind(engine::Binder& b) override;
    void Start() override;
};
