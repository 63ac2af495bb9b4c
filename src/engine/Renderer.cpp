#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace engine {

void Renderer::DrawTree(RenderContext& ctx, const GameObject& obj) {
    if (!obj.ActiveSelf() || obj.IsDestroying()) return;
    bool clipped = false;
    for (auto& c : obj.Components()) {
        if (!c->enabled) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            ctx.SetOwner(g);
            g->Draw(ctx);
        } else if (auto* s = dynamic_cast<ScrollView*>(c.get()); s && s->clip && !clipped) {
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
