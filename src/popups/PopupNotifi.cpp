/*
 * Shows a notice that slides in from its parked height and, once closed, may run one action.
 * Present either refills a notice that is already up or activates layer and popup and opens it.
 * SetNotifiInfo resets captions, buttons and action each time, so PresentWithAction adds its own
 * on top afterwards. The ok button sets `runAction`, and the end of Close's slide reads it to
 * decide whether the stored action runs.
 */
#include "popups/PopupNotifi.h"

#include "core/EventListener.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"

void PopupNotifi::Bind(engine::Binder& b) {
    b.Field("btnOk", btnOk);
    b.Field("btnCancel", btnCancel);
    b.Field("btnSure", btnSure);
    b.Field("txtTitler", txtTitler);
    b.Field("txtContent", txtContent);
}

void PopupNotifi::Awake() {
    DialogHandler::Awake();
    restScale = gameObject->localScale;
    EventListener::AddButtonEvent(btnOk, [this] { OnOkClick(); });
    for (engine::GameObject* button : {btnCancel, btnSure}) EventListener::AddButtonEvent(button, [this] { Close(); });
}

void PopupNotifi::OnOkClick() {
    runAction = static_cast<bool>(action);
    Close();
}

namespace {
engine::Text* CaptionOf(engine::GameObject* button) {
    return button && button->ChildCount() > 0 ? button->Child(0)->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void PopupNotifi::SetCaption(engine::GameObject* button, const std::string& caption) {
    if (engine::Text* label = CaptionOf(button); label && !caption.empty()) label->SetText(caption);
}

void PopupNotifi::PresentWithAction(const std::string& titler, const std::string& content,
                                    const std::string& actionText, const std::string& closeText,
                                    std::function<void()> then) {
    // The layout's captions, kept before the first change so every later notice gets them back.
    if (okCaption.empty() && CaptionOf(btnOk)) okCaption = CaptionOf(btnOk)->text;
    // On a second call the buttons may still carry the previous notice's captions; the empty test
    // keeps those from replacing the layout's own.
    if (cancelCaption.empty() && CaptionOf(btnCancel)) cancelCaption = CaptionOf(btnCancel)->text;
    // Must come before the lines below: it ends in SetNotifiInfo, which would wipe the new
    // captions and the action.
    Present(titler, content, false, true);
    SetCaption(btnOk, actionText);
    SetCaption(btnCancel, closeText);
    action = std::move(then);
}

void PopupNotifi::SetNotifiInfo(const std::string& titler, const std::string& content, bool isOne,
                                bool _isCloseParent) {
    action = nullptr;
    runAction = false;
    // Until PresentWithAction has run, the kept captions are empty, and SetCaption leaves the
    // label alone on an empty text.
    SetCaption(btnOk, okCaption);
    SetCaption(btnCancel, cancelCaption);
    if (btnSure) btnSure->SetActive(isOne);
    if (btnOk) btnOk->SetActive(!isOne);
    if (btnCancel) btnCancel->SetActive(!isOne);
    if (txtTitler) txtTitler->SetText(titler);
    if (txtContent) txtContent->SetText(content);
    isCloseParent = _isCloseParent;
}

void PopupNotifi::OpenNotifi(const std::string& titler, const std::string& content, bool isOne, bool _isCloseParent) {
    SetNotifiInfo(titler, content, isOne, _isCloseParent);
    Open();
}

// A notice already up keeps its place and scale, also after RestLow; just its content changes.
void PopupNotifi::Present(const std::string& titler, const std::string& content, bool isOne, bool _isCloseParent) {
    if (gameObject->ActiveInHierarchy() && !closing) {
        SetNotifiInfo(titler, content, isOne, _isCloseParent);
        return;
    }
    if (engine::GameObject* layer = Layer()) layer->SetActive(true);
    gameObject->SetActive(true);
    OpenNotifi(titler, content, isOne, _isCloseParent);
}

void PopupNotifi::Open() {
    closing = false;
    gameObject->localScale = restScale;
    RunAnimationY(REST_Y, SLIDE_SECONDS);
}

void PopupNotifi::RestLow() {
    if (!gameObject->ActiveInHierarchy() || closing) return;
    // The layer is centred on the screen but may reach past it: the screen is the scene's root.
    const engine::Scene* scene = gameObject->OwnerScene();
    if (!scene || !scene->Root()) return;
    // Scaled from `restScale`, not from the current scale, so a repeated call does not shrink the
    // notice twice. It is set first because the height below depends on it.
    gameObject->localScale = {restScale.x * LOW_SCALE, restScale.y * LOW_SCALE, restScale.z};
    const float height = gameObject->RectSize().h * gameObject->localScale.y;
    // With a screen 720 high and a notice 400 high at scale 1, the height is 300 and y is -360 +
    // 150 + 12 = -198, which puts a centred notice's lower edge 12 above the screen's foot.
    RunAnimationY(-scene->Root()->RectSize().h / 2 + height / 2 + LOW_MARGIN, SLIDE_SECONDS);
}

void PopupNotifi::Close() {
    if (closing) return;
    closing = true;
    RunAnimationY(PARKED_Y, SLIDE_SECONDS, [this] {
        closing = false;
        Hide(isCloseParent || !LayerHoldsOthers());
        // The action is taken out and the fields cleared before it runs, because it may present
        // another notice that stores an action of its own.
        if (auto then = runAction ? std::move(action) : nullptr) {
            action = nullptr;
            runAction = false;
            then();
        }
    });
}

bool PopupNotifi::LayerHoldsOthers() const {
    engine::GameObject* layer = Layer();
    if (!layer) return false;
    for (const auto& child : layer->Children())
        if (child.get() != gameObject && child->ActiveSelf()) return true;
    return false;
}
