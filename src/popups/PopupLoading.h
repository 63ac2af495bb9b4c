#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Binder;
class GameObject;
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

// The full-screen loading overlay: loads a scene in the background and shows the real
// progress on its bar until the new scene takes over.
class PopupLoading : public engine::Component {
public:
    // The bar: its horizontal scale runs 0..1 with the load.
    engine::GameObject* progress = nullptr;
    engine::Text* txtLoad = nullptr;
    // The filled picture, cropped to the bar's scale so its rounded ends keep their shape.
    engine::Image* fill = nullptr;  // optional

    // Shows the overlay (if hidden) and starts loading `sceneName`.
    void LoadScene(const std::string& sceneName);
    void LoadGame(const std::string& sceneName);
    bool IsLoading() const;

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void Update() override;

private:
    void ShowProgress(float value);
    std::shared_ptr<engine::SceneLoad> load;
};
