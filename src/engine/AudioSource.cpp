/*
 * Turns a component's sound settings into calls on the shared AudioDevice. Play stores an end time
 * on the game clock, and IsPlaying compares the clock with it rather than asking the mixer.
 */
#include "engine/AudioSource.h"

#include "engine/AudioDevice.h"
#include "engine/EngineServices.h"
#include "engine/Resources.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    EngineServices* engine = EngineServices::Running();
    if (!engine || clip.empty()) return;
    AudioDevice& dev = engine->Audio();
    if (isMusic) {
        dev.PlayMusic(engine->GetResources().SoundFile(clip));
        dev.SetMusicMuted(mute);
        endsAt = 1e300;
        return;
    }
    int c = engine->GetResources().Clip(clip, dev);
    if (c < 0) return;
    double len = dev.ClipSeconds(c);
    // A 2-second clip started at time 10 ends at 12, even if no channel was free.
    endsAt = loop ? 1e300 : EngineServices::Time() + len;
    channel = dev.Play(c);
    // Must follow Play, which sets the channel back to full volume.
    if (channel >= 0 && mute) dev.SetChannelMuted(channel, true);
}

void AudioSource::Stop() { endsAt = -1; }

bool AudioSource::IsPlaying() const { return EngineServices::Running() && EngineServices::Time() < endsAt; }

void AudioSource::SetMute(bool value) {
    mute = value;
    EngineServices* engine = EngineServices::Running();
    if (!engine) return;
    // The device reuses free channels, so a finished clip's number may now carry another sound.
    if (isMusic) engine->Audio().SetMusicMuted(value);
    else if (channel >= 0 && IsPlaying()) engine->Audio().SetChannelMuted(channel, value);
}

void AudioSource::OnDestroy() { endsAt = -1; }

}  // namespace engine
