#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"

namespace engine {

// One screen's object tree under a full-canvas root.
class Scene final : public ObjectOwner {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return name; }
    GameObject* Root() const { return root.get(); }
    bool IsLive() const override { return live; }
    Scene* AsScene() override { return this; }
    // Becoming live runs the lifecycle of every active object.
    void SetLive(bool value);
    void Destroy();

private:
    std::string name;
    std::unique_ptr<GameObject> root;
    bool live = false;
};

// A background load in progress: progress runs 0..1 over several steps.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
};

// Scenes by name. Loading builds the new scene over a few steps, then destroys the old one
// and shows the new one.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;
    // Starts a background load; an unknown name logs and gives none.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    // Builds and shows the scene at once (start-up and tests).
    bool LoadNow(const std::string& name);

    Scene* Current() const { return current.get(); }
    Scene& Persistent() { return *persistent; }
    bool Loading() const { return pending != nullptr; }

    // Engine internals.
    SceneManager();
    ~SceneManager();
    void Step();
    void SetCanvasSize(float w, float h);
    void ForEachLiveRoot(const std::function<void(GameObject*)>& f) const;
    void Shutdown();

private:
    void Show(std::unique_ptr<Scene> scene);
    std::map<std::string, Builder> builders;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> persistent;
    std::shared_ptr<SceneLoad> pending;
    std::unique_ptr<Scene> building;
    int pendingStep = 0;
    float canvasW = 1280, canvasH = 720;
};

}  // namespace engine
