#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

// A video service component that exists once for the whole run. The first one to wake keeps
// itself across scene changes and becomes `Instance`; a copy that a later scene brings along
// removes itself, so the native side is never set up twice.
template <class T>
class RunService : public engine::Component {
public:
    static inline T* Instance = nullptr;

    void Awake() override {
        if (Instance && Instance != this) {
            engine::GameObject::Destroy(gameObject);
            return;
        }
        Instance = static_cast<T*>(this);
        gameObject->DontDestroyOnLoad();
    }

    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

protected:
    bool IsTheOne() const { return Instance == this; }
};
