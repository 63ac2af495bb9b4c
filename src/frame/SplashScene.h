#pragma once
#include <memory>

#include "core/SceneBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

// The start-up scene: makes sure a profile exists, loads the texts, fills the loading bar
// for 3 s and then moves to the lobby (or to the scene the command line asked for) while
// the bar shows the real load.
class SplashScene : public SceneBase {
public:
    static constexpr float BAR_SECONDS = 3.0f;

    // The bar: its horizontal scale runs 0..1.
    engine::GameObject* progress = nullptr;
    engine::Text* txtLoad = nullptr;
    // The picture of the filled part; it shows the bar's scale as a crop, so the rounded
    // ends keep their shape. Optional.
    engine::Image* fill = nullptr;

    // Loads profile 0; if it has no name, creates the first profile and saves it.
    static void CreatePlayerMe();
    // The scene shown after the splash: the command line's, when it is registered.
    static std::string NextScene();

    void LoadScene() override;
    void LoadGame();
    void ResizeCamera() override;

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

protected:
    bool RegistersAsInstance() const override { return false; }

private:
    void ShowBar();
    std::shared_ptr<engine::SceneLoad> load;
};
