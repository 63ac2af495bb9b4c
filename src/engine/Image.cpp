#include "engine/Image.h"

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/RenderContext.h"

namespace engine {

void Image::Draw(RenderContext& ctx) {
    if (color.a == 0) return;
    if (sprite.empty()) {
        if (fillMethod == FillMethod::None || fillAmount >= 1.0f) ctx.DrawRect(*gameObject, color, cornerRadius);
        return;
    }
    ctx.DrawSprite(*gameObject, sprite, color, fillMethod, fillAmount, fillClockwise, slice, preserveAspect);
}

void Image::Bind(Binder&) {}

}  // namespace engine
