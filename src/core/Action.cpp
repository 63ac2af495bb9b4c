/*
 * Starts position tweens on game objects, with every public move ending in Play, which attaches
 * the callback and hands the tween to the engine. A null object yields an empty handle and its
 * callback never runs, so callers must not rely on the callback in that case.
 */
#include "core/Action.h"

#include "engine/GameObject.h"

engine::TweenHandle Action::Play(engine::TweenPtr tween, Callback callback) {
    if (!tween) return {};
    // Attached before the tween is moved into the engine, as the pointer is given up on the next
    // line.
    if (callback) tween->OnComplete(std::move(callback));
    return engine::Tweens::Play(std::move(tween));
}

engine::TweenHandle Action::MoveToX(engine::GameObject* transform, float x, float duration, Callback callback) {
    if (!transform) return {};
    return Play(engine::Tweens::LocalMoveX(transform, x, duration), std::move(callback));
}

engine::TweenHandle Action::MoveToY(engine::GameObject* transform, float y, float duration, Callback callback) {
    if (!transform) return {};
    return Play(engine::Tweens::LocalMoveY(transform, y, duration), std::move(callback));
}

engine::TweenHandle Action::MoveTo(engine::GameObject* transform, float x, float y, float duration, Callback callback) {
    if (!transform) return {};
    return Play(engine::Tweens::LocalMove(transform, {x, y, 0}, duration), std::move(callback));
}

engine::TweenHandle Action::MoveByX(engine::GameObject* transform, float distanceX, float duration, Callback callback) {
    // The zero offset leaves the other axis where it is, and MoveBy does the null check for both
    // single-axis forms.
    return MoveBy(transform, distanceX, 0, duration, std::move(callback));
}

engine::TweenHandle Action::MoveByY(engine::GameObject* transform, float distanceY, float duration, Callback callback) {
    return MoveBy(transform, 0, distanceY, duration, std::move(callback));
}

engine::TweenHandle Action::MoveBy(engine::GameObject* transform, float distanceX, float distanceY, float duration,
                                   Callback callback) {
    if (!transform) return {};
    return Play(engine::Tweens::LocalMoveBy(transform, {distanceX, distanceY, 0}, duration), std::move(callback));
}
