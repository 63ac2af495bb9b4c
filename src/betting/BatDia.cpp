/*
 * Shakes and lifts the bowl, reporting the end of either through the one _callBack. Awake builds
 * the shake clip if the animator lacks it, LacBat plays it, and the clip's end event leads to
 * Finish or Wait. Since the callback is shared, the owner has to set it for the step it is about
 * to start.
 */
#include "betting/BatDia.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Tweens.h"

void BatDia::Bind(engine::Binder& b) { b.Optional("shakeEndEvent", shakeEndEvent); }

void BatDia::Awake() {
    if (!anim) anim = gameObject->GetComponent<engine::Animator>();
    if (!anim) anim = gameObject->AddComponent<engine::Animator>();
    sound = gameObject->GetComponent<engine::AudioSource>();
    const engine::Vec3 p = gameObject->LocalPosition();
    oldPos = {p.x, p.y};
    if (!anim->HasState(STATE_SHAKE)) {
        // The dealer rattles the bowl on the plate: quick sideways jolts with a tilt, dying out.
        engine::AnimationClip shake;
        shake.name = STATE_SHAKE;
        shake.length = SHAKE_SECONDS;
        const float step = SHAKE_SECONDS / 16.0f;
        for (int i = 0; i <= 16; ++i) {
            const float t = step * static_cast<float>(i);
            // At i = 4, damp is 0.75 and side is 1, so the key at 0.4 s sits at x 19.5, y -3, tilt
            // 6.75; at i = 16 damp is 0 and the bowl is home again.
            const float damp = 1.0f - static_cast<float>(i) / 16.0f;
            const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (i == 0 || i == 16 ? 0.0f : 1.0f);
            shake.keys.push_back(
                {t, {side * 26.0f * damp, (i % 4 == 1 ? 10.0f : -4.0f) * damp}, side * 9.0f * damp, 1.0f});
        }
        // The event name goes into the clip here, so shakeEndEvent must hold its value before
        // Awake runs.
        shake.events.push_back({SHAKE_SECONDS, shakeEndEvent});
        anim->AddClip(std::move(shake));
    }
    if (!anim->HasState(STATE_IDLE)) anim->AddClip({STATE_IDLE, 0, {}, {}});
    anim->onEvent = [this](const std::string& event) { OnAnimationEvent(event); };
}

void BatDia::OnAnimationEvent(const std::string& event) {
    if (event == "Finish") Finish();
    else if (event == "Wait") Wait();
}

void BatDia::LacBat() {
    if (anim) anim->Play(STATE_SHAKE);
}

void BatDia::Finish() {
    if (anim) anim->Play(STATE_IDLE);
    if (_callBack) _callBack();
}

void BatDia::Wait() {
    // A second call starts the wait over instead of adding a second callback.
    engine::Scheduler::CancelAll(this);
    engine::Scheduler::After(this, "wait", WAIT_SECONDS, [this] {
        if (_callBack) _callBack();
    });
}

void BatDia::OpenDiskShake() {
    auto lift = engine::Tweens::LocalMoveY(gameObject, LIFT_HEIGHT, LIFT_SECONDS);
    lift->OnComplete([this] {
        if (_callBack) _callBack();
    });
    engine::Tweens::Play(lift);
}

// The lift is stopped before the position is put back, or it would go on moving the bowl. The
// callback is dropped too and must be set again before the next shake.
void BatDia::Reset() {
    engine::Tweens::KillTarget(gameObject);
    engine::Scheduler::CancelAll(this);
    if (anim) anim->Stop();
    gameObject->SetLocalPosition({oldPos.x, oldPos.y, 0});
    _callBack = nullptr;
}
