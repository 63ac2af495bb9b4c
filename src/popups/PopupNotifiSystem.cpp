/*
 * Shows a short banner that slides in, waits and slides out by itself. Present picks the path: a
 * banner that is up gets new text and a fresh countdown, while one that is hidden or sliding out
 * goes through Open again.
 */
#include "popups/PopupNotifiSystem.h"

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

void PopupNotifiSystem::Bind(engine::Binder& b) { b.Field("txtNotifi", txtNotifi); }

void PopupNotifiSystem::ShowNotifySystem(const std::string& msg) {
    if (txtNotifi) txtNotifi->SetText(msg);
    Open();
}

void PopupNotifiSystem::UpdateNotifuSystem(const std::string& msg) {
    if (txtNotifi) txtNotifi->SetText(msg);
    StartClosingTimer();
}

void PopupNotifiSystem::Present(const std::string& msg) {
    if (gameObject->ActiveInHierarchy() && !closing) {
        UpdateNotifuSystem(msg);
        return;
    }
    gameObject->SetActive(true);
    ShowNotifySystem(msg);
}

void PopupNotifiSystem::Open() {
    closing = false;
    RunAnimationY(REST_Y, SLIDE_SECONDS, [this] { StartClosingTimer(); });
}

void PopupNotifiSystem::StartClosingTimer() {
    engine::Scheduler::Restart(this, "close", SHOW_SECONDS, [this] { Close(); });
}

void PopupNotifiSystem::Close() {
    // Set before the slide starts, so that a Present arriving during it reopens the banner instead
    // of only changing its text.
    closing = true;
    engine::Scheduler::CancelAll(this);
    RunAnimationY(PARKED_Y, SLIDE_SECONDS, [this] {
        closing = false;
        Hide(false);
    });
}

void PopupNotifiSystem::OnDisable() {
    // Hidden by whatever means: no late timer may slide a banner nobody sees.
    engine::Scheduler::CancelAll(this);
    closing = false;
}
