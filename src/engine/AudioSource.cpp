/*
 * Turns a component's play and mute requests into calls on the engine's shared AudioDevice. Play
 * works out endsAt, and IsPlaying only compares it with the engine's time.
 */
#include "engine/AudioSource.h"

#include "engine/AudioDevice.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!Engine::Exists() || clip.empty()) return;
    Engine& e = Engine::Get();
    AudioDevice& dev = e.Audio();
    if (isMusic) {
        dev.PlayMusic(e.GetResources().SoundFile(clip));
        dev.SetMusicMuted(mute);
        endsAt = 1e300;
        return;
    }
    int c = e.GetResources().Clip(clip, dev);
    if (c < 0) return;
    double len = dev.ClipSeconds(c);
    // Set before the device is asked for a channel, so it holds even when none is given: 0.5
    // seconds started at 12.0 ends at 12.5.
    endsAt = loop ? 1e300 : Engine::Time() + len;
    channel = dev.Play(c);
    if (channel >= 0 && mute) dev.SetChannelMuted(channel, true);
}

void AudioSource::Stop() { endsAt = -1; }

bool AudioSource::IsPlaying() const { return Engine::Exists() && Engine::Time() < endsAt; }

void AudioSource::SetMute(bool value) {
    mute = value;
    if (!Engine::Exists()) return;
    // A finished clip's channel may since have gone to another sound, which must not be muted.
    if (isMusic) Engine::Get().Audio().SetMusicMuted(value);
    else if (channel >= 0 && IsPlaying()) Engine::Get().Audio().SetChannelMuted(channel, value);
}

void AudioSource::OnDestroy() { endsAt = -1; }

}  // namespace engine
