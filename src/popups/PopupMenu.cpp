/*
 * Both buttons slide the menu out through Close(), and the opener's action waits for the end of
 * that slide. The close button clears the action first, while the leave button keeps it.
 */
#include "popups/PopupMenu.h"

#include "core/EventListener.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void PopupMenu::Bind(engine::Binder& b) {
    b.Field("btnQuit", btnQuit);
    b.Field("btnLogOut", btnLogOut);
    b.Field("txtTitler", txtTitler);
    b.Optional("txtSound", txtSound);
    b.Optional("txtMusic", txtMusic);
    b.Optional("txtLogOut", txtLogOut);
}

void PopupMenu::Awake() {
    DialogHandler::Awake();
    Helper::Init();
    if (txtTitler) txtTitler->SetText(Helper::GetText("menu_titler"));
    if (txtSound) txtSound->SetText(Helper::GetText("sound"));
    if (txtMusic) txtMusic->SetText(Helper::GetText("music"));
    if (txtLogOut) txtLogOut->SetText(Helper::GetText("exit_lobby"));
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    EventListener::AddEvent(btnLogOut, [this] { OnLogOutClick(); });
}

bool PopupMenu::IsShown() const { return IsUp(); }

void PopupMenu::Open() { SlideIn(REST_Y, SLIDE_SECONDS); }

void PopupMenu::Close() {
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] {
        Hide(true);
        // Looked up when the slide ends, not when it starts, so clearing _okCallback before
        // Close() is enough to cancel the action. The menu is already hidden when it runs.
        if (_okCallback) _okCallback();
    });
}

void PopupMenu::OnLogOutClick() { Close(); }

void PopupMenu::OnQuitClick() {
    _okCallback = nullptr;
    Close();
}
