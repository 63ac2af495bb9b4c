/*
 * Moves an object through keyed poses and reports timed events. Play remembers the object's own
 * pose as the base, Update advances the time and has Apply write the base combined with the key,
 * and RestorePose puts the base back when the clip ends, is stopped or gives way to another. The
 * running state is kept by name and looked up in each playing Update.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Animator::AddClip(AnimationClip clip) {
    std::sort(clip.keys.begin(), clip.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // Apply and Update rely on time order; the stable sort also keeps events of equal time in the
    // order given.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (auto& c : clips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips.push_back(std::move(clip));
}

const AnimationClip* Animator::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animator::HasState(const std::string& name) const { return Find(name) != nullptr; }

void Animator::RestorePose() {
    if (!posed || !gameObject) return;
    gameObject->anchoredPosition = basePosition;
    gameObject->localEuler.z = baseRotation;
    gameObject->localScale = baseScale;
    posed = false;
}

void Animator::Play(const std::string& state) {
    // Must come before the base is read: an object at x 100 shifted by 20 would otherwise take 120
    // as its own place.
    RestorePose();
    const AnimationClip* clip = Find(state);
    if (!clip) {
        LogOnce("Animation state '" + state + "' not found");
        SetPlaying(false);
        current.clear();
        return;
    }
    current = state;
    SetPlaying(true);
    time = 0;
    nextEvent = 0;
    if (gameObject && !clip->keys.empty()) {
        basePosition = gameObject->anchoredPosition;
        baseRotation = gameObject->localEuler.z;
        baseScale = gameObject->localScale;
        posed = true;
        Apply(*clip, 0);
    }
}

void Animator::Stop() {
    RestorePose();
    SetPlaying(false);
}

void Animator::OnDisable() { Stop(); }

void Animator::Apply(const AnimationClip& clip, float t) {
    if (clip.keys.empty() || !gameObject) return;
    // Finds the first key strictly later than t. With scale 1 at 0 s and 2 at 0.5 s, t = 0.25
    // gives u = 0.5 and scale 1.5; outside the keys the nearest one holds.
    auto after = std::find_if(clip.keys.begin(), clip.keys.end(), [t](const AnimationKey& k) { return k.time > t; });
    AnimationKey pose;
    if (after == clip.keys.begin()) {
        pose = *after;
    } else if (after == clip.keys.end()) {
        pose = clip.keys.back();
    } else {
        const AnimationKey& a = *(after - 1);
        const AnimationKey& b = *after;
        const float span = b.time - a.time;
        const float u = span > 0 ? (t - a.time) / span : 1.0f;
        pose.offset = {a.offset.x + (b.offset.x - a.offset.x) * u, a.offset.y + (b.offset.y - a.offset.y) * u};
        pose.rotation = a.rotation + (b.rotation - a.rotation) * u;
        pose.scale = a.scale + (b.scale - a.scale) * u;
    }
    gameObject->anchoredPosition = {basePosition.x + pose.offset.x, basePosition.y + pose.offset.y};
    gameObject->localEuler.z = baseRotation + pose.rotation;
    gameObject->localScale = {baseScale.x * pose.scale, baseScale.y * pose.scale, baseScale.z};
}

int Animator::playingCount = 0;

Animator::~Animator() { SetPlaying(false); }

void Animator::SetPlaying(bool value) {
    // Counts only real changes, so stopping twice or destroying a stopped player does not lower
    // the shared count again.
    if (value != playing) playingCount += value ? 1 : -1;
    playing = value;
}

void Animator::Update() {
    if (!playing) return;
    const AnimationClip* clip = Find(current);
    if (!clip) {
        SetPlaying(false);
        return;
    }
    // Steps of 1/60 s summed in floats fall a hair short of round times: allow for it.
    constexpr float SLACK = 1e-4f;
    time = std::min(time + EngineServices::DeltaTime(), clip->length);
    if (time >= clip->length - SLACK) time = clip->length;
    Apply(*clip, time);
    const bool ended = time >= clip->length;
    if (ended) {
        // A state played once hands the object back in its own pose.
        RestorePose();
        // Switched off before the events go out, so a state that a handler starts at the clip's
        // end keeps playing.
        SetPlaying(false);
    }
    const std::string state = current;
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time + SLACK) {
        // The cursor moves before the handler runs, because a Play inside it resets the cursor for
        // the new state.
        const std::string event = clip->events[nextEvent++].name;
        if (onEvent) onEvent(event);
        // The handler may have started another state; this one's remaining events are gone.
        if (current != state || (playing != !ended)) return;
    }
}

}  // namespace engine
