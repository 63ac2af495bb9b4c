#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// One pose of a clip, relative to where the object stood when the clip started.
struct AnimationKey {
    float time = 0;
    Vec2 offset;         // added to the anchored position
    float rotation = 0;  // degrees about the axis perpendicular to the screen, added
    float scale = 1;     // multiplies the scale
};

// A named state: keyed poses played once (linear between keys) and named events on its
// timeline. A state without keys only holds still; its length may be 0.
struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<AnimationKey> keys;
    struct Event {
        float time = 0;
        std::string name;
    };
    std::vector<Event> events;
};

// The object's animation player: plays one state at a time, never looping, and reports each
// event of the state as the playhead passes it, once. An event at the clip's end comes after
// the final pose. Starting a state ends the one playing (its remaining events are dropped)
// and puts the object back at the pose it had before that state.
class Animator : public Component {
public:
    void AddClip(AnimationClip clip);
    bool HasState(const std::string& name) const;
    // An unknown state is logged once and stops the player.
    void Play(const std::string& state);
    void Stop();
    const std::string& CurrentState() const { return current; }
    bool IsPlaying() const { return playing; }
    // Players moving something now: the window loop keeps stepping while there are any.
    static int PlayingCount() { return playingCount; }
    ~Animator() override;

    // Receives the events, by name, in timeline order.
    std::function<void(const std::string& event)> onEvent;

    void Update() override;
    void OnDisable() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    void Apply(const AnimationClip& clip, float t);
    void RestorePose();
    void SetPlaying(bool value);
    static int playingCount;
    std::vector<AnimationClip> clips;
    std::string current;
    bool playing = false;
    bool posed = false;  // the object stands in a clip's pose, not its own
    float time = 0;
    size_t nextEvent = 0;
    Vec2 basePosition;
    float baseRotation = 0;
    Vec3 baseScale{1, 1, 1};
};

}  // namespace engine
