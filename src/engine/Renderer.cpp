/*
 * Walks an object tree and has each active object's enabled graphics draw themselves before its
 * children, which therefore land on top.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

namespace engine {

void Renderer::DrawTree(RenderContext& ctx, const GameObject& obj) {
    if (!obj.ActiveSelf() || obj.IsDestroying()) return;
    bool clipped = false;
    for (auto& c : obj.Components()) {
        if (!c->enabled) continue;
        if (Graphic* g = c->AsGraphic()) {
            ctx.SetOwner(g);
            g->Draw(ctx);
        } else if (c->ClipsChildren() && !clipped) {
            // Graphics later in this object's component list are clipped along with the children.
            // One push at most, to match the single PopClip.
            ctx.PushClip(obj);
            clipped = true;
        }
    }
    for (auto& child : obj.Children()) DrawTree(ctx, *child);
    if (clipped) ctx.PopClip();
}

void Renderer::Draw(RenderContext& ctx, const SceneManager& scenes) {
    scenes.ForEachLiveRoot([&](GameObject* root) { DrawTree(ctx, *root); });
}

}  // namespace engine
