#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// One free-gold offer of the missions list: a caption and a watch-video button that runs the
// action the popup gave it (none: the button does nothing).
class ItemFreeCoin : public engine::Component {
public:
    engine::GameObject* btnWatchVideo = nullptr;
    engine::Text* txtContent = nullptr;
    std::function<void()> _callback;

    void OnWatchVideoClick();

    void Bind(engine::Binder& b) override;
    void Start() override;
};
