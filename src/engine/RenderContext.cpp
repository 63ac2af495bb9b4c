#include "engine/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/FillMethod.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace engine {

namespace {
constexpr float PI = 3.14159265f;
}

RenderContext::RenderContext(SDL_Renderer* r, Resources& res, DrawList& l, float cw, float ch, int pw, int ph)
    : sdl(r), resources(res), list(l), canvasH(ch) {
    scale = std::min(pw / cw, ph / ch);
    offX = (pw - cw * scale) * 0.5f;
    offY = (ph - ch * scale) * 0.5f;
}

Vec2 RenderContext::ToPixels(Vec2 c) const { return {offX + c.x * scale, offY + (canvasH - c.y) * scale}; }

RenderContext::Placement RenderContext::Place(const GameObject& obj) const {
    return {obj.WorldPivot(), obj.WorldScale(), obj.WorldRotationZ()};
}

void RenderContext::SetOwner(const void* owner) { list.SetOwner(owner); }

void RenderContext::Blit(const Placement& p, const TextureRef& tex, const SDL_Rect* srcRect, float lx, float ly,
                         float lw, float lh, Color color) {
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
    list.AddCopy(tex.texture, tex.serial, srcRect, dst, -p.rotation, static_cast<uint8_t>(flip),
                 SDL_Color{color.r, color.g, color.b, color.a}, tex.opaque);
}

int RenderContext::DrawSprite(const GameObject& obj, const std::string& sprite, Color color, FillMethod fill,
                              float amount, bool clockwise, float slice, bool preserveAspect,
                              Resources::SpriteMemo* memo) {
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
        TextureRef tex = resources.SpriteTexture(sdl, sprite, tw, th, memo);
        if (!tex) return 0;
        tw = tex.w;
        th = tex.h;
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
                Blit(p, tex, &src, lxs[j], lys[i + 1], lxs[j + 1] - lxs[j], lys[i] - lys[i + 1], color);
            }
        return 0;
    }
    TextureRef tex = resources.SpriteTexture(sdl, sprite, pw, ph, memo);
    if (!tex) return 0;
    const int tw = tex.w, th = tex.h;
    amount = std::clamp(amount, 0.0f, 1.0f);
    // A radial fill is drawn in whole steps of the outline (below); the others are not counted.
    const int fillSteps = fill == FillMethod::Radial360 ? 2 * (pw + ph) : 0;
    if (fill == FillMethod::None || amount >= 1.0f) {
        Blit(p, tex, nullptr, lx, ly, lw, lh, color);
    } else if (fill == FillMethod::Horizontal) {
        SDL_Rect src{0, 0, static_cast<int>(tw * amount), th};
        if (src.w > 0) Blit(p, tex, &src, lx, ly, lw * amount, lh, color);
    } else if (fill == FillMethod::Vertical) {
        int hpx = static_cast<int>(th * amount);
        SDL_Rect src{0, th - hpx, tw, hpx};
        if (hpx > 0) Blit(p, tex, &src, lx, ly, lw, lh * amount, color);
    } else {
        // A step of the fill that moves no pixel would draw the frame before again: the amount
        // goes in steps of one pixel round the rectangle's outline.
        const auto outline = static_cast<float>(fillSteps);
        amount = std::round(amount * outline) / outline;
        if (amount >= 1.0f) Blit(p, tex, nullptr, lx, ly, lw, lh, color);
    }
    if (fill == FillMethod::Radial360 && amount > 0.0f && amount < 1.0f) {
        // Radial: a fan of triangles from the centre, starting at the top. No triangle spans a
        // corner, so each one's outer edge lies on the rectangle's side.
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
        // Rays at the corners, and along the side being filled at every sixteenth of a turn: a
        // step of the fill moves only the last, narrow triangle and leaves the others exactly as
        // they were drawn. (Whole sides stay one triangle each: two triangles from the centre to
        // a side's middle and its corner would make a rectangle, which SDL's software renderer
        // draws as one copy.)
        const float end = amount * 2 * PI;
        std::vector<float> stops{0.0f};
        for (int k = 0; k < 4; ++k)
            if (float corner = PI * (0.25f + 0.5f * k); corner < end) stops.push_back(corner);
        constexpr int RAYS = 32;
        for (int k = 1; k < RAYS; ++k)
            if (float ray = 2 * PI * static_cast<float>(k) / RAYS; ray > stops.back() + 1e-4f && ray < end)
                stops.push_back(ray);
        stops.push_back(end);
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            verts.push_back(vert(0.5f, 0.5f));
            verts.push_back(edge(stops[i]));
            verts.push_back(edge(stops[i + 1]));
        }
        list.AddGeometry(tex.texture, tex.serial, verts, col);
    }
    return fillSteps;
}

void RenderContext::DrawRect(const GameObject& obj, Color color, float cornerRadius) {
    Placement p = Place(obj);
    Size sz = obj.RectSize();
    float lx = -obj.pivot.x * sz.w, ly = -obj.pivot.y * sz.h;
    // A plain rectangle is a white texture tinted; rotation and scale come for free.
    (void)cornerRadius;
    Blit(p, resources.WhiteTexture(sdl), nullptr, lx, ly, sz.w, sz.h, color);
}

void RenderContext::DrawTextTexture(const GameObject& obj, const TextureRef& tex, float ax, float ay, Color color,
                                    float fitScale) {
    if (!tex) return;
    const int texW = tex.w, texH = tex.h;
    Placement p = Place(obj);
    Size sz = obj.RectSize();
    // The texture was rasterised at the display's pixel size: convert back to canvas units.
    float w = texW / scale * fitScale, h = texH / scale * fitScale;
    float lx = -obj.pivot.x * sz.w + (sz.w - w) * ax;
    float ly = -obj.pivot.y * sz.h + (sz.h - h) * ay;
    Blit(p, tex, nullptr, lx, ly, w, h, color);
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
    list.SetClip(&px);
}

void RenderContext::PopClip() {
    if (!clips.empty()) clips.pop_back();
    list.SetClip(clips.empty() ? nullptr : &clips.back());
}

}  // namespace engine
