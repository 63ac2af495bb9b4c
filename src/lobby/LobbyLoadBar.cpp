/*
 * Runs the loading panel in two stages that share the bar's x scale: first a timed fill, then the
 * progress of a real load. Update copies that scale into the cropped picture, whichever stage
 * wrote it.
 */
#include "lobby/LobbyLoadBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

void LobbyLoadBar::Fill(engine::Component* owner, std::function<void()> then) {
    running = true;
    if (panel) {
        if (engine::GameObject* parent = panel->Parent(); parent && !parent->ActiveSelf()) parent->SetActive(true);
        panel->SetActive(true);
    }
    if (!progress) {
        // No bar to watch: the wait is the same, so the game keeps its rhythm.
        engine::Scheduler::After(owner, "loadBar", BAR_SECONDS, std::move(then));
        return;
    }
    engine::TweenPtr grow = engine::Tweens::ScaleX(progress, 1.0f, BAR_SECONDS);
    grow->OnComplete([this, then = std::move(then)] {
        // Emptied before the callback, so a load followed from inside it starts on an empty bar.
        SetBar(0);
        if (then) then();
    });
    engine::Tweens::Play(grow);
}

bool LobbyLoadBar::Follow(std::shared_ptr<engine::SceneLoad> sceneLoad) {
    // Stored even when null: that drops any earlier load, and Update stops writing the bar.
    load = std::move(sceneLoad);
    if (load) return true;
    engine::Log("The lobby's loading panel closes: the next scene cannot be loaded.");
    running = false;
    if (panel) panel->SetActive(false);
    return false;
}

void LobbyLoadBar::SetBar(float x) {
    if (progress) {
        progress->localScale.x = x;
        progress->localScale.y = 1;
    }
}

void LobbyLoadBar::Update() {
    if (load && !load->isDone) SetBar(load->progress);
    if (fill && progress) fill->fillAmount = std::clamp(progress->localScale.x, 0.0f, 1.0f);
}
