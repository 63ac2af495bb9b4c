#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Filtering and the rasterisers' rounding may reach a pixel past the exact outline.
constexpr int MARGIN = 2;

SDL_Rect Around(float x0, float y0, float x1, float y1) {
    int l = static_cast<int>(std::floor(x0)) - MARGIN, t = static_cast<int>(std::floor(y0)) - MARGIN;
    int r = static_cast<int>(std::ceil(x1)) + MARGIN, b = static_cast<int>(std::ceil(y1)) + MARGIN;
    return {l, t, r - l, b - t};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

void DrawList::Reset(int pixelW, int pixelH) {
    width = pixelW;
    height = pixelH;
    commands.clear();
    vertices.clear();
    owner = nullptr;
    part = 0;
    clipped = false;
}

void DrawList::SetOwner(const void* o) {
    owner = o;
    part = 0;
}

void DrawList::SetClip(const SDL_Rect* c) {
    clipped = c != nullptr;
    if (c) clip = *c;
}

void DrawList::Push(DrawCommand c, SDL_Rect b) {
    SDL_Rect screen{0, 0, width, height}, out{};
    if (!SDL_IntersectRect(&b, &screen, &out)) return;  // nothing of it shows
    if (clipped) {
        SDL_Rect inClip{};
        if (!SDL_IntersectRect(&out, &clip, &inClip)) return;
        out = inClip;
        c.clipped = true;
        c.clip = clip;
    }
    c.bounds = out;
    c.owner = owner;
    c.part = part++;
    commands.push_back(c);
}

void DrawList::AddCopy(SDL_Texture* tex, uint64_t serial, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                       uint8_t flip, SDL_Color mod) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = tex;
    c.serial = serial;
    c.wholeSource = src == nullptr;
    if (src) c.src = *src;
    c.dst = dst;
    c.angle = angle;
    c.flip = flip;
    c.mod = mod;
    float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
    if (angle != 0) {
        // Turned about its centre: the box of the turned corners.
        double rad = angle * 3.14159265358979 / 180.0;
        float ca = static_cast<float>(std::fabs(std::cos(rad))), sa = static_cast<float>(std::fabs(std::sin(rad)));
        float ex = hw * ca + hh * sa, ey = hw * sa + hh * ca;
        hw = ex;
        hh = ey;
    }
    Push(c, Around(cx - hw, cy - hh, cx + hw, cy + hh));
}

void DrawList::AddGeometry(SDL_Texture* tex, uint64_t serial, const std::vector<SDL_Vertex>& verts, SDL_Color mod) {
    if (verts.empty()) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.texture = tex;
    c.serial = serial;
    c.mod = mod;
    c.firstVertex = static_cast<uint32_t>(vertices.size());
    c.vertexCount = static_cast<uint32_t>(verts.size());
    float x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : verts) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    size_t before = commands.size();
    Push(c, Around(x0, y0, x1, y1));
    if (commands.size() > before) vertices.insert(vertices.end(), verts.begin(), verts.end());
}

bool DrawList::SameDrawing(const DrawCommand& a, const DrawList& other, const DrawCommand& b) const {
    if (a.kind != b.kind || a.serial != b.serial || a.clipped != b.clipped) return false;
    if (a.clipped && !SameRect(a.clip, b.clip)) return false;
    if (a.mod.r != b.mod.r || a.mod.g != b.mod.g || a.mod.b != b.mod.b || a.mod.a != b.mod.a) return false;
    if (a.kind == DrawCommand::Kind::Geometry)
        return a.vertexCount == b.vertexCount &&
               std::memcmp(Vertices(a), other.Vertices(b), sizeof(SDL_Vertex) * a.vertexCount) == 0;
    if (a.wholeSource != b.wholeSource || (!a.wholeSource && !SameRect(a.src, b.src))) return false;
    return a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h && a.angle == b.angle &&
           a.flip == b.flip;
}

}  // namespace engine
