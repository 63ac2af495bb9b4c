#include "engine/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace engine {

namespace {
constexpr float PI = 3.14159265f;
}

RenderContext::RenderContext(SDL_Renderer* r, Resources& res, float cw, float ch, int pw, int ph)
    : sdl(r), resources(res), canvasW(cw), canvasH(ch) {
    scale = std::min(pw / cw, ph / ch);
    offX = (pw - cw * scale) * 0.5f;
    offY = (ph - ch * scale) * 0.5f;
}

Vec2 RenderContext::ToPixels(Vec2 c) const { return {offX + c.x * scale, offY + (canvasH - c.y) * scale}; }

RenderContext::Placement RenderContext::Place(const GameObject& obj) const {
    return {obj.WorldPivot(), obj.WorldScale(), obj.WorldRotationZ()};
}

void RenderContext::Blit(const Placement& p, SDL_Texture* tex, const void* srcRect, float lx, float ly, float lw,
                         float lh) {
    float sx = std::fabs(p.scale.x), sy = std::fabs(p.scale.y);
    if (sx < 1e-4f || sy < 1e-4f || lw <= 0 || lh <= 0) return;
    // Centre of the local rectangle, scaled and turned about the pivot.
    float cx = (lx + lw * 0.5f) * p.scale.x, cy = (ly + lh * 0.5f) * p.scale.y;
    float rad = p.rotation * PI / 180.0f;
    float wx = p.pivot.x + cx * std::cos(rad) - cy * std::sin(rad);
    float wy = p.pivot.y + cx * std::sin(rad) + cy * std::cos(rad);
    Vec2 c = ToPixels({wx, wy});
    float w = lw * sx * scale, h = lh * sy * scale;
    SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    if (p.rotation == 0) {
        // Upright pieces land on whole pixels, so the parts of a nine-slice meet without seams.
        float x0 = std::round(dst.x), y0 = std::round(dst.y);
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    }
    int flip = SDL_FLIP_NONE;
    if (p.scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (p.scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(sdl, tex, static_cast<const SDL_Rect*>(srcRect), &dst, -p.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::DrawSprite(const GameObject& obj, const std::string& sprite, Color color, FillMethod fill,
                               float amount, bool clockwise, float slice, bool preserveAspect) {
    Placement p = Place(obj);
    Size sz = obj.RectSize();
    float lx = -obj.pivot.x * sz.w, ly = -obj.pivot.y * sz.h, lw = sz.w, lh = sz.h;
    if (preserveAspect) {
        Size nat = resources.SpriteSize(sprite);
        if (nat.w > 0 && nat.h > 0) {
            float k = std::min(lw / nat.w, lh / nat.h);
            float nw = nat.w * k, nh = nat.h * k;
            lx += (lw - nw) * 0.5f;
            ly += (lh - nh) * 0.5f;
            lw = nw;
            lh = nh;
        }
    }
    float sx = std::fabs(p.scale.x) * scale, sy = std::fabs(p.scale.y) * scale;
    int pw = std::max(1, static_cast<int>(std::lround(lw * sx)));
    int ph = std::max(1, static_cast<int>(std::lround(lh * sy)));
    if (slice > 0) {
        // Render at a nominal size and stretch the middle, keeping the borders crisp.
        Size nat = resources.SpriteSize(sprite);
        float k = scale;
        int tw = std::max(1, static_cast<int>(nat.w * k)), th = std::max(1, static_cast<int>(nat.h * k));
        SDL_Texture* tex = resources.SpriteTexture(sdl, sprite, tw, th);
        if (!tex) return;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(tex, color.a);
        float b = std::min({slice, lw / 2, lh / 2});
        int bp = static_cast<int>(std::lround(slice * tw / std::max(1.0f, nat.w)));
        bp = std::min({bp, tw / 2, th / 2});
        int xs[4] = {0, bp, tw - bp, tw}, ys[4] = {0, bp, th - bp, th};
        float lxs[4] = {lx, lx + b, lx + lw - b, lx + lw};
        float lys[4] = {ly + lh, ly + lh - b, ly + b, ly};  // top to bottom in canvas units
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                SDL_Rect src{xs[j], ys[i], xs[j + 1] - xs[j], ys[i + 1] - ys[i]};
                if (src.w <= 0 || src.h <= 0) continue;
                Blit(p, tex, &src, lxs[j], lys[i + 1], lxs[j + 1] - lxs[j], lys[i] - lys[i + 1]);
            }
        return;
    }
    SDL_Texture* tex = resources.SpriteTexture(sdl, sprite, pw, ph);
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (fill == FillMethod::None || amount >= 1.0f) {
        Blit(p, tex, nullptr, lx, ly, lw, lh);
    } else if (fill == FillMethod::Horizontal) {
        SDL_Rect src{0, 0, static_cast<int>(tw * amount), th};
        if (src.w > 0) Blit(p, tex, &src, lx, ly, lw * amount, lh);
    } else if (fill == FillMethod::Vertical) {
        int hpx = static_cast<int>(th * amount);
        SDL_Rect src{0, th - hpx, tw, hpx};
        if (hpx > 0) Blit(p, tex, &src, lx, ly, lw, lh * amount);
    } else if (amount > 0.0f) {
        // Radial: a fan of triangles from the centre, starting at the top.
        const int segments = 4 + static_cast<int>(120 * amount);
        std::vector<SDL_Vertex> verts;
        float rad = p.rotation * PI / 180.0f;
        auto toPx = [&](float ux, float uy) {  // ux, uy in 0..1 over the rectangle
            float ox = (lx + ux * lw) * p.scale.x, oy = (ly + uy * lh) * p.scale.y;
            return ToPixels({p.pivot.x + ox * std::cos(rad) - oy * std::sin(rad),
                             p.pivot.y + ox * std::sin(rad) + oy * std::cos(rad)});
        };
        SDL_Color col{color.r, color.g, color.b, color.a};
        auto vert = [&](float ux, float uy) {
            Vec2 px = toPx(ux, uy);
            return SDL_Vertex{{px.x, px.y}, col, {ux, 1.0f - uy}};
        };
        // Each ray from the centre ends on the rectangle's edge, so the picture is not distorted.
        auto edge = [&](float a) {
            float sx = std::sin(a) * (clockwise ? 1.0f : -1.0f), cy = std::cos(a);
            float r = 0.5f / std::max(std::fabs(sx), std::fabs(cy));
            return vert(0.5f + sx * r, 0.5f + cy * r);
        };
        for (int i = 0; i < segments; ++i) {
            float a0 = amount * 2 * PI * i / segments, a1 = amount * 2 * PI * (i + 1) / segments;
            verts.push_back(vert(0.5f, 0.5f));
            verts.push_back(edge(a0));
            verts.push_back(edge(a1));
        }
        SDL_RenderGeometry(sdl, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    }
}

void RenderContext::DrawRect(const GameObject& obj, Color color, float cornerRadius) {
    Placement p = Place(obj);
    Size sz = obj.RectSize();
    float lx = -obj.pivot.x * sz.w, ly = -obj.pivot.y * sz.h;
    // A plain rectangle is a white texture tinted; rotation and scale come for free.
    static SDL_Texture* white = nullptr;
    static SDL_Renderer* owner = nullptr;
    if (owner != sdl) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFFFFFFFF);
        white = SDL_CreateTextureFromSurface(sdl, s);
        SDL_FreeSurface(s);
        owner = sdl;
    }
    (void)cornerRadius;
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(white, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(white, color.a);
    Blit(p, white, nullptr, lx, ly, sz.w, sz.h);
}

void RenderContext::DrawTextTexture(const GameObject& obj, SDL_Texture* tex, int texW, int texH, float ax,
                                    float ay, Color color, float fitScale) {
    if (!tex) return;
    Placement p = Place(obj);
    Size sz = obj.RectSize();
    // The texture was rasterised at the display's pixel size: convert back to canvas units.
    float w = texW / scale * fitScale, h = texH / scale * fitScale;
    float lx = -obj.pivot.x * sz.w + (sz.w - w) * ax;
    float ly = -obj.pivot.y * sz.h + (sz.h - h) * ay;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    Blit(p, tex, nullptr, lx, ly, w, h);
}

void RenderContext::PushClip(const GameObject& obj) {
    Rect r = obj.CanvasRect();
    Vec2 tl = ToPixels({r.x, r.y + r.h});
    SDL_Rect px{static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(r.w * scale),
                static_cast<int>(r.h * scale)};
    if (!clips.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&px, &clips.back(), &out)) out = {px.x, px.y, 0, 0};
        px = out;
    }
    clips.push_back(px);
    SDL_RenderSetClipRect(sdl, &px);
}

void RenderContext::PopClip() {
    if (!clips.empty()) clips.pop_back();
    SDL_RenderSetClipRect(sdl, clips.empty() ? nullptr : &clips.back());
}

}  // namespace engine
