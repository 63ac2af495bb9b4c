#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Binder;
class Button;
class GameObject;
class Scene;
}  // namespace engine
class DialogHandler;

// Keyboard use of the popups: while a popup is shown, Tab moves a visible focus over its usable
// buttons in the order they are laid out, and Enter or Space presses the focused one as a tap
// would; with no focus, Enter presses a popup's only button (a notice's OK). Nothing shows
// until Tab is pressed, so a player who never uses the keyboard sees no change.
// A scene's key handler asks it first each step, so a key is taken once.
class PopupKeyFocus : public engine::Component {
public:
    static constexpr const char* MARK = "KeyFocus";
    static constexpr const char* MARK_SPRITE = "focus_frame";
    static constexpr float MARK_MARGIN = 14.0f;

    // A scene with no key handler of its own lets the focus take the keys every step.
    bool standalone = false;

    // The topmost popup shown in this scene with a button to press, or none.
    DialogHandler* ShownPopup() const;
    // The topmost of `among` shown in the scene (the back key's question: each screen names the
    // popups the key closes), or none.
    static DialogHandler* ShownPopup(const engine::Scene* scene, const std::vector<DialogHandler*>& among);
    engine::Button* Focused() const { return focused; }

    // Handles this step's Tab and Enter; true while a popup is shown (its keys are the popup's).
    bool HandleKeys();

    void Bind(engine::Binder& b) override;
    void Update() override;

private:
    DialogHandler* popup = nullptr;
    engine::Button* focused = nullptr;
    void MoveFocus();
    void Mark(engine::Button* button);
};
