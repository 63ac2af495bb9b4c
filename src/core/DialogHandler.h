#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Every popup's base: its rectangle, the callback its opener may set, Open / Close, and the
// helpers that slide or scale it with a callback at the end. A popup sits inside a
// full-screen dimming layer (its parent); both are inactive while hidden.
//
// The layer is the popup's parent object, unless that parent is a scene's root or holds a
// scene controller (a popup placed straight into a scene has no layer and only hides itself).
class DialogHandler : public engine::Component {
public:
    engine::GameObject* rectTransform = nullptr;
    std::function<void()> _okCallback;

    virtual void Close() {}
    virtual void Open() {}
    // Shown and not on its way out: a popup the back key may close.
    virtual bool IsShown() const { return IsUp(); }
    // The back key while this popup is the topmost it closes: as the popup's own close does.
    virtual void OnBackKey() { Close(); }

    // Each helper first stops the popup's previous slide or scale without finishing it, so
    // a popup reopened while it closes (or closed while it opens) never runs the end step
    // of the motion it abandoned.
    void RunScaleY(float end, float duration, std::function<void()> action = nullptr);
    void RunAnimation(engine::Vec2 end, float duration, std::function<void()> action = nullptr);
    void RunAnimationX(float end, float duration, std::function<void()> action = nullptr);
    void RunAnimationY(float end, float duration, std::function<void()> action = nullptr);

    // Activates the layer (if any) and the popup, then Open().
    void Show();
    // Deactivates the popup, and the layer when asked.
    void Hide(bool alsoLayer);
    engine::GameObject* Layer() const;
    // Whether the popup's rectangle is moving (opening or closing).
    bool IsAnimating() const { return motion.IsActive(); }

    void Awake() override;

protected:
    // Slides to the parked y unless already on its way there; `after` runs on arrival. Opening
    // again calls SlideIn, which ends the closing state.
    void SlideIn(float restY, float duration);
    void SlideOut(float parkedY, float duration, std::function<void()> after);
    // Shown and not on its way out.
    bool IsUp() const;
    // The yes/no questions' texts: title "exit_game", body "dialog_pause", captions "yes"/"no".
    static void FillConfirmation(engine::Text* title, engine::Text* body, engine::GameObject* yes,
                                 engine::GameObject* no);
    bool closing = false;

private:
    void Run(engine::TweenPtr tween, std::function<void()> action);
    engine::TweenHandle motion;
};
