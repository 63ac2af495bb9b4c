#include "lobby/LobbyScene.h"

#include <vector>

#include "core/DataManager.h"
#include "core/DialogHandler.h"
#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/PopupKeyFocus.h"
#include "core/SoundManager.h"
#include "core/StoreNotice.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "lobby/LobbyAutoplay.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"
#include "rewards/GiftDay.h"
#include "rewards/MyAdvertisement.h"

void LobbyScene::Bind(engine::Binder& b) {
    LobbyBase::Bind(b);
    b.Field("btnExit", btnExit);
    b.Optional("btnHelp", btnHelp);
    b.Field("txtLoad", txtLoad);
    b.Optional("center", center);
    b.Optional("txtName", txtName);
    b.Optional("txtGold", txtGold);
}

// The lobby is laid out for the screen as it is: its tier bar spreads over the full width,
// so it takes the window's shape rather than the tables' fixed 1.6.
void LobbyScene::ResizeCamera() { engine::Engine::Get().SetFixedAspect(0); }

void LobbyScene::Start() {
    LobbyBase::Start();
    Init();
    SaveTimeOnline();
    SoundManager::isSound = DataManager::IsSound();
    StoreNotice::ShowOnce(*this);
    LobbyAutoplay::AddTo(*this);
}

void LobbyScene::Init() {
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
    if (txtLoad) txtLoad->SetText(Helper::GetText("load_txt"));
    PlayerInfoUpdate();
}

void LobbyScene::SaveTimeOnline() { GiftDay::Start(GiftDay::LOBBY_PREFIX); }

void LobbyScene::Update() {
    // While the loading panel covers the lobby on its way out, the back key has nothing to close.
    if (engine::Engine::Get().GetInput().BackPressed() && !bar.Running()) ExitEvent();
    LobbyBase::Update();
}

void LobbyScene::OnMissionClick() { ShowPopup(popupMission); }
void LobbyScene::OnLuckyWheel() { ShowPopup(popupLuckyWheel); }
void LobbyScene::OnGiftClick() { ShowPopup(popupGift); }

void LobbyScene::OnHelpClick() { ShowPopup(popupHelp); }

void LobbyScene::OnExitClick() {
    MyAdvertisement::ShowFullWhenExit();
    OpenExit();
}

void LobbyScene::OpenExit() {
    if (!popupExit) return;
    popupExit->_okCallback = [this] { QuitGame(); };
    popupExit->Show();
}

void LobbyScene::QuitGame() { engine::Engine::Get().Quit(); }

void LobbyScene::ExitEvent() {
    if (btnExit)
        if (auto* button = btnExit->GetComponent<engine::Button>()) SoundManager::PlaySound(button->clickSound);
    // The popup on top goes first; the gift, mission and help popups are not among them, so
    // with one of those up the back key asks to quit over it. A "no" to quitting drops the quit.
    const std::vector<DialogHandler*> closes{popupSetting, popupLuckyWheel, popupNotifi, popupPersional, popupExit};
    if (DialogHandler* top = PopupKeyFocus::ShownPopup(gameObject->OwnerScene(), closes)) top->OnBackKey();
    else OpenExit();
}
