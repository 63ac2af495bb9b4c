#include "Boot.h"

#include "DemoScene.h"
#include "betting/AllButtonChips.h"
#include "betting/BatDia.h"
#include "betting/BetComforts.h"
#include "betting/BettingArt.h"
#include "betting/Chips.h"
#include "betting/DoorBet.h"
#include "betting/GameTaiXiu.h"
#include "betting/GameXocDia.h"
#include "betting/HomeDesk.h"
#include "betting/PlayerTaiXiu.h"
#include "betting/PlayerXocDia.h"
#include "betting/RoomTaiXiu.h"
#include "betting/TaiXiuRoads.h"
#include "betting/TaiXiuThongKe.h"
#include "betting/ThongKe1.h"
#include "betting/XocDiaResult.h"
#include "betting/XocDiaRoads.h"
#include "cards/Card.h"
#include "cards/CardTheme.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "cards/PopupHandReview.h"
#include "cards/TableAssist.h"
#include "cards/TableKeyboard.h"
#include "core/ApplicationManager.h"
#include "core/BackgroundMusic.h"
#include "core/GameConfig.h"
#include "core/GameRegistry.h"
#include "core/GameStatic.h"
#include "core/GradientPro.h"
#include "core/Helper.h"
#include "core/PopupKeyFocus.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "core/StoreNotice.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "frame/SplashScene.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyBase.h"
#include "lobby/LobbyGameEntry.h"
#include "lobby/LobbyHeader.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/TableSourthCard.h"
#include "lobby/TableTaiXiu.h"
#include "popups/ButtonAvatar.h"
#include "popups/ButtonPlayerStats.h"
#include "popups/PopupChoosenAvatar.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupLeaveGame.h"
#include "popups/PopupLoading.h"
#include "popups/PopupMenu.h"
#include "popups/PopupMessanger.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupNotifiSystem.h"
#include "popups/PopupPersional.h"
#include "popups/PopupPlayerStats.h"
#include "popups/PopupSetting.h"
#include "rewards/AdColonyManager.h"
#include "rewards/AdmodRewardVideo.h"
#include "rewards/DayMissionList.h"
#include "rewards/ItemDayMission.h"
#include "rewards/ItemFreeCoin.h"
#include "rewards/KimManager.h"
#include "rewards/PopupGift.h"
#include "rewards/PopupLuckyWheel.h"
#include "rewards/PopupMission.h"
#include "rewards/SimulatedHost.h"
#include "rewards/VideoOverlay.h"
#include "rewards/Vungle.h"

namespace {

void RegisterComponents() {
    using engine::Layout;
    Layout::RegisterComponent<ApplicationManager>("ApplicationManager");
    Layout::RegisterComponent<BackgroundMusic>("BackgroundMusic");
    Layout::RegisterComponent<GradientPro>("GradientPro");
    Layout::RegisterComponent<SplashScene>("SplashScene");
    Layout::RegisterComponent<LobbyScene>("LobbyScene");
    Layout::RegisterComponent<LobbyManager>("LobbyManager");
    Layout::RegisterComponent<LobbyHeader>("LobbyHeader");
    Layout::RegisterComponent<LobbyGameEntry>("LobbyGameEntry");
    Layout::RegisterComponent<Player>("Player");
    Layout::RegisterComponent<TableTaiXiu>("TableTaiXiu");
    Layout::RegisterComponent<Lobby>("Lobby");
    Layout::RegisterComponent<TableSourthCard>("TableSourthCard");
    Layout::RegisterComponent<PopupNotifi>("PopupNotifi");
    Layout::RegisterComponent<PopupNotifiSystem>("PopupNotifiSystem");
    Layout::RegisterComponent<PopupMessanger>("PopupMessanger");
    Layout::RegisterComponent<PopupExitGame>("PopupExitGame");
    Layout::RegisterComponent<PopupLeaveGame>("PopupLeaveGame");
    Layout::RegisterComponent<PopupPersional>("PopupPersional");
    Layout::RegisterComponent<PopupChoosenAvatar>("PopupChoosenAvatar");
    Layout::RegisterComponent<ButtonAvatar>("ButtonAvatar");
    Layout::RegisterComponent<PopupNavigator>("PopupNavigator");
    Layout::RegisterComponent<PopupMenu>("PopupMenu");
    Layout::RegisterComponent<PopupSetting>("PopupSetting");
    Layout::RegisterComponent<PopupHelp>("PopupHelp");
    Layout::RegisterComponent<PopupPlayerStats>("PopupPlayerStats");
    Layout::RegisterComponent<ButtonPlayerStats>("ButtonPlayerStats");
    Layout::RegisterComponent<PopupLoading>("PopupLoading");
    Layout::RegisterComponent<Card>("Card");
    Layout::RegisterComponent<PlayerSourthCard>("PlayerSourthCard");
    Layout::RegisterComponent<GameNorthCard>("GameNorthCard");
    Layout::RegisterComponent<PopupGift>("PopupGift");
    Layout::RegisterComponent<PopupLuckyWheel>("PopupLuckyWheel");
    Layout::RegisterComponent<KimManager>("KimManager");
    Layout::RegisterComponent<PopupMission>("PopupMission");
    Layout::RegisterComponent<ItemFreeCoin>("ItemFreeCoin");
    Layout::RegisterComponent<ItemDayMission>("ItemDayMission");
    Layout::RegisterComponent<DayMissionList>("DayMissionList");
    Layout::RegisterComponent<AdmodRewardVideo>("AdmodRewardVideo");
    Layout::RegisterComponent<Vungle>("Vungle");
    Layout::RegisterComponent<AdColonyManager>("AdColonyManager");
    Layout::RegisterComponent<SimulatedHost>("SimulatedHost");
    Layout::RegisterComponent<VideoOverlay>("VideoOverlay");
    Layout::RegisterComponent<DoorBet>("DoorBet");
    Layout::RegisterComponent<Chips>("Chips");
    Layout::RegisterComponent<AllButtonChips>("AllButtonChips");
    Layout::RegisterComponent<BetComforts>("BetComforts");
    Layout::RegisterComponent<PlayerTaiXiu>("PlayerTaiXiu");
    Layout::RegisterComponent<PlayerXocDia>("PlayerXocDia");
    Layout::RegisterComponent<HomeDesk>("HomeDesk");
    Layout::RegisterComponent<BatDia>("BatDia");
    Layout::RegisterComponent<TaiXiuThongKe>("TaiXiuThongKe");
    Layout::RegisterComponent<TaiXiuRoads>("TaiXiuRoads");
    Layout::RegisterComponent<ThongKe1>("ThongKe1");
    Layout::RegisterComponent<RoomTaiXiu>("RoomTaiXiu");
    Layout::RegisterComponent<GameTaiXiu>("GameTaiXiu");
    Layout::RegisterComponent<GameXocDia>("GameXocDia");
    Layout::RegisterComponent<XocDiaResult>("XocDiaResult");
    Layout::RegisterComponent<XocDiaRoads>("XocDiaRoads");
    Layout::RegisterComponent<PopupHandReview>("PopupHandReview");
    Layout::RegisterComponent<TableAssist>("TableAssist");
    Layout::RegisterComponent<TableKeyboard>("TableKeyboard");
    Layout::RegisterComponent<PopupKeyFocus>("PopupKeyFocus");
}

// The simulated native host, over every scene for the whole run.
const char* const NATIVE_HOST_LAYOUT = "native_host";

// Every scene of the game, one line each: its name, the layouts built into it (in this order),
// the templates its code copies from fields that name them and the lobby control that opens it.
// Registration builds the scenes from this table, the start-up check reads it and the lobby
// finds its games in it, so nothing about a scene is kept anywhere else.
const std::vector<GameScene>& SceneTable() {
    static const std::vector<GameScene> table = {
        // The music player and the life-cycle logger are root objects of their own, so they can
        // outlive the scene that made them.
        {Boot::FirstScene(), {"splash", "music", "application", "ad_services"}, {}, ""},
        // The lobbies carry the video services too (the missions call them); the copies remove
        // themselves while the ones the splash made are alive. The statistics popup draws its
        // chart from templates.
        {GameConfig::LobbyScene, {"lobby", "music", "ad_services"}, {"chart_point", "chart_line"}, ""},
        // The second lobby layout: nothing in the game goes there; --scene Lobby does.
        {GameConfig::LobbySceneNew, {"lobby_new", "music", "ad_services"}, {}, ""},
        {"NorthCardScene", {"north_card", "music"}, {}, LobbyBase::STAKE_TABLES},
        // The seats copy their chips, the statistics popup its chart points and its road's cells,
        // the even/odd road its dots.
        {"DiskShakeScene", {"disk_shake", "music"}, {"chip", "chart_point", "chart_line", "road_cell"}, "BtnTaiXiu"},
        {"DiscShock", {"disc_shock", "music"}, {"chip", "road_dot"}, "BtnXocDia"},
        // The platform layer at work, for --scene Demo.
        {"Demo", {"demo"}, {}, ""},
    };
    return table;
}

void RegisterScenes(engine::Engine& engine) {
    CardTheme::Register(engine.GetResources());
    BettingArt::Register(engine.GetResources());
    GameRegistry::Install(SceneTable());
    for (const GameScene& entry : GameRegistry::Scenes()) {
        engine.Scenes().Register(entry.name, [layouts = entry.layouts](engine::Scene& s) {
            for (const std::string& layout : layouts) engine::Layout::Build(layout, s.Root());
        });
    }
}

// A new run starts from the class defaults, also when tests boot several runs in one process.
void ResetRunState(const Options& options) {
    GameStatic::Reset();
    GameStatic::sceneAfterStartup = options.scene;
    GameStatic::autoplay = options.autoplay;
    LoginResult::Reset();
    Helper::Reset();
    SoundManager::isSound = true;
    StoreNotice::Reset();
    SceneBase::Instance = nullptr;
}

}  // namespace

void Boot::Start(engine::Engine& engine, const Options& options) {
    ResetRunState(options);
    RegisterComponents();
    DemoScene::Register(engine);
    RegisterScenes(engine);

    Helper::Init();
    engine::Layout::TextResolver() = [](const std::string& key) {
        Helper::Init();
        return Helper::GetText(key);
    };
    engine.PauseHook() = [](bool paused) {
        ApplicationManager::NotifyPause(paused);
        if (SceneBase::Instance) SceneBase::Instance->OnApplicationPause(paused);
    };
    engine::Button::ClickSoundHook() = [](engine::AudioSource* audio) { SoundManager::PlaySound(audio); };

    // The native side stands outside the scenes: on the desktop the simulated host, over
    // everything the scenes draw, for the whole run.
    SimulatedHost::videosAvailable = options.videos;
    engine::Layout::Build(NATIVE_HOST_LAYOUT, engine.Scenes().Persistent().Root());

    engine.Scenes().LoadNow(FirstScene());
}

// Both the registration and the final load take the name from here, so the two cannot drift apart.
std::string Boot::FirstScene() { return "SplashScene"; }

std::vector<std::string> Boot::SceneLayouts() {
    std::vector<std::string> names{NATIVE_HOST_LAYOUT};
    for (const GameScene& entry : SceneTable()) {
        names.insert(names.end(), entry.layouts.begin(), entry.layouts.end());
        names.insert(names.end(), entry.templates.begin(), entry.templates.end());
    }
    return names;
}
