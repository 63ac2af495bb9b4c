#pragma once
#include <functional>
#include <memory>

#include "engine/Tweens.h"

namespace engine {
class Component;
class GameObject;
class Image;
struct SceneLoad;
}  // namespace engine

// The loading panel a lobby shows when it leaves: the bar fills once over 3 s, empties, and
// then follows the real load of the next scene until that scene takes over. Both lobby
// layouts use it (the second one also before it quits).
class LobbyLoadBar {
public:
    static constexpr float BAR_SECONDS = 3.0f;

    engine::GameObject* panel = nullptr;
    // The bar: its horizontal scale runs 0..1.
    engine::GameObject* progress = nullptr;
    // The bar's picture, cropped to the bar's scale (optional).
    engine::Image* fill = nullptr;

    // Shows the panel and fills the bar over 3 s; then the bar goes back to 0 and `then` runs.
    // The owner is the scene controller: without a bar the wait is its timed step.
    void Fill(engine::Component* owner, std::function<void()> then);
    // Shows a background load on the bar. False (the panel hidden again, one log line) when
    // there is no load to follow.
    bool Follow(std::shared_ptr<engine::SceneLoad> sceneLoad);
    // Once per frame.
    void Update();
    // From Fill until the scene changes (or the load could not start).
    bool Running() const { return running; }

private:
    void SetBar(float x);
    std::shared_ptr<engine::SceneLoad> load;
    bool running = false;
};
