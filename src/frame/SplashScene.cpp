/*
 * Runs the start-up as a chain: Start makes sure profile 0 has a name, sets up the texts and calls
 * LoadScene. That spends BAR_SECONDS on growing the bar, or on a plain timer when there is no bar,
 * and both ways end in LoadGame. LoadGame picks the scene and starts the asynchronous load, whose
 * progress Update copies onto the bar from then on.
 */
#include "frame/SplashScene.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "frame/LoginResult.h"
#include "frame/PlayerInfoConfig.h"

void SplashScene::CreatePlayerMe() {
    LoginResult::Load(0);
    if (!LoginResult::userName.empty()) return;
    // A missing name is a missing profile, whatever else the store holds.
    LoginResult::userName = "Player" + std::to_string(engine::Random::Range(1000, 9999));
    const int avatar = engine::Random::Range(0, static_cast<int>(PlayerInfoConfig::PlayerListAvatar.size()));
    LoginResult::pathAvatar = PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(avatar)];
    LoginResult::gold = 5000;
    LoginResult::Save(0);
}

std::string SplashScene::NextScene() {
    const std::string& asked = GameStatic::sceneAfterStartup;
    if (asked.empty()) return GameConfig::LobbyScene;
    // Without an engine the name cannot be looked up, so the request falls through to the lobby,
    // as an unregistered scene does.
    if (engine::Engine::Exists()) {
        engine::SceneManager& scenes = engine::Engine::Get().Scenes();
        const bool isSplash = scenes.Current() && scenes.Current()->Name() == asked;
        // The splash itself would only start over and over.
        if (scenes.Has(asked) && !isSplash) return asked;
    }
    engine::Log("Scene '" + asked + "' cannot follow the start-up; going to " + GameConfig::LobbyScene + ".");
    return GameConfig::LobbyScene;
}

void SplashScene::ResizeCamera() { engine::Engine::Get().SetFixedAspect(1.6f); }

void SplashScene::Bind(engine::Binder& b) {
    b.Field("progress", progress);
    b.Field("txtLoad", txtLoad);
    b.Optional("fill", fill);
}

void SplashScene::Start() {
    GameStatic::gameId = "DADE";
    CreatePlayerMe();
    Helper::Init();
    if (txtLoad) txtLoad->SetText(Helper::GetText("load_txt"));
    LoadScene();
}

void SplashScene::LoadScene() {
    if (progress) {
        engine::TweenPtr grow = engine::Tweens::ScaleX(progress, 1.0f, BAR_SECONDS);
        grow->OnComplete([this] {
            // The tween has left the bar full; it is emptied so that the real load can fill it
            // again from zero.
            progress->localScale.x = 0;
            progress->localScale.y = 1;
            LoadGame();
        });
        engine::Tweens::Play(grow);
    } else {
        engine::Scheduler::After(this, "load", BAR_SECONDS, [this] { LoadGame(); });
    }
    SceneBase::LoadScene();
}

void SplashScene::LoadGame() { load = engine::Engine::Get().Scenes().LoadAsync(NextScene()); }

void SplashScene::ShowBar() {
    // The scale is the one source for the picture, whether the tween or the load set it; a scale
    // of 1.2 would still show as 1.
    if (fill && progress) fill->fillAmount = std::clamp(progress->localScale.x, 0.0f, 1.0f);
}

void SplashScene::Update() {
    // load is null until LoadGame has run, which keeps this from fighting the tween over the same
    // scale.
    if (load && progress && !load->isDone) {
        progress->localScale.x = load->progress;
        progress->localScale.y = 1;
    }
    ShowBar();
}
