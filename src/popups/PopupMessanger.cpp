/*
 * Present either changes the text of a banner that is up or activates it and slides it in. Leaving
 * goes through Close, the slide and then Finish, which hides the banner and runs the callback. The
 * closing flag tells a banner on its way out from one that is up.
 */
#include "popups/PopupMessanger.h"

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

void PopupMessanger::OnEnable() { txtNotify = gameObject->GetComponentInChildren<engine::Text>(true); }

void PopupMessanger::OnDisable() {
    engine::Scheduler::CancelAll(this);
    closing = false;
}

void PopupMessanger::SetNotify(const std::string& msg) {
    if (txtNotify) txtNotify->SetText(msg);
}

void PopupMessanger::UpdateNotify(const std::string& msg) { SetNotify(msg); }

void PopupMessanger::ShowNotify(const std::string& msg) {
    SetNotify(msg);
    Open();
    if (isAutoFinish) {
        engine::Scheduler::Restart(this, "finish", SHOW_SECONDS, [this] { Close(); });
    }
}

void PopupMessanger::Present(const std::string& msg, bool autoFinish) {
    isAutoFinish = autoFinish;
    if (gameObject->ActiveInHierarchy() && !closing) {
        UpdateNotify(msg);
        return;
    }
    if (engine::GameObject* layer = Layer()) layer->SetActive(true);
    // Activation comes before the text is set, because OnEnable fetches the label that SetNotify
    // writes to.
    gameObject->SetActive(true);
    ShowNotify(msg);
}

void PopupMessanger::Open() {
    closing = false;
    RunAnimationY(REST_Y, SLIDE_SECONDS);
}

void PopupMessanger::Close() {
    closing = true;
    // A banner closed by hand before its 2 seconds are over must not be closed again by the timer.
    engine::Scheduler::CancelAll(this);
    RunAnimationY(PARKED_Y, SLIDE_SECONDS, [this] { Finish(); });
}

void PopupMessanger::Finish() {
    closing = false;
    Hide(true);
    if (_okCallback) {
        auto callback = std::move(_okCallback);
        _okCallback = nullptr;
        callback();
    }
}
