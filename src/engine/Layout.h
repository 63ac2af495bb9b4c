#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Component.h"

namespace engine {

class GameObject;

// One node of a layout file, kept so the objects built from it can be copied.
struct LayoutNode {
    nlohmann::json json;
    std::string layoutName;
};

// A template: a layout (or one node of it) that can be built again and again.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::shared_ptr<const LayoutNode> n) : node(std::move(n)) {}
    static Prefab Named(const std::string& layoutName);
    explicit operator bool() const { return node != nullptr; }
    // Builds a copy under `parent` (or detached when parent is none).
    GameObject* Instantiate(GameObject* parent) const;
    std::shared_ptr<const LayoutNode> node;
};

// Scenes, popups and templates as data: assets/layouts/<name>.json. Objects, rectangles,
// pictures, texts (by key), controls and the game's components, whose fields are bound by name.
class Layout {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void RegisterComponent(const std::string& type) {
        Factories()[type] = [] { return std::make_unique<T>(); };
        // A type that keeps the base's empty Update lets its object fall asleep in the update
        // walk, as the engine's own components do.
        IdleTypes()[type] = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    }
    // Whether components of the type have nothing to do every frame.
    static bool HasEmptyUpdate(const std::string& type);
    static bool HasComponentType(const std::string& type);
    static std::unique_ptr<Component> CreateComponent(const std::string& type);

    // The texts of "key" entries (the game installs its text table here).
    static std::function<std::string(const std::string&)>& TextResolver();

    // Parsed layout by name; none (and one log line) when missing or malformed.
    static std::shared_ptr<const LayoutNode> Load(const std::string& name);
    static std::vector<std::string> AvailableLayouts();
    // Builds the layout under `parent`; returns its root object or none.
    static GameObject* Build(const std::string& name, GameObject* parent);
    static GameObject* BuildNode(const std::shared_ptr<const LayoutNode>& node, GameObject* parent);
    // A copy of an object built from a layout.
    static GameObject* Clone(const GameObject* original, GameObject* parent);
    static void ClearCache();

private:
    static std::map<std::string, Factory>& Factories();
    static std::map<std::string, bool>& IdleTypes();
};

}  // namespace engine
