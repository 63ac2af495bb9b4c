#pragma once

namespace engine {
class AudioSource;
}

// Whether sound effects may play right now: follows the stored switch, and is off while a
// scene changes.
class SoundManager {
public:
    // Class-wide: every scene's sounds ask it, and the scene change switches it.
    static inline bool isSound = true;
    // Plays from the start when allowed and not already playing.
    static void PlaySound(engine::AudioSource* audio);
};
