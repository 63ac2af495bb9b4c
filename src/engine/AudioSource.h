#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {

// Plays one clip. Whether it is playing follows the game clock (the clip's length from
// its start), so a silent run keeps the same timing as a run with sound.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool isMusic = false;  // the looping music player

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetMute(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    double endsAt = -1;
    int channel = -1;
};

}  // namespace engine
