/*
 * Wires up one lobby layout: Start first lets LobbyBase hand its objects to the bar, then Init
 * attaches the button handlers, refreshes the player's panel and prepares the table tiles. A click
 * on a tile ends in the scene's LoadScene, which LobbyBase implements with the gold check and the
 * bar. The two exit handlers share popupExit and differ only in the callback they give it.
 */
#include "lobby/Lobby.h"

#include "core/DataManager.h"
#include "core/DialogHandler.h"
#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "lobby/LobbyNewTableConfig.h"
#include "lobby/TableSourthCard.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"
#include "rewards/GiftDay.h"
#include "rewards/MyAdvertisement.h"

void Lobby::Bind(engine::Binder& b) {
    LobbyBase::Bind(b);
    b.Field("listTable", listTable);
    b.Field("btnNavigator", btnNavigator);
    b.Field("btnHelp", btnHelp);
    b.Optional("popupHelper", popupHelper);
    b.Optional("popupNavigator", popupNavigator);
}

void Lobby::Start() {
    LobbyBase::Start();
    Init();
}

void Lobby::Init() {
    Helper::Init();
    SaveTimeOnline();
    SoundManager::isSound = DataManager::IsSound();
    EventListener::AddEvent(btnAvatar, [this] { OnAvatarClick(); });
    EventListener::AddEvent(btnGift, [this] { OnGiftClick(); });
    EventListener::AddEvent(btnLuckyWheel, [this] { OnLuckyWheelClick(); });
    EventListener::AddEvent(btnMission, [this] { OnMissionClick(); });
    EventListener::AddEvent(btnNavigator, [this] { OnNavigatorClick(); });
    EventListener::AddEvent(btnSetting, [this] { OnSettingClick(); });
    // A rules button on the screen that did nothing would look broken.
    EventListener::AddEvent(btnHelp, [this] { OnHelperClick(); });
    PlayerInfoUpdate();
    SetTableCallback();
    SetTableInfo();
}

void Lobby::SaveTimeOnline() { GiftDay::Start(GiftDay::LOBBY_NEW_PREFIX); }

void Lobby::SetTableCallback() {
    SceneBase* scene = SceneBase::Instance;
    for (TableSourthCard* table : listTable) {
        if (!table) continue;
        // A scene that was null at setup is looked up again at the click; if there is still none,
        // the click does nothing.
        table->_clickCallback = [scene] {
            if (SceneBase* target = scene ? scene : SceneBase::Instance) target->LoadScene();
        };
    }
}

void Lobby::SetTableInfo() {
    // The dearest tables first: tiles 0 and 1 are Vip, 6 and 7 the common folk's.
    const int64_t prices[TABLES] = {LobbyNewTableConfig::Vip::goldPlay,      LobbyNewTableConfig::Vip::goldPlay,
                                    LobbyNewTableConfig::DaiGia::goldPlay,   LobbyNewTableConfig::DaiGia::goldPlay,
                                    LobbyNewTableConfig::ThieuGia::goldPlay, LobbyNewTableConfig::ThieuGia::goldPlay,
                                    LobbyNewTableConfig::BinhDan::goldPlay,  LobbyNewTableConfig::BinhDan::goldPlay};
    // Stops at the shorter of the two lists, so a layout with six tiles prices tiles 0 to 5 and
    // leaves the last tier out. Each tile set here gets table number 0.
    for (size_t k = 0; k < TABLES && k < listTable.size(); ++k)
        if (listTable[k]) listTable[k]->SetTableInfo(0, prices[k]);
}

void Lobby::OnMissionClick() { ShowPopup(popupMission); }
void Lobby::OnGiftClick() { ShowPopup(popupGift); }
void Lobby::OnLuckyWheelClick() { ShowPopup(popupLuckyWheel); }
void Lobby::OnHelperClick() { ShowPopup(popupHelp); }

void Lobby::OnExitClick() {
    MyAdvertisement::ShowFullWhenExit();
    if (!popupExit) return;
    // The popup is shared with OnNavigatorClick, so the callback is set again before every Show;
    // otherwise OK would still do what the other button asked for.
    popupExit->_okCallback = [] { engine::Engine::Get().Quit(); };
    popupExit->Show();
}

void Lobby::OnNavigatorClick() {
    MyAdvertisement::ShowFullWhenExit();
    if (!popupExit) return;
    // Unlike OnExitClick, OK here goes through QuitGame, so the bar fills before the engine quits.
    popupExit->_okCallback = [this] { QuitGame(); };
    popupExit->Show();
}

// The bar fills once more before the game closes, as it does on the way to a table.
void Lobby::QuitGame() {
    // A running bar means that a quit or the way to a table has already begun, and a second
    // request must not start over it.
    if (bar.Running()) return;
    bar.Fill(this, [] { engine::Engine::Get().Quit(); });
}
