#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/RenderContext.h"
#include "engine/Resources.h"
#include "engine/TextRasterizer.h"

namespace engine {

void Text::SetAlpha(float a) { color.a = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)); }

void Text::Draw(RenderContext& ctx) {
    if (text.empty() || color.a == 0) return;
    Size sz = gameObject->RectSize();
    float k = ctx.PixelsPerUnit();
    // A phone's screen draws no line smaller than a finger's reader needs, whatever the scale.
    const float shownScale = std::fabs(gameObject->WorldScale().y);
    float pixels = fontSize * k;
    if (ctx.minTextPixels > 0 && shownScale > 1e-3f) pixels = std::max(pixels, ctx.minTextPixels / shownScale);
    TextStyle style;
    style.size = std::max(1, static_cast<int>(std::lround(pixels)));
    style.bold = bold;
    int col = static_cast<int>(align) % 3;
    int row = static_cast<int>(align) / 3;
    style.align = col;
    style.wrapWidth = wrap ? std::max(1, static_cast<int>(sz.w * k)) : 0;
    style.outline = outline;
    TextureRef tex = ctx.Res().TextTexture(ctx.Sdl(), style, text, gradient ? &*gradient : nullptr, &memo);
    if (!tex) return;
    const int w = tex.w;
    float fit = 1.0f;
    if (shrinkToFit && !wrap && w > sz.w * k && w > 0) fit = sz.w * k / w;
    drawnLinePixels = style.size * fit * shownScale;
    float ax = col * 0.5f;
    float ay = 1.0f - row * 0.5f;
    // A gradient gives the letters their colours; the label's own colour keeps only its opacity.
    const Color tint = gradient ? Color{255, 255, 255, color.a} : color;
    ctx.DrawTextTexture(*gameObject, tex, ax, ay, tint, fit);
}

void Text::Bind(Binder&) {}

}  // namespace engine
