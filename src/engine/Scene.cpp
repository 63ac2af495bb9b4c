/*
 * Owns the object trees of the screens and swaps one for the next. LoadAsync only records a
 * request; repeated calls to Step build the scene, advance the progress and at last hand it to
 * Show, which LoadNow reaches directly. The persistent scene lives beside the current one from
 * construction to Shutdown.
 */
#include "engine/Scene.h"

#include "engine/Log.h"

namespace engine {

namespace {
// A load takes this many steps, so the bar visibly moves even for a small scene.
constexpr int LOAD_STEPS = 12;
}  // namespace

Scene::Scene(std::string n) : name(std::move(n)), root(std::make_unique<GameObject>(name)) {
    root->pivot = {0, 0};
    root->MarkOwner(this);
}

Scene::~Scene() { Destroy(); }

void Scene::SetLive(bool value) {
    if (live == value) return;
    live = value;
    root->RefreshActivity();
}

void Scene::Destroy() {
    if (!root) return;
    root->DestroyNow();
    live = false;
    root.reset();
}

SceneManager::SceneManager() : persistent(std::make_unique<Scene>("DontDestroyOnLoad")) { persistent->SetLive(true); }

SceneManager::~SceneManager() { Shutdown(); }

void SceneManager::Shutdown() {
    // The persistent scene goes last, so teardown code of the others can still reach it.
    pending.reset();
    building.reset();
    current.reset();
    persistent.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const { return builders.count(name) > 0; }

void SceneManager::SetCanvasSize(float w, float h) {
    canvasW = w;
    canvasH = h;
    for (Scene* s : {current.get(), persistent.get(), building.get()})
        if (s && s->Root()) s->Root()->sizeDelta = {w, h};
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) {
        Log("Scene '" + name + "' is not registered; the load stops here.");
        return nullptr;
    }
    // A load already running is given up: any scene built for it is dropped and its handle never
    // becomes done.
    pending = std::make_shared<SceneLoad>();
    pending->sceneName = name;
    pendingStep = 0;
    building.reset();
    return pending;
}

bool SceneManager::LoadNow(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) {
        Log("Scene '" + name + "' is not registered; the load stops here.");
        return false;
    }
    auto scene = std::make_unique<Scene>(name);
    scene->Root()->sizeDelta = {canvasW, canvasH};
    it->second(*scene);
    Show(std::move(scene));
    return true;
}

void SceneManager::Show(std::unique_ptr<Scene> scene) {
    if (current) {
        current->SetLive(false);
        current->Destroy();
        current.reset();
    }
    current = std::move(scene);
    // Made live only once it is current, so lifecycle code asking for Current gets this scene.
    current->SetLive(true);
}

void SceneManager::Step() {
    if (!pending) return;
    ++pendingStep;
    if (pendingStep == 1) {
        building = std::make_unique<Scene>(pending->sceneName);
        building->Root()->sizeDelta = {canvasW, canvasH};
        builders[pending->sceneName](*building);
    }
    if (pendingStep < LOAD_STEPS) {
        // The first step did all the building; the rest only move the bar, from 0.9 * 1 / 12 =
        // 0.075 up to 0.825 at step 11.
        pending->progress = 0.9f * static_cast<float>(pendingStep) / LOAD_STEPS;
        return;
    }
    auto done = pending;
    // Cleared before Show, so a load requested by the new scene's lifecycle code is kept as the
    // next one. The handle turns done only after the new scene is live.
    pending.reset();
    Show(std::move(building));
    done->progress = 1.0f;
    done->isDone = true;
}

void SceneManager::ForEachLiveRoot(const std::function<void(GameObject*)>& f) const {
    if (current && current->Root()) f(current->Root());
    if (persistent && persistent->Root()) f(persistent->Root());
}

}  // namespace engine
