/*
 * Both answers end in the same slide-out; they differ only in whether _okCallback is still set
 * when it finishes.
 */
#include "popups/PopupLeaveGame.h"

#include "core/EventListener.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void PopupLeaveGame::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("txtContent", txtContent);
    b.Field("btnYes", btnYes);
    b.Field("btnNo", btnNo);
}

void PopupLeaveGame::Awake() {
    DialogHandler::Awake();
    FillConfirmation(txtTitler, txtContent, btnYes, btnNo);
    EventListener::AddButtonEvent(btnYes, [this] { OnYesClick(); });
    EventListener::AddButtonEvent(btnNo, [this] { OnNoClick(); });
}

void PopupLeaveGame::Open() { RunAnimationY(REST_Y, SLIDE_SECONDS); }

void PopupLeaveGame::OnYesClick() { Close(); }

void PopupLeaveGame::OnNoClick() {
    // Dropped before Close(), because the end of the slide runs whatever callback is still set.
    _okCallback = nullptr;
    Close();
}

void PopupLeaveGame::Close() {
    RunAnimationY(PARKED_Y, SLIDE_SECONDS, [this] {
        Hide(true);
        if (_okCallback) {
            // Moved out and cleared before the call, so the callback can set a new one without
            // losing it.
            auto callback = std::move(_okCallback);
            _okCallback = nullptr;
            callback();
        }
    });
}
