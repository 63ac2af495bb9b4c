#pragma once

namespace engine {

class RenderContext;
class SceneManager;
class GameObject;

// Draws the live scenes: depth first in sibling order, the persistent scene on top.
class Renderer {
public:
    static void Draw(RenderContext& ctx, const SceneManager& scenes);
    static void DrawTree(RenderContext& ctx, const GameObject& obj);
};

}  // namespace engine
