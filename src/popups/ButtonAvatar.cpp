/*
 * Makes an object a picture button: a click hands the callback the sprite name that Awake read
 * from the object's image or, failing that, a child's.
 */
#include "popups/ButtonAvatar.h"

#include "core/EventListener.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

void ButtonAvatar::Awake() {
    EventListener::AddEvent(gameObject, [this] { OnClick(); });
    // The layout only places the picture; the button's meaning is whatever it shows.
    engine::Image* picture = gameObject->GetComponent<engine::Image>();
    if (!picture) picture = gameObject->GetComponentInChildren<engine::Image>(true);
    // An empty sprite name leaves spriteName at its earlier value.
    if (picture && !picture->Sprite().empty()) spriteName = picture->Sprite();
}

void ButtonAvatar::OnClick() {
    if (_clickCallback) _clickCallback(spriteName);
}

void ButtonAvatar::SetSelected(bool selected) {
    // Without a child called "Selected" the call changes nothing.
    if (engine::GameObject* mark = gameObject->Find("Selected")) mark->SetActive(selected);
}
