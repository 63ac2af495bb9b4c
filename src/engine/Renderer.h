#pragma once
#include <vector>

namespace engine {

class RenderContext;
class SceneManager;
class GameObject;

// Draws the live scenes: depth first in sibling order, the persistent scene on top; a raised
// object comes after its parent's siblings.
class Renderer {
public:
    static void Draw(RenderContext& ctx, const SceneManager& scenes);
    // `raisedOut` collects obj's raised children for obj's parent to draw after its own
    // children; none draws them in place.
    static void DrawTree(RenderContext& ctx, const GameObject& obj,
                         std::vector<const GameObject*>* raisedOut = nullptr);
};

}  // namespace engine
