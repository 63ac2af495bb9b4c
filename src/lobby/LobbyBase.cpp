/*
 * Leads the player from the lobby to a stake table and links the shared buttons to their popups.
 * LoadScene checks the gold and either refuses with a notice or fills the bar, whose end calls
 * LoadGame; that hands the scene load to the same bar. The entry price is read from
 * GameStatic::goldEnterTable, so it has to be set before LoadScene runs. Popups a layout leaves
 * out stay null, and the code that opens them tests for that.
 */
#include "lobby/LobbyBase.h"

#include <vector>

#include "core/DataManager.h"
#include "core/DialogHandler.h"
#include "core/ExtraText.h"
#include "core/GameRegistry.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "core/SoundManager.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "lobby/LobbyTableConfig.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"
#include "rewards/PopupLuckyWheel.h"
#include "rewards/RewardText.h"

void LobbyBase::Bind(engine::Binder& b) {
    b.Field("btnAvatar", btnAvatar);
    b.Field("btnMission", btnMission);
    b.Field("btnLuckyWheel", btnLuckyWheel);
    b.Field("btnGift", btnGift);
    b.Field("btnSetting", btnSetting);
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
}

// The bar gets its objects here, after Bind has filled the fields, and must have them before
// LoadScene uses it.
void LobbyBase::Start() {
    bar.panel = popupLoadScene;
    bar.progress = progress;
    bar.fill = progressFill;
}

void LobbyBase::Update() { bar.Update(); }

// Exactly the price is enough: 500 gold opens a table that asks 500.
bool LobbyBase::CanEnterTable() { return LoginResult::gold >= GameStatic::goldEnterTable; }

void LobbyBase::LoadScene() {
    // The panel covers the lobby while it leaves; nothing may start the way out twice.
    if (bar.Running()) return;
    if (!CanEnterTable()) {
        RefuseTable();
        return;
    }
    bar.Fill(this, [this] { LoadGame(); });
    SceneBase::LoadScene();
}

// The refusal says what the table asks; a player who can sit at no table at all is shown where
// free gold comes from, with the missions one tap away.
void LobbyBase::RefuseTable() {
    std::string content = Helper::GetText("enought_not_enter_table") + " " +
                          RewardText::Replace(ExtraText::Get("table_needs"), "{gold}",
                                              MoneyText::GetMoneyFloat(GameStatic::goldEnterTable));
    // The first BinhDan entry stands for the cheapest table, so it must keep the lowest sit-down
    // gold of all tiers.
    const int64_t cheapest = LobbyTableConfig::Values<LobbyTableConfig::BinhDan>()[0].goldIntoTable;
    // If the cheapest table asks 1000, a player with 1000 gets the plain notice and one with 999
    // is offered the missions. A layout without the mission popup also gets the plain notice, as
    // the button would have nothing to open.
    if (LoginResult::gold >= cheapest || !popupNotifi || !popupMission) {
        ShowNotifiPopup(Helper::GetText("notifi"), content, true, true);
        return;
    }
    content += " " + ExtraText::Get("free_gold");
    popupNotifi->PresentWithAction(Helper::GetText("notifi"), content, Helper::GetText("mission"),
                                   ExtraText::Get("close"), [this] { ShowPopup(popupMission); });
}

void LobbyBase::LoadGame() {
    const GameScene* game = GameRegistry::OpenedBy(STAKE_TABLES);
    // The order of the test matters: without a game there is no name to load, so Follow is not
    // reached. A false from Follow counts as staying too, and in both cases the sound flag is read
    // again from DataManager.
    if (!game || !bar.Follow(engine::Engine::Get().Scenes().LoadAsync(game->name)))
        SoundManager::isSound = DataManager::IsSound();  // the player stays: so do the effects
}

void LobbyBase::PlayerInfoUpdate() {
    if (playerInfo)
        playerInfo->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
}

// A new avatar chosen in the profile shows at once on the panel too.
void LobbyBase::PlayerUpdateAvatar() {
    if (playerInfo) playerInfo->LoadAvatar();
    // The profile popup is refreshed only while it is on screen; a hidden one is left alone.
    if (popupPersional && popupPersional->gameObject->ActiveInHierarchy()) popupPersional->LoadAvatar();
    SceneBase::PlayerUpdateAvatar();
}

void LobbyBase::ApplyLanguage() {
    // Without an owner scene there is neither a tree to search nor a name to load again.
    engine::Scene* scene = gameObject->OwnerScene();
    if (!scene || !scene->Root()) return;
    std::vector<PopupLuckyWheel*> wheels;
    // The wheels are looked up in the whole scene because popupLuckyWheel is typed only as a
    // DialogHandler and may be null. Their spins have to be kept before the reload, which builds
    // the lobby anew.
    scene->Root()->GetComponentsInChildren(wheels);
    for (PopupLuckyWheel* wheel : wheels) wheel->KeepSpinsForNextLobby();
    engine::Engine::Get().Scenes().LoadAsync(scene->Name());
}

void LobbyBase::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne, bool isCloseParent) {
    if (popupNotifi) popupNotifi->Present(titler, content, isOne, isCloseParent);
}

void LobbyBase::ShowPopup(DialogHandler* popup) {
    // Optional popups come through here, so a button whose popup is missing does nothing.
    if (popup) popup->Show();
}

// Each button's own click sound plays on the tap, before its handler runs.
void LobbyBase::OnAvatarClick() {
    if (popupPersional) popupPersional->ShowProfile();
}

void LobbyBase::OnSettingClick() { ShowPopup(popupSetting); }
