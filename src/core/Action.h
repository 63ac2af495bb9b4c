#pragma once
#include <functional>

#include "engine/Tweens.h"

namespace engine {
class GameObject;
}

// Moves of an object's local position with the default easing and an optional callback at
// the end. "By" moves take their target when they start, so a card raised twice in a row
// goes up twice.
class Action {
public:
    using Callback = std::function<void()>;

    static engine::TweenHandle MoveToX(engine::GameObject* transform, float x, float duration,
                                       Callback callback = nullptr);
    static engine::TweenHandle MoveToY(engine::GameObject* transform, float y, float duration,
                                       Callback callback = nullptr);
    static engine::TweenHandle MoveTo(engine::GameObject* transform, float x, float y, float duration,
                                      Callback callback = nullptr);
    static engine::TweenHandle MoveByX(engine::GameObject* transform, float distanceX, float duration,
                                       Callback callback = nullptr);
    static engine::TweenHandle MoveByY(engine::GameObject* transform, float distanceY, float duration,
                                       Callback callback = nullptr);
    static engine::TweenHandle MoveBy(engine::GameObject* transform, float distanceX, float distanceY, float duration,
                                      Callback callback = nullptr);

private:
    static engine::TweenHandle Play(engine::TweenPtr tween, Callback callback);
};
