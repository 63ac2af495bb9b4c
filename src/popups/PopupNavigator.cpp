/*
 * Folds a panel open and shut by its vertical scale and runs at most one pending action after each
 * fold. Toggle stores the settings action in `_okCallback`; the logout and statistics buttons
 * overwrite it, and then Close starts the fold. Finish, called when the fold ends, hides the panel
 * and runs whatever is stored by then. `closing` marks the time between, during which the panel no
 * longer counts as shown.
 */
#include "popups/PopupNavigator.h"

#include <cmath>

#include "core/EventListener.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"

void PopupNavigator::Bind(engine::Binder& b) {
    b.Field("btnLogout", btnLogout);
    b.Field("btnSetting", btnSetting);
    b.Field("btnThongKe", btnThongKe);
    b.Field("txtLogout", txtLogout);
    b.Field("txtSetting", txtSetting);
    b.Field("txtThongke", txtThongke);
}

void PopupNavigator::Awake() {
    DialogHandler::Awake();
    Helper::Init();
    if (txtLogout) txtLogout->SetText(Helper::GetText("exit_lobby"));
    if (txtSetting) txtSetting->SetText(Helper::GetText("setting"));
    if (txtThongke) txtThongke->SetText(Helper::GetText("thong_ke"));
    EventListener::AddEvent(btnLogout, [this] { OnLogoutClick(); });
    EventListener::AddEvent(btnSetting, [this] { OnSettingClick(); });
    EventListener::AddEvent(btnThongKe, [this] { OnThongKeClick(); });
    // Kept before Open first shortens the panel, so each opening works from the layout's height
    // and not from an already shortened one.
    fullHeight = rectTransform->sizeDelta.y;
}

void PopupNavigator::PlaceBeside(const engine::GameObject* opener) {
    const engine::Scene* scene = gameObject->OwnerScene();
    if (!opener || !scene || !scene->Root()) return;
    // Before its first showing the popup has not woken yet: its own object is its rectangle.
    engine::GameObject* rect = gameObject;
    const engine::GameObject* screen = scene->Root();
    // The screen's middle in world units, wherever its pivot lies: width 1000 and pivot 0 standing
    // at x 0 give 500, pivot 0.5 at x 0 gives 0.
    const float centre = screen->WorldPivot().x + (0.5f - screen->pivot.x) * screen->RectSize().w;
    const bool left = opener->WorldPivot().x < centre;
    const float side = left ? 0.0f : 1.0f;
    const float gap = std::fabs(rect->anchoredPosition.x);  // the layout's distance from the edge
    rect->anchorMin.x = rect->anchorMax.x = side;
    rect->pivot.x = side;
    rect->anchoredPosition.x = left ? gap : -gap;
}

bool PopupNavigator::IsShown() const { return gameObject->ActiveSelf() && !closing; }

void PopupNavigator::Open() {
    closing = false;
    // The statistics row is the last one: without statistics the panel ends above it.
    if (btnThongKe) {
        const bool withThongKe = static_cast<bool>(openThongKe);
        btnThongKe->SetActive(withThongKe);
        rectTransform->sizeDelta.y = withThongKe ? fullHeight : fullHeight - btnThongKe->sizeDelta.y;
    }
    RunScaleY(1.0f, SCALE_SECONDS);
}

// During the fold a further call returns early, so a button pressed then changes just the action
// that Finish will find.
void PopupNavigator::Close() {
    if (closing || !gameObject->ActiveSelf()) return;
    closing = true;
    RunScaleY(0.0f, SCALE_SECONDS, [this] { Finish(); });
}

void PopupNavigator::Finish() {
    closing = false;
    Hide(false);
    if (_okCallback) {
        // Taken first: the action may leave the scene or set a new callback.
        auto action = std::move(_okCallback);
        // A moved-from std::function has an unspecified content, so it is emptied explicitly
        // before the action runs.
        _okCallback = nullptr;
        action();
    }
}

void PopupNavigator::Toggle(std::function<void()> afterSetting) {
    if (IsShown()) {
        _okCallback = nullptr;
        Close();
        return;
    }
    _okCallback = std::move(afterSetting);
    gameObject->SetActive(true);
    Open();
}

void PopupNavigator::OnLogoutClick() {
    // Bettors stop at once, while the table's own leave sequence runs.
    GameStatic::isStartGame = false;
    _okCallback = [] {
        if (SceneBase::Instance) SceneBase::Instance->LoadScene();
    };
    Close();
}

void PopupNavigator::OnSettingClick() { Close(); }

void PopupNavigator::OnThongKeClick() {
    // Copied, not moved: Open tests `openThongKe` again at the next opening to decide on the row.
    _okCallback = openThongKe;
    Close();
}
