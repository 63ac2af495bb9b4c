/*
 * Takes the game from launch to its first real scene. Start settles the profile first, then
 * readies the texts, then starts the timed bar. The x scale of progress is the state both phases
 * share: a tween drives it for the first three seconds, the scene load drives it afterwards, and
 * ShowBar copies it to the picture every frame. When the timed part ends, LoadGame asks NextScene
 * for the target and keeps the load handle that Update reads.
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
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "frame/LoginResult.h"
#include "frame/PlayerInfoConfig.h"
#include "frame/Wallet.h"

namespace {

std::string NewName() { return "Player" + std::to_string(engine::Random::Range(1000, 9999)); }

// An empty name and one made only of whitespace both give npos and are refused; " An " passes,
// spaces included.
bool IsUsableName(const std::string& name) { return name.find_first_not_of(" \t\n\r\f\v") != std::string::npos; }

}  // namespace

void SplashScene::CreatePlayerMe() {
    LoginResult::Load(0);
    const auto& avatars = PlayerInfoConfig::PlayerListAvatar;
    // Without an engine there is no store to ask, so stored stays false and only an empty name
    // leads to a new profile.
    const engine::PrefsStore* prefs = engine::Engine::Exists() ? &engine::Engine::Get().Prefs() : nullptr;
    // Stored gold, even gold that cannot be read, is a profile: a name that is missing or cannot
    // be used is one damaged field, and the player keeps everything else.
    const bool stored = prefs && (prefs->HasKey("gold0") || prefs->IsUnusable("gold0"));
    // The name is replaced before the emptiness test below, so a damaged profile takes the branch
    // that keeps its gold and never reaches the opening 5000.
    const bool renamed = stored && !IsUsableName(LoginResult::userName);
    if (renamed) {
        LoginResult::userName = NewName();
        engine::Log("stored username0 is missing or not a usable name; the player is now " + LoginResult::userName +
                    ", with the stored gold, counters and avatar");
    }
    if (!LoginResult::userName.empty()) {
        if (std::find(avatars.begin(), avatars.end(), LoginResult::pathAvatar) == avatars.end()) {
            engine::Log("stored avatar0 \"" + LoginResult::pathAvatar.substr(0, 40) + "\" is not one of the avatars; " +
                        avatars.front() + " is shown");
            LoginResult::pathAvatar = avatars.front();
        }
        // Only a new name is written at once, together with the avatar; an avatar replaced by
        // itself stays in memory until a later save.
        if (renamed) LoginResult::Save(0);
        return;
    }
    LoginResult::userName = NewName();
    // The index relies on Range leaving out its upper bound, since size() is one past the last
    // avatar.
    const int avatar = engine::Random::Range(0, static_cast<int>(avatars.size()));
    LoginResult::pathAvatar = avatars[static_cast<size_t>(avatar)];
    // Open changes memory only, so Commit comes last and stores name, avatar and gold together.
    Wallet::Open(5000);
    Wallet::Commit();
}

std::string SplashScene::NextScene() {
    const std::string& asked = GameStatic::sceneAfterStartup;
    if (asked.empty()) return GameConfig::LobbyScene;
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
            // The same bar now starts again from 0 to show the real load, so it is emptied before
            // the load begins.
            progress->localScale.x = 0;
            progress->localScale.y = 1;
            LoadGame();
        });
        engine::Tweens::Play(grow);
    } else {
        // With no bar to grow, a timer of the same length keeps the splash on screen equally long.
        engine::Scheduler::After(this, "load", BAR_SECONDS, [this] { LoadGame(); });
    }
    SceneBase::LoadScene();
}

void SplashScene::LoadGame() { load = engine::Engine::Get().Scenes().LoadAsync(NextScene()); }

void SplashScene::ShowBar() {
    if (fill && progress) fill->fillAmount = std::clamp(progress->localScale.x, 0.0f, 1.0f);
}

void SplashScene::Update() {
    // load is null until the timed fill ends, so until then the tween alone moves the scale; once
    // the load is done the last value stays.
    if (load && progress && !load->isDone) {
        progress->localScale.x = load->progress;
        progress->localScale.y = 1;
    }
    ShowBar();
}
