#include "engine/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    fillSteps =
        ctx.DrawSprite(*gameObject, sprite, color, fillMethod, fillAmount, fillClockwise, slice, preserveAspect, &memo);
}

uint64_t Image::FillLook(float amount) const {
    // Only a radial fill is drawn in counted steps (see RenderContext::DrawSprite).
    if (fillSteps <= 0 || fillMethod != FillMethod::Radial360) {
        // The amount's own bits (memcpy: the browser's C++ library has no std::bit_cast).
        uint32_t bits = 0;
        std::memcpy(&bits, &amount, sizeof bits);
        return bits;
    }
    // Rounded as the drawing rounds it.
    return static_cast<uint64_t>(std::round(std::clamp(amount, 0.0f, 1.0f) * static_cast<float>(fillSteps)));
}

void Image::Bind(Binder&) {}

}  // namespace engine
