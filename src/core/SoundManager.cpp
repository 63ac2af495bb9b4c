#include "core/SoundManager.h"

#include "engine/AudioSource.h"

void SoundManager::PlaySound(engine::AudioSource* audio) {
    // A clip still sounding is left alone: two quick taps give one click, not two.
    if (!audio || !isSound || audio->IsPlaying()) return;
    audio->Play();
}
