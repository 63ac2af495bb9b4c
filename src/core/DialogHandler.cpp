/*
 * Moves and scales a popup, and shows or hides it together with its dimming layer. The four
 * animation helpers build a tween and pass it to Run, which keeps a single motion alive at a time.
 * SlideIn and SlideOut add the closing flag on top, which IsUp reads so that a popup sliding away
 * no longer counts as shown.
 */
#include "core/DialogHandler.h"

#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void DialogHandler::Awake() {
    if (!rectTransform) rectTransform = gameObject;
}

void DialogHandler::Run(engine::TweenPtr tween, std::function<void()> action) {
    // Comes before the null check, so a missing tween still stops the old motion. Passing false
    // drops that motion's end callback.
    motion.Kill(false);
    if (!tween) return;
    if (action) tween->OnComplete(std::move(action));
    motion = engine::Tweens::Play(std::move(tween));
}

void DialogHandler::RunScaleY(float end, float duration, std::function<void()> action) {
    // Repeated in each helper so that it also works before Awake has filled the field.
    if (!rectTransform) rectTransform = gameObject;
    Run(engine::Tweens::ScaleY(rectTransform, end, duration), std::move(action));
}

void DialogHandler::RunAnimation(engine::Vec2 end, float duration, std::function<void()> action) {
    if (!rectTransform) rectTransform = gameObject;
    Run(engine::Tweens::AnchorMove(rectTransform, end, duration), std::move(action));
}

void DialogHandler::RunAnimationX(float end, float duration, std::function<void()> action) {
    if (!rectTransform) rectTransform = gameObject;
    Run(engine::Tweens::AnchorMoveX(rectTransform, end, duration), std::move(action));
}

void DialogHandler::RunAnimationY(float end, float duration, std::function<void()> action) {
    if (!rectTransform) rectTransform = gameObject;
    Run(engine::Tweens::AnchorMoveY(rectTransform, end, duration), std::move(action));
}

engine::GameObject* DialogHandler::Layer() const {
    engine::GameObject* parent = gameObject ? gameObject->Parent() : nullptr;
    // A parent without a parent of its own is a scene's root, and switching that off would hide
    // the whole scene.
    if (!parent || !parent->Parent() || parent->GetComponent<SceneBase>()) return nullptr;
    return parent;
}

void DialogHandler::Show() {
    // The layer goes first, so the popup is already visible in the hierarchy when Open runs.
    if (engine::GameObject* layer = Layer()) layer->SetActive(true);
    gameObject->SetActive(true);
    Open();
}

void DialogHandler::Hide(bool alsoLayer) {
    gameObject->SetActive(false);
    if (alsoLayer)
        if (engine::GameObject* layer = Layer()) layer->SetActive(false);
}

void DialogHandler::SlideIn(float restY, float duration) {
    // The interrupted slide out never reaches its callback, so the flag has to be cleared here.
    closing = false;
    RunAnimationY(restY, duration);
}

void DialogHandler::SlideOut(float parkedY, float duration, std::function<void()> after) {
    // A second close request is ignored and its callback dropped; the first one's still runs on
    // arrival.
    if (closing) return;
    closing = true;
    RunAnimationY(parkedY, duration, [this, after = std::move(after)] {
        // Cleared before the callback, so code there that closes the popup again is not turned
        // away.
        closing = false;
        if (after) after();
    });
}

bool DialogHandler::IsUp() const { return gameObject->ActiveInHierarchy() && !closing; }

void DialogHandler::FillConfirmation(engine::Text* title, engine::Text* body, engine::GameObject* yes,
                                     engine::GameObject* no) {
    // GetText gives empty texts until the table is loaded.
    Helper::Init();
    if (title) title->SetText(Helper::GetText("exit_game"));
    if (body) body->SetText(Helper::GetText("dialog_pause"));
    Utils::SetText(yes, Helper::GetText("yes"));
    Utils::SetText(no, Helper::GetText("no"));
}
