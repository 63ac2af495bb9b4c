#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// One free-gold offer of the missions list: a caption and a watch-video button that runs the
// action the popup gave it (none: the button does nothing). A video row also says when its
// service will have the next video, as the native side tells it ("videoReadyIn").
class ItemFreeCoin : public engine::Component {
public:
    engine::GameObject* btnWatchVideo = nullptr;
    engine::Text* txtContent = nullptr;
    engine::Text* txtReady = nullptr;  // optional: when the next video is ready
    std::function<void()> _callback;

    void OnWatchVideoClick();

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

    // The line for a service that is ready in `seconds` (0: now, negative: not today).
    static std::string ReadyText(int seconds);

private:
    std::string service;  // the native side's name for the row's service; "" for other rows
};
