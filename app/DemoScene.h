#pragma once
#include "engine/Component.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

// A small scene that shows the platform layer at work: text with every Vietnamese mark,
// a card face and back from the SVG theme, a button, a part-filled image, a moving tween.
class DemoScene : public engine::Component {
public:
    // Its component and pictures; the scene itself is a line of Boot's scene table.
    static void Register(engine::Engine& engine);

    engine::GameObject* card = nullptr;
    engine::Text* txtClicks = nullptr;
    engine::GameObject* btnTap = nullptr;

    void Bind(engine::Binder& b) override;
    void Start() override;

private:
    int clicks = 0;
};
