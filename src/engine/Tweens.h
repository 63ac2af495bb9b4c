#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
// The files that animate include only this header: it brings the tweens and the sequences too.
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace engine {

class Image;
class Sequence;
class Text;

// The tween runner and the builders for every animated property.
class Tweens {
public:
    // Property tweens (not yet running until Play).
    static TweenPtr LocalMove(GameObject* obj, Vec3 to, float seconds);
    static TweenPtr LocalMoveX(GameObject* obj, float x, float seconds);
    static TweenPtr LocalMoveY(GameObject* obj, float y, float seconds);
    static TweenPtr LocalMoveBy(GameObject* obj, Vec3 by, float seconds);  // target taken at start
    static TweenPtr AnchorMove(GameObject* obj, Vec2 to, float seconds);
    static TweenPtr AnchorMoveX(GameObject* obj, float x, float seconds);
    static TweenPtr AnchorMoveY(GameObject* obj, float y, float seconds);
    static TweenPtr Scale(GameObject* obj, Vec3 to, float seconds);
    static TweenPtr ScaleX(GameObject* obj, float x, float seconds);
    static TweenPtr ScaleY(GameObject* obj, float y, float seconds);
    // Turns the shortest way round on each axis (degrees).
    static TweenPtr Rotate(GameObject* obj, Vec3 toEuler, float seconds);
    static TweenPtr Fill(Image* image, float to, float seconds);
    static TweenPtr Fade(Text* text, float alpha, float seconds);  // alpha 0..1
    static TweenPtr FadeImage(Image* image, float alpha, float seconds);
    static TweenPtr Value(float from, float to, float seconds, std::function<void(float)> set,
                          GameObject* owner = nullptr);
    static std::shared_ptr<Sequence> NewSequence();

    // Runs the tween from the next step on.
    static TweenHandle Play(TweenPtr t);
    static TweenHandle Play(Tween& t) { return Play(t.weak_from_this().lock()); }

    // Kills every running tween with this id; returns how many.
    static int Kill(const std::string& id, bool complete = false);
    // Kills every running tween that animates this object; a sequence holding one goes whole.
    static int KillTarget(const GameObject* obj, bool complete = false);
    static int ActiveCount();

    // --- engine internals ---
    static void Step(float dt);
    // How many of the next steps (at most `limit`) every running tween can pass without a
    // change that is seen (see Tween::SetLook); 0 when one cannot tell.
    static int64_t QuietSteps(float dt, int64_t limit);
    // Passes n such steps without applying them.
    static void SkipQuietSteps(float dt, int64_t n);
    static void Clear();
    static float Evaluate(Ease e, float t);
};

}  // namespace engine
