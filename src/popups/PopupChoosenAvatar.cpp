#include "popups/PopupChoosenAvatar.h"

#include "core/SceneBase.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "frame/LoginResult.h"
#include "popups/ButtonAvatar.h"

void PopupChoosenAvatar::Bind(engine::Binder& b) { b.Field("content", content); }

void PopupChoosenAvatar::Awake() {
    DialogHandler::Awake();
    if (!content) return;
    for (const auto& child : content->Children())
        if (auto* button = child->GetComponent<ButtonAvatar>())
            button->_clickCallback = [this](const std::string& path) { OnLoadAvatar(path); };
}

bool PopupChoosenAvatar::IsShown() const { return gameObject->ActiveSelf() && !closing; }

void PopupChoosenAvatar::Open() {
    closing = false;
    MarkCurrentAvatar();
    RunScaleY(1.0f, SCALE_SECONDS);
}

void PopupChoosenAvatar::Close() {
    if (closing || !gameObject->ActiveSelf()) return;
    closing = true;
    RunScaleY(0.0f, SCALE_SECONDS, [this] {
        closing = false;
        Hide(false);
    });
}

void PopupChoosenAvatar::HideNow() {
    // It may never have been shown, and so never have taken its rectangle.
    engine::GameObject* rect = rectTransform ? rectTransform : gameObject;
    engine::Tweens::KillTarget(rect);
    rect->localScale.y = 0;
    closing = false;
    Hide(false);
}

void PopupChoosenAvatar::OnLoadAvatar(const std::string& pathAvatar) {
    Close();
    if (pathAvatar.find_first_not_of(" \t\r\n\f\v") == std::string::npos) return;
    // Saved and refreshed even when it is the avatar already set: the player asked for it.
    LoginResult::pathAvatar = pathAvatar;
    LoginResult::Save(0);
    if (SceneBase::Instance) SceneBase::Instance->PlayerUpdateAvatar();
    // The profile popup around us shows the new picture whatever the scene does.
    if (onChosen) onChosen();
}

void PopupChoosenAvatar::MarkCurrentAvatar() {
    if (!content) return;
    for (const auto& child : content->Children())
        if (auto* button = child->GetComponent<ButtonAvatar>())
            button->SetSelected(!button->spriteName.empty() && button->spriteName == LoginResult::pathAvatar);
}
