#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

// One picture of the avatar chooser: a button that reports the picture it shows.
class ButtonAvatar : public engine::Component {
public:
    // The picture this button stands for ("avatar4"); taken from its own image when shown.
    std::string spriteName;
    std::function<void(const std::string&)> _clickCallback;

    void OnClick();

    // Marks the button as the avatar now in use (its "Selected" child, if the layout has one).
    void SetSelected(bool selected);

    void Awake() override;
};
