/*
 * Walks the object trees of the live scenes and has enabled graphics draw themselves through the
 * render context, parents before children.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

namespace engine {

void Renderer::DrawTree(RenderContext& ctx, const GameObject& obj, std::vector<const GameObject*>* raisedOut) {
    if (!obj.ActiveSelf() || obj.IsDestroying()) return;
    bool clipped = false;
    for (auto& c : obj.Components()) {
        if (!c->enabled) continue;
        if (Graphic* g = c->AsGraphic()) {
            ctx.SetOwner(g);
            g->Draw(ctx);
        } else if (c->ClipsChildren() && !clipped) {
            // Pushed once however many components clip, to match the single pop at the end;
            // graphics listed after this component are clipped too.
            ctx.PushClip(obj);
            clipped = true;
        }
    }
    std::vector<const GameObject*> raised;  // of the children's children
    for (auto& child : obj.Children()) {
        if (child->raised && raisedOut) raisedOut->push_back(child.get());
        else DrawTree(ctx, *child, &raised);
    }
    // Drawn inside obj's clip but outside the child's; with no list passed, their own raised
    // children draw in place.
    for (const GameObject* late : raised) DrawTree(ctx, *late);
    if (clipped) ctx.PopClip();
}

void Renderer::Draw(RenderContext& ctx, const SceneManager& scenes) {
    scenes.ForEachLiveRoot([&](GameObject* root) { DrawTree(ctx, *root); });
}

}  // namespace engine
