/*
 * Renders text in white through SDL_ttf and, when asked, lays it over a dark halo grown from its
 * own alpha. Measure repeats Render's choice between one-line and wrapped layout and adds the
 * outline's padding, so the two must change together. The gradients edit a finished surface in
 * place by multiplication, which turns white letters into the gradient's own colours.
 */
#include "engine/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr uint8_t OUTLINE_SHADE = 16;  // near black, so tinting leaves it dark
constexpr float OUTLINE_OPACITY = 0.85f;

// The plain SDL_ttf call lays out a single line, so a newline needs the wrapped call even when
// wrapWidth is 0.
bool NeedsLineLayout(const TextStyle& style, const std::string& text) {
    return style.wrapWidth > 0 || text.find('\n') != std::string::npos;
}

SDL_Surface* RenderWhite(TTF_Font* font, const TextStyle& style, const std::string& text) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (NeedsLineLayout(style, text)) {
        // Alignment is a setting of the font, not an argument of the render call, so one left by
        // an earlier text would otherwise carry over.
        TTF_SetFontWrappedAlign(font, std::clamp(style.align, 0, 2));
        s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                           static_cast<Uint32>(std::max(0, style.wrapWidth)));
    } else {
        s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!s) {
        LogOnce(std::string("Cannot draw text: ") + TTF_GetError());
        return nullptr;
    }
    // AddOutline reads pixels as 32-bit words with alpha in the top byte, so other formats are
    // converted first. A failed conversion gives null, which Render passes on.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    return s;
}

// Pitch counts bytes and may exceed width * 4, so the row is located in bytes before the cast.
uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Grows the glyphs' coverage by a round brush of radius r, draws that dark, and lays the white
// text over it (straight-alpha "over"), so light text stays legible on any background.
SDL_Surface* AddOutline(SDL_Surface* text, int r) {
    // The brush needs room on every side: a 100 x 20 text with r 2 gives a 104 x 24 surface.
    int w = text->w + 2 * r, h = text->h + 2 * r;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    std::vector<float> cover(static_cast<size_t>(w) * h, 0.0f);
    for (int y = 0; y < text->h; ++y) {
        const uint32_t* src = Row(text, y);
        for (int x = 0; x < text->w; ++x) cover[(y + r) * w + x + r] = (src[x] >> 24) / 255.0f;
    }
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> brush;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // The brush's edge fades over one pixel. With r 2, a tap at distance 2 weighs 0.5,
            // while the corner (2, 2) at 2.83 weighs 0 and is dropped.
            float weight = std::clamp(r + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (weight > 0) brush.push_back({dx, dy, weight});
        }
    // Each covered pixel stamps the brush around it: the same maxima as gathering the brush at
    // every pixel, with no work where there are no letters (most of a label's box).
    std::vector<float> grown(cover.size(), 0.0f);
    for (int sy = r; sy < r + text->h; ++sy)
        for (int sx = r; sx < r + text->w; ++sx) {
            const float c = cover[sy * w + sx];
            if (c <= 0) continue;
            for (const Tap& t : brush) {
                const int x = sx - t.dx, y = sy - t.dy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                float& g = grown[y * w + x];
                // Keeping the maximum instead of a sum stops overlapping stamps from pushing
                // coverage past 1.
                g = std::max(g, c * t.weight);
            }
        }
    for (int y = 0; y < h; ++y) {
        uint32_t* dst = Row(out, y);
        for (int x = 0; x < w; ++x) {
            const float outline = grown[y * w + x];
            float ta = cover[y * w + x];
            // The outline shows only through what the text leaves uncovered: ta 0.5 with full
            // grown coverage gives oa 0.425 and a 0.925.
            float oa = outline * OUTLINE_OPACITY * (1 - ta);
            float a = ta + oa;
            // Empty pixels must leave here, since the colour below is divided by a.
            if (a <= 0) {
                dst[x] = 0;
                continue;
            }
            // Dividing by the total alpha brings the weighted sum back to straight alpha: (127.5 +
            // 6.8) / 0.925 gives 145.
            auto c = static_cast<uint32_t>(std::lround((255.0f * ta + OUTLINE_SHADE * oa) / a));
            auto alpha = static_cast<uint32_t>(std::lround(a * 255.0f));
            dst[x] = (alpha << 24) | (c << 16) | (c << 8) | c;
        }
    }
    return out;
}

// Multiplies each pixel's colour by tint(x, y), for any 32-bit surface.
template <typename Tint>
void MultiplyColours(SDL_Surface* s, Tint tint) {
    if (!s || s->format->BytesPerPixel != 4) {
        if (s) LogOnce("Gradient skipped: not a 32-bit surface");
        return;
    }
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            Color k = tint(x, y);
            // Adding 127 rounds to nearest, and a factor of 255 returns the channel unchanged.
            auto mul = [](Uint8 c, uint8_t f) { return static_cast<Uint8>((c * f + 127) / 255); };
            row[x] = SDL_MapRGBA(s->format, mul(r, k.r), mul(g, k.g), mul(b, k.b), a);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

Color Mix(Color a, Color b, float t) {
    // The difference is computed as int, so it may be negative; with t in 0..1 the result stays
    // between p and q and fits a byte.
    auto ch = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}
}  // namespace

// Size 26 gives 2 (1.625 rounded), and tiny sizes still get 1.
int TextRasterizer::OutlineWidth(int size) { return std::max(1, static_cast<int>(std::lround(size / 16.0))); }

SDL_Surface* TextRasterizer::Render(const TextStyle& style, const std::string& utf8, FontLibrary& fonts) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = fonts.Get(style.size, style.bold);
    if (!font) return nullptr;
    SDL_Surface* text = RenderWhite(font, style, utf8);
    if (!text || !style.outline) return text;
    // AddOutline leaves its input to the caller, so the plain text is freed here whether or not
    // the outline succeeded.
    SDL_Surface* outlined = AddOutline(text, OutlineWidth(style.size));
    SDL_FreeSurface(text);
    return outlined;
}

Size TextRasterizer::Measure(const TextStyle& style, const std::string& utf8, FontLibrary& fonts) {
    if (utf8.empty()) return {};
    TTF_Font* font = fonts.Get(style.size, style.bold);
    if (!font) return {};
    // Twice the width, because the outline pads both opposite sides.
    float pad = style.outline ? 2.0f * OutlineWidth(style.size) : 0.0f;
    int w = 0, h = 0;
    if (!NeedsLineLayout(style, utf8)) {
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {};
        return {w + pad, h + pad};
    }
    // Wrapped layout is only known to SDL_ttf's renderer, so ask it.
    SDL_Surface* s = RenderWhite(font, style, utf8);
    if (!s) return {};
    Size size{s->w + pad, s->h + pad};
    SDL_FreeSurface(s);
    return size;
}

void TextRasterizer::ApplyVerticalGradient(SDL_Surface* s, Color top, Color bottom) {
    if (!s) return;
    // Dividing by h - 1 makes the last row reach the bottom colour exactly. A single row uses 1,
    // which avoids a division by zero and gives it the top colour.
    float span = s->h > 1 ? static_cast<float>(s->h - 1) : 1.0f;
    MultiplyColours(s, [&](int, int y) { return Mix(top, bottom, y / span); });
}

void TextRasterizer::ApplyHorizontalGradient(SDL_Surface* s, Color left, Color right) {
    if (!s) return;
    float span = s->w > 1 ? static_cast<float>(s->w - 1) : 1.0f;
    MultiplyColours(s, [&](int x, int) { return Mix(left, right, x / span); });
}

}  // namespace engine
