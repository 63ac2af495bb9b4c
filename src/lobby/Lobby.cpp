#include "lobby/Lobby.h"

#include "core/DataManager.h"
#include "core/DialogHandler.h"
#include "core/EventListener.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "lobby/LobbyNewTableConfig.h"
#include "lobby/LobbyScene.h"
#include "lobby/TableSourthCard.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"
#include "rewards/GiftDay.h"
#include "rewards/MyAdvertisement.h"

void Lobby::Bind(engine::Binder& b)
{
    b.Field("listTable", listTable);
    b.Field("btnAvatar", btnAvatar);
    b.Field("btnMission", btnMission);
    b.Field("btnGift", btnGift);
    b.Field("btnLuckyWheel", btnLuckyWheel);
    b.Field("btnNavigator", btnNavigator);
    b.Field("btnHelp", btnHelp);
    b.Field("btnSetting", btnSetting);
    b.Field("popupPersional", popupPersional);
    b.Optional("popupMission", popupMission);
    b.Optional("popupGift", popupGift);
    b.Field("popupExit", popupExit);
    b.Optional("popupHelper", popupHelper);
    b.Field("popupSetting", popupSetting);
    b.Optional("popupLuckyWheel", popupLuckyWheel);
    b.Optional("popupNavigator", popupNavigator);
    b.Field("popupNotifi", popupNotifi);
    b.Field("popupHelp", popupHelp);
    b.Field("popupLoadScene", popupLoadScene);
    b.Field("progress", progress);
    b.Optional("progressFill", progressFill);
    b.Field("playerInfo", playerInfo);
}

void Lobby::Start()
{
    bar.panel = popupLoadScene;
    bar.progress = progress;
    bar.fill = progressFill;
    Init();
}

void Lobby::Init()
{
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

void Lobby::Update() { bar.Update(); }

void Lobby::SetTableCallback()
{
    SceneBase* scene = SceneBase::Instance;
    for (TableSourthCard* table : listTable) {
        if (!table)
            continue;
        table->_clickCallback = [scene] {
            if (SceneBase* target = scene ? scene : SceneBase::Instance)
                target->LoadScene();
        };
    }
}

void Lobby::SetTableInfo()
{
    // The dearest tables first: tiles 0 and 1 are Vip, 6 and 7 the common folk's.
    const int64_t prices[TABLES] = {LobbyNewTableConfig::Vip::goldPlay,      LobbyNewTableConfig::Vip::goldPlay,
                                    LobbyNewTableConfig::DaiGia::goldPlay,   LobbyNewTableConfig::DaiGia::goldPlay,
                                    LobbyNewTableConfig::ThieuGia::goldPlay, LobbyNewTableConfig::ThieuGia::goldPlay,
                                    LobbyNewTableConfig::BinhDan::goldPlay,  LobbyNewTableConfig::BinhDan::goldPlay};
    for (size_t k = 0; k < TABLES && k < listTable.size(); ++k)
        if (listTable[k])
            listTable[k]->SetTableInfo(0, prices[k]);
}

void Lobby::LoadScene()
{
    if (bar.Running())
        return;
    if (!LobbyScene::CanEnterTable()) {
        ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("enought_not_enter_table"), true, true);
        return;
    }
    bar.Fill(this, [this] { LoadGame(); });
    SceneBase::LoadScene();
}

void Lobby::LoadGame()
{
    if (!bar.Follow(engine::Engine::Get().Scenes().LoadAsync(GameConfig::GameNorthCard)))
        SoundManager::isSound = DataManager::IsSound();
}

void Lobby::PlayerInfoUpdate()
{
    if (playerInfo)
        playerInfo->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
}

// A new avatar chosen in the profile shows at once on the panel too.
void Lobby::PlayerUpdateAvatar()
{
    if (playerInfo)
        playerInfo->LoadAvatar();
    if (popupPersional && popupPersional->gameObject->ActiveInHierarchy())
        popupPersional->LoadAvatar();
}

void Lobby::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne, bool isCloseParent)
{
    if (popupNotifi)
        popupNotifi->Present(titler, content, isOne, isCloseParent);
}

void Lobby::ShowPopup(DialogHandler* popup)
{
    if (popup)
        popup->Show();
}

void Lobby::OnAvatarClick()
{
    if (popupPersional)
        popupPersional->ShowProfile();
}

void Lobby::OnMissionClick() { ShowPopup(popupMission); }
void Lobby::OnGiftClick() { ShowPopup(popupGift); }
void Lobby::OnLuckyWheelClick() { ShowPopup(popupLuckyWheel); }
void Lobby::OnHelperClick() { ShowPopup(popupHelp); }
void Lobby::OnSettingClick() { ShowPopup(popupSetting); }

void Lobby::OnExitClick()
{
    MyAdvertisement::ShowFullWhenExit();
    if (!popupExit)
        return;
    popupExit->_okCallback = [] { engine::Engine::Get().Quit(); };
    popupExit->Show();
}

void Lobby::OnNavigatorClick()
{
    MyAdvertisement::ShowFullWhenExit();
    if (!popupExit)
        return;
    popupExit->_okCallback = [this] { QuitGame(); };
    popupExit->Show();
}

// The bar fills once more before the game closes, as it does on the way to a table.
void Lobby::QuitGame()
{
    if (bar.Running())
        return;
    bar.Fill(this, [] { engine::Engine::Get().Quit(); });
}
