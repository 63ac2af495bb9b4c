#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

// The one T of the run, for a component type T that derives Singleton<T>. The first ask
// finds a T already in the loaded scenes or makes one on its own object that survives
// scene changes. The lock keeps two threads from making two.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(lock);
        if (!cached) cached = FindLoaded();
        if (!cached && engine::Engine::Exists()) {
            engine::GameObject* root = engine::Engine::Get().Scenes().Persistent().Root();
            engine::GameObject* holder = root->CreateChild("(singleton) " + TypeName());
            cached = holder->AddComponent<T>();
            holder->DontDestroyOnLoad();
        }
        return cached;
    }

    // The T of the loaded scenes, without making one: for a T that only makes sense inside
    // its own scene.
    static T* Find() {
        std::lock_guard<std::mutex> guard(lock);
        if (!cached) cached = FindLoaded();
        return cached;
    }

    // The object went with its scene: the next ask finds or makes a new one, never a
    // dangling one.
    void OnDestroy() override {
        std::lock_guard<std::mutex> guard(lock);
        if (cached == this) cached = nullptr;
    }

private:
    static T* FindLoaded() {
        if (!engine::Engine::Exists()) return nullptr;
        engine::SceneManager& scenes = engine::Engine::Get().Scenes();
        if (engine::Scene* current = scenes.Current())
            if (T* found = current->Root()->GetComponentInChildren<T>(true)) return found;
        return scenes.Persistent().Root()->GetComponentInChildren<T>(true);
    }

    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline std::mutex lock;
    static inline T* cached = nullptr;
};
