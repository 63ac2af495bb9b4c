/*
 * Shows a chip's value as a picture and flies the chip from place to place. One tween handle holds
 * the current flight, so a new Move or a Reset ends the earlier one before it touches the
 * position.
 */
#include "betting/Chips.h"

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

void Chips::Awake() {
    image = gameObject->GetComponent<engine::Image>();
    sound = gameObject->GetComponent<engine::AudioSource>();
}

void Chips::SetValue(int64_t _chipValue) {
    chipValue = _chipValue;
    auto it = listSprite.find(chipValue);
    // The picture name is looked up once per value and then kept, so a reused chip that returns to
    // an earlier value skips the lookup.
    if (it == listSprite.end()) it = listSprite.emplace(chipValue, Utils::LoadSprite(std::to_string(chipValue))).first;
    if (!image) image = gameObject->GetComponent<engine::Image>();
    if (image) image->SetSprite(it->second);
}

void Chips::Move(engine::Vec3 target, float duration, int /*zoder*/, std::function<void()> _callback) {
    flight.Kill(false);
    auto tween = engine::Tweens::LocalMove(gameObject, target, duration);
    // A flight without a callback also lands without a sound.
    if (_callback) {
        tween->OnComplete([this, callback = std::move(_callback)] {
            if (!sound) sound = gameObject->GetComponent<engine::AudioSource>();
            SoundManager::PlaySound(sound);
            callback();
        });
    }
    flight = engine::Tweens::Play(tween);
}

void Chips::FinishMove() { gameObject->SetActive(false); }

void Chips::Reset(engine::Vec3 pos) {
    flight.Kill(false);
    gameObject->SetLocalPosition(pos);
    gameObject->SetActive(false);
}
