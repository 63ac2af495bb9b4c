#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Tweens.h"

namespace engine {
class Binder;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The desktop stand-in for a played advertisement: a full-screen overlay with a picture that
// slowly moves, a bar and a countdown of the seconds left, and a close button. Watching to the
// end reports true; closing early reports false (the reward is forfeited). It covers the whole
// screen, so nothing behind it can be tapped while it plays.
class VideoOverlay : public engine::Component {
public:
    engine::Text* txtTitle = nullptr;
    engine::Text* txtCountdown = nullptr;
    engine::Text* txtNote = nullptr;
    engine::GameObject* btnClose = nullptr;
    engine::Image* progress = nullptr;  // horizontal fill: the part already watched
    engine::GameObject* picture = nullptr;

    // Shows the overlay for `seconds` of game time; `done` runs once, on the main thread.
    void Play(float seconds, std::function<void(bool watched)> done);
    bool IsPlaying() const { return playing; }
    int SecondsLeft() const { return secondsLeft; }
    void OnCloseClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
    void ShowCountdown();
    void End(bool watched);
    // The overlay's own texts, in the game's language (assets/texts/video_host.json).
    std::string Text(const std::string& key) const;

    bool playing = false;
    int secondsLeft = 0;
    std::function<void(bool)> onDone;
    nlohmann::json texts;
    engine::TweenHandle bar, drift;
};
