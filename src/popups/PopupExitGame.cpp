#include "popups/PopupExitGame.h"

#include "core/EventListener.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void PopupExitGame::Bind(engine::Binder& b) {
    b.Field("btnOk", btnOk);
    b.Field("btnCancel", btnCancel);
    b.Field("txtTitler", txtTitler);
    b.Field("txtContent", txtContent);
}

void PopupExitGame::Awake() {
    DialogHandler::Awake();
    FillConfirmation(txtTitler, txtContent, btnOk, btnCancel);
    // The buttons' own click sounds play on the tap, before these run.
    EventListener::AddButtonEvent(btnOk, [this] { OnOkClick(); });
    EventListener::AddButtonEvent(btnCancel, [this] { OnCancelClick(); });
}

void PopupExitGame::Open() { RunAnimationY(REST_Y, SLIDE_SECONDS); }

void PopupExitGame::OnOkClick() {
    // The answer belongs to this opening: the callback is taken now, so nothing set later
    // can run in its place, and a second yes finds nothing to run.
    auto callback = std::move(_okCallback);
    _okCallback = nullptr;
    RunAnimationY(YES_PARKED_Y, SLIDE_SECONDS, [this, callback] {
        if (callback) callback();  // leaves the scene or quits; the popup stays as it is
        else Hide(true);           // nobody to act on the yes: do not leave a blocking layer behind
    });
}

void PopupExitGame::OnCancelClick() { Close(); }

void PopupExitGame::Close() {
    // A "no" drops the action at once, so an opening that follows sets its own.
    _okCallback = nullptr;
    RunAnimationY(NO_PARKED_Y, SLIDE_SECONDS, [this] { Hide(true); });
}
