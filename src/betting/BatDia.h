#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class AudioSource;
class Binder;
}  // namespace engine

// The bowl over the dice or coins: its shake (the animation state "ani_lacbat", whose end event
// hands on to the table), its lift off the table and its way back home.
class BatDia : public engine::Component {
public:
    static constexpr const char* STATE_SHAKE = "ani_lacbat";
    static constexpr const char* STATE_IDLE = "None";
    static constexpr float SHAKE_SECONDS = 1.6f;
    static constexpr double WAIT_SECONDS = 3.0;
    static constexpr float LIFT_HEIGHT = 2000.0f;
    static constexpr float LIFT_SECONDS = 1.0f;

    engine::Animator* anim = nullptr;
    std::function<void()> _callBack;
    engine::Vec2 oldPos;
    // Which end event the shake carries: "Finish" (hand on at once) or "Wait" (3 s later).
    std::string shakeEndEvent = "Finish";

    void LacBat();
    void Finish();
    void Wait();
    void OpenDiskShake();
    void Reset();
    engine::AudioSource* Sound() const { return sound; }

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void OnAnimationEvent(const std::string& event);
    engine::AudioSource* sound = nullptr;
};
