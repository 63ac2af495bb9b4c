#include "lobby/LobbyScene.h"

#include "core/DataManager.h"
#include "core/DialogHandler.h"
#include "core/EventListener.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"
#include "rewards/GiftDay.h"
#include "rewards/MyAdvertisement.h"

void LobbyScene::Bind(engine::Binder& b)
{
    b.Field("btnAvatar", btnAvatar);
    b.Field("btnMission", btnMission);
    b.Field("btnLuckyWheel", btnLuckyWheel);
    b.Field("btnGift", btnGift);
    b.Field("btnSetting", btnSetting);
    b.Field("btnExit", btnExit);
    b.Optional("btnHelp", btnHelp);
    b.Field("txtLoad", txtLoad);
    b.Field("popupSetting", popupSetting);
    b.Optional("popupLuckyWheel", popupLuckyWheel);
    b.Field("popupNotifi", popupNotifi);
    b.Field("popupExit", popupExit);
    b.Optional("popupGift", popupGift);
    b.Field("popupHelp", popupHelp);
    b.Optional("popupMission", popupMission);
    b.Field("popupPersional", popupPersional);
    b.Field("popupLoadScene", popupLoadScene);
    b.Field("progress", progress);
    b.Optional("progressFill", progressFill);
    b.Field("playerInfo", playerInfo);
    b.Optional("center", center);
    b.Optional("txtName", txtName);
    b.Optional("txtGold", txtGold);
}

// The lobby is laid out for the screen as it is: its tier bar spreads over the full width,
// so it takes the window's shape rather than the tables' fixed 1.6.
void LobbyScene::ResizeCamera() { engine::Engine::Get().SetFixedAspect(0); }

void LobbyScene::Start()
{
    bar.panel = popupLoadScene;
    bar.progress = progress;
    bar.fill = progressFill;
    Init();
    SaveTimeOnline();
    SoundManager::isSound = DataManager::IsSound();
}

void LobbyScene::Init()
{
    Helper::Init();
    EventListener::AddEvent(btnAvatar, [this] { OnAvatarClick(); });
    EventListener::AddEvent(btnMission, [this] { OnMissionClick(); });
    EventListener::AddEvent(btnLuckyWheel, [this] { OnLuckyWheel(); });
    EventListener::AddEvent(btnGift, [this] { OnGiftClick(); });
    EventListener::AddEvent(btnSetting, [this] { OnSettingClick(); });
    EventListener::AddEvent(btnExit, [this] { OnExitClick(); });
    EventListener::AddEvent(btnHelp, [this] { OnHelpClick(); });
    Utils::SetText(btnMission, Helper::GetText("mission"));
    Utils::SetText(btnLuckyWheel, Helper::GetText("lucky_wheel"));
    Utils::SetText(btnSetting, Helper::GetText("setting"));
    Utils::SetText(btnGift, Helper::GetText("gift"));
    Utils::SetText(btnHelp, Helper::GetText("help_titler"));
    if (txtLoad)
        txtLoad->SetText(Helper::GetText("load_txt"));
    PlayerInfoUpdate();
}

void LobbyScene::SaveTimeOnline() { GiftDay::Start(GiftDay::LOBBY_PREFIX); }

void LobbyScene::Update()
{
    if (engine::Engine::Get().GetInput().BackPressed())
        ExitEvent();
    bar.Update();
}

bool LobbyScene::CanEnterTable() { return LoginResult::gold >= GameStatic::goldEnterTable; }

void LobbyScene::LoadScene()
{
    // The panel covers the lobby while it leaves; nothing may start the way out twice.
    if (bar.Running())
        return;
    if (!CanEnterTable()) {
        ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("enought_not_enter_table"), true, true);
        return;
    }
    bar.Fill(this, [this] { LoadGame(); });
    SceneBase::LoadScene();
}

void LobbyScene::LoadGame()
{
    if (!bar.Follow(engine::Engine::Get().Scenes().LoadAsync(GameConfig::GameNorthCard)))
        SoundManager::isSound = DataManager::IsSound();  // the player stays: so do the effects
}

void LobbyScene::PlayerInfoUpdate()
{
    if (playerInfo)
        playerInfo->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
}

void LobbyScene::PlayerUpdateAvatar()
{
    if (playerInfo)
        playerInfo->LoadAvatar();
    if (popupPersional && popupPersional->gameObject->ActiveInHierarchy())
        popupPersional->LoadAvatar();
    SceneBase::PlayerUpdateAvatar();
}

void LobbyScene::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                 bool isCloseParent)
{
    if (popupNotifi)
        popupNotifi->Present(titler, content, isOne, isCloseParent);
}

bool LobbyScene::IsShown(const DialogHandler* popup)
{
    return popup && popup->gameObject && popup->gameObject->ActiveInHierarchy();
}

void LobbyScene::ShowPopup(DialogHandler* popup)
{
    if (popup)
        popup->Show();
}

// Each button's own click sound plays on the tap, before its handler runs.
void LobbyScene::OnAvatarClick()
{
    if (popupPersional)
        popupPersional->ShowProfile();
}

void LobbyScene::OnMissionClick() { ShowPopup(popupMission); }
void LobbyScene::OnLuckyWheel() { ShowPopup(popupLuckyWheel); }
void LobbyScene::OnGiftClick() { ShowPopup(popupGift); }

void LobbyScene::OnSettingClick() { ShowPopup(popupSetting); }
void LobbyScene::OnHelpClick() { ShowPopup(popupHelp); }

void LobbyScene::OnExitClick()
{
    MyAdvertisement::ShowFullWhenExit();
    OpenExit();
}

void LobbyScene::OpenExit()
{
    if (!popupExit)
        return;
    popupExit->_okCallback = [this] { QuitGame(); };
    popupExit->Show();
}

void LobbyScene::QuitGame() { engine::Engine::Get().Quit(); }

void LobbyScene::ExitEvent()
{
    if (btnExit)
        if (auto* button = btnExit->GetComponent<engine::Button>())
            SoundManager::PlaySound(button->clickSound);
    // The popup on top goes first; the gift, mission and help popups are not among them, so
    // with one of those up the back key asks to quit over it.
    for (DialogHandler* popup : {static_cast<DialogHandler*>(popupSetting), popupLuckyWheel,
                                 static_cast<DialogHandler*>(popupNotifi), static_cast<DialogHandler*>(popupPersional)}) {
        if (IsShown(popup)) {
            popup->Close();
            return;
        }
    }
    if (IsShown(popupExit)) {
        popupExit->Close();  // a "no": the quit is dropped with it
        return;
    }
    OpenExit();
}
