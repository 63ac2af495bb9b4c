#pragma once
#include "engine/Component.h"

namespace engine {
class AudioSource;
}

// The one looping music player of the run. Every scene that wants music may carry a copy;
// the first one to wake keeps playing across scene changes and every later copy removes
// itself, so the music never restarts or doubles.
class BackgroundMusic : public engine::Component {
public:
    static inline BackgroundMusic* Instance = nullptr;

    // Mutes (false) or unmutes (true) the player; the track keeps running underneath.
    static void OnOffMusic(bool isSound);
    // Follows the stored "MUSIC" switch: called at start-up and by the settings' OK after
    // it has stored the switches.
    static void ApplyMusicSwitch();

    bool IsMuted() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::AudioSource* audio = nullptr;
};
