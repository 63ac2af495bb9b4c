#pragma once
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// Small shared helpers: the gift money text, lenient parsing, pictures by name, captions,
// copies of templates.
class Utils {
public:
    static std::string ConvertMoney(int32_t gold);
    static int64_t GetLong(const std::string& text);
    static float GetFloat(const std::string& text);
    // The picture's name if the resources have it, else empty (an image then shows nothing).
    static std::string LoadSprite(const std::string& name);
    // Sets the first child's label, if there is one.
    static void SetText(engine::GameObject* obj, const std::string& text);
    // A copy placed with its pivot at canvas point (x, y), not turned. None when the
    // template is empty.
    static engine::GameObject* CreateObjectFromPrefab(const engine::Prefab& prefab, engine::GameObject* parent, float x,
                                                      float y);
    // The same from an object built from a layout (a template kept hidden in a scene).
    static engine::GameObject* CreateObjectFromPrefab(const engine::GameObject* original, engine::GameObject* parent,
                                                      float x, float y);
};
