/*
 * Records a frame's drawing calls as commands, each with the box of pixels it may touch, and
 * compares commands from two lists. Reset comes first because Push drops whatever lies outside the
 * screen size it sets; SetOwner and SetClip then hold for the commands added after them. AddCopy
 * and AddGeometry work out a box and leave it to Push to cut it down and store the command. The
 * comparisons read both lists and change neither.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {
// Filtering and the rasterisers' rounding may reach a pixel past the exact outline.
constexpr int MARGIN = 2;

// Rounds outwards before adding the margin, so fractions never lose a pixel: 10.3 to 20.6 across
// gives a left edge of 8 and a right edge of 23, a width of 15.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    int l = static_cast<int>(std::floor(x0)) - MARGIN, t = static_cast<int>(std::floor(y0)) - MARGIN;
    int r = static_cast<int>(std::ceil(x1)) + MARGIN, b = static_cast<int>(std::ceil(y1)) + MARGIN;
    return {l, t, r - l, b - t};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof(SDL_Vertex)) == 0; }

// Six corners on two columns and two rows: the pair may be an upright rectangle.
bool MayBeRectangle(const SDL_Vertex* v) {
    // Collects the distinct coordinates, compared exactly; a third column or row rules the
    // rectangle out. It leans towards yes: six corners on a single line pass too.
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    int nx = 1, ny = 1;
    for (int i = 1; i < 6; ++i) {
        float x = v[i].position.x, y = v[i].position.y;
        if (x != xs[0] && (nx == 1 || x != xs[1])) {
            if (nx == 2) return false;
            xs[nx++] = x;
        }
        if (y != ys[0] && (ny == 1 || y != ys[1])) {
            if (ny == 2) return false;
            ys[ny++] = y;
        }
    }
    return true;
}

bool AnyRectanglePair(const SDL_Vertex* v, uint32_t count) {
    // Steps by one triangle, not by two, so every neighbouring pair is tested: triangles 0 and 1,
    // then 1 and 2, and so on.
    for (uint32_t i = 0; i + 6 <= count; i += 3)
        if (MayBeRectangle(v + i)) return true;
    return false;
}

// A thin triangle covers little of its box: the last, narrow wedge of a radial fill, from the
// centre out to the edge, on a slant. Such a triangle is cut into bands across its longer side
// and each band boxed on its own, so the repainted pixels stay close to the wedge.
constexpr float BAND_PX = 12.0f;
constexpr int MAX_BANDS = 8;
constexpr float BANDED_BOX_PX = 1024.0f;

void AddTriangleBoxes(const SDL_Vertex* t, const SDL_Rect& bounds, std::vector<SDL_Rect>& into) {
    const SDL_FPoint p[3] = {t[0].position, t[1].position, t[2].position};
    const float x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
    const float y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
    const float w = x1 - x0, h = y1 - y0;
    const float area = 0.5f * std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y));
    auto add = [&](SDL_Rect box) {
        SDL_Rect in{};
        if (SDL_IntersectRect(&box, &bounds, &in)) into.push_back(in);
    };
    // One box is enough when it is small or when the triangle fills at least a quarter of it. A
    // triangle of area 1000 in a 100 by 100 box fills a tenth, so it is cut into bands.
    if (w * h <= BANDED_BOX_PX || area * 4 >= w * h) {
        add(Around(x0, y0, x1, y1));
        return;
    }
    // Along: the longer side, cut into bands; across: the triangle's extent inside each band.
    const bool alongY = h >= w;
    auto along = [&](const SDL_FPoint& q) { return alongY ? q.y : q.x; };
    auto across = [&](const SDL_FPoint& q) { return alongY ? q.x : q.y; };
    const float lo = alongY ? y0 : x0, hi = alongY ? y1 : x1;
    // A length of 50 gives 4 bands, and 100 gives 8; longer triangles get wider bands instead of
    // more boxes.
    const int bands = std::clamp(static_cast<int>((hi - lo) / BAND_PX), 1, MAX_BANDS);
    for (int i = 0; i < bands; ++i) {
        const float a = lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(bands);
        // The last band ends at exactly hi, since a rounded sum could fall short and miss the
        // farthest corner.
        const float b = i + 1 == bands ? hi : lo + (hi - lo) * static_cast<float>(i + 1) / static_cast<float>(bands);
        float c0 = std::numeric_limits<float>::max(), c1 = std::numeric_limits<float>::lowest();
        auto take = [&](float c) {
            c0 = std::min(c0, c);
            c1 = std::max(c1, c);
        };
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint& u = p[k];
            const SDL_FPoint& v = p[(k + 1) % 3];
            if (along(u) >= a && along(u) <= b) take(across(u));
            // An edge that crosses a band's border adds its crossing point. With ends 3 before and
            // 9 past the line, du / (du - dv) is -3 / -12, a quarter of the way along. Corners
            // lying on the line were already taken above.
            for (float line : {a, b}) {
                const float du = along(u) - line, dv = along(v) - line;
                if (du * dv < 0) take(across(u) + (across(v) - across(u)) * du / (du - dv));
            }
        }
        // Nothing of the triangle was found in this band, so c0 and c1 still hold their starting
        // extremes and must not reach Around.
        if (c0 > c1) continue;
        add(alongY ? Around(c0, a, c1, b) : Around(a, c0, b, c1));
    }
}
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

// Piece numbers restart here even for the same owner, so setting one owner twice in a frame gives
// two commands the same owner and part.
void DrawList::SetOwner(const void* o) {
    owner = o;
    part = 0;
}

void DrawList::SetClip(const SDL_Rect* c) {
    clipped = c != nullptr;
    if (c) clip = *c;
}

// Takes the command by value, then fills in its clip, bounds, owner and part. A command with no
// visible pixels returns early and uses up no part number, so the numbers count only recorded
// pieces.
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
                       uint8_t flip, SDL_Color mod, bool opaque) {
    DrawCommand c;
    c.opaque = opaque;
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
        // Half extents of the upright box around the turned rectangle; the absolute sine and
        // cosine make it hold for any angle. A 40 by 20 copy turned 90 degrees has halves 20 and
        // 10, which become 10 and 20.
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
    // Kept as an index, not a pointer, because the shared vertex array may move as it grows.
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
    // The vertices are stored only if Push kept the command. Push leaves the vertex array alone,
    // so firstVertex still points at the place where they land.
    if (commands.size() > before) vertices.insert(vertices.end(), verts.begin(), verts.end());
}

// Compares the serial, not the texture pointer, and leaves out owner, part and bounds, which do
// not alter the pixels. Vertices are compared byte by byte, so 0.0 and -0.0 count as different,
// which costs only a repaint.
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

// Every refusal comes before the first box is added, so a false answer leaves into as it was.
bool DrawList::ChangedTriangles(const DrawCommand& a, const DrawList& other, const DrawCommand& b,
                                std::vector<SDL_Rect>& into) const {
    if (a.kind != DrawCommand::Kind::Geometry || b.kind != DrawCommand::Kind::Geometry || a.serial != b.serial ||
        a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip)))
        return false;
    if (a.mod.r != b.mod.r || a.mod.g != b.mod.g || a.mod.b != b.mod.b || a.mod.a != b.mod.a) return false;
    if (a.vertexCount % 3 != 0 || b.vertexCount % 3 != 0) return false;
    const SDL_Vertex* va = Vertices(a);
    const SDL_Vertex* vb = other.Vertices(b);
    if (AnyRectanglePair(va, a.vertexCount) || AnyRectanglePair(vb, b.vertexCount)) return false;
    // Triangles are matched by their position in the list. If one drawing has 4 triangles and the
    // other 5, the fifth has no partner and only its own box is added.
    for (uint32_t i = 0; i < std::max(a.vertexCount, b.vertexCount); i += 3) {
        const bool inA = i < a.vertexCount, inB = i < b.vertexCount;
        if (inA && inB && SameVertex(va[i], vb[i]) && SameVertex(va[i + 1], vb[i + 1]) &&
            SameVertex(va[i + 2], vb[i + 2]))
            continue;
        // Both the old and the new place are boxed: the old one has to be cleared of the triangle
        // and the new one painted. Each is cut to its own command's bounds, hence to its clip and
        // the screen.
        if (inA) AddTriangleBoxes(va + i, a.bounds, into);
        if (inB) AddTriangleBoxes(vb + i, b.bounds, into);
    }
    return true;
}

}  // namespace engine
