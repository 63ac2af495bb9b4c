#include "engine/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {

namespace {
// Past this share of the screen the whole frame is cheaper than its pieces.
constexpr int64_t WHOLE_FRAME_PERCENT = 60;
// At most this many separate pieces are painted; more are joined.
constexpr size_t MAX_REGIONS = 12;

// Two pieces are painted as one when the box round both wastes little: each piece redraws
// everything under it, so a few extra pixels cost less than another pass.
constexpr int64_t JOIN_WASTE_PX = 512;

int64_t Area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u{};
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// An opaque picture put down upright and whole in alpha is copied: blending it would give the
// same pixels at several times the cost (the felt under everything, in every region).
bool CopiedOpaque(const DrawCommand& c) {
    return c.opaque && c.mod.a == 255 && c.kind == DrawCommand::Kind::Copy && c.angle == 0 && c.flip == SDL_FLIP_NONE;
}

// Every pixel of the region gets one of the copy's own: what was under it need not be cleared.
// Only whole pixels inside the copy count, whichever way the renderer rounds: the software one
// truncates its position and size, a GPU covers the pixels whose centres fall inside.
bool CoversRegion(const DrawCommand& c, const SDL_Rect& region) {
    if (!CopiedOpaque(c)) return false;
    if (c.clipped && (c.clip.x > region.x || c.clip.y > region.y || c.clip.x + c.clip.w < region.x + region.w ||
                      c.clip.y + c.clip.h < region.y + region.h))
        return false;
    auto inner = [](float start, float size, int& from, int& to) {
        from = static_cast<int>(std::ceil(start));
        to = std::min(static_cast<int>(std::floor(start + size)), static_cast<int>(start) + static_cast<int>(size));
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    inner(c.dst.x, c.dst.w, x0, x1);
    inner(c.dst.y, c.dst.h, y0, y1);
    return x0 <= region.x && y0 <= region.y && x1 >= region.x + region.w && y1 >= region.y + region.h;
}

// Drawn in this paint: inside one of its regions, or anywhere when the frame is drawn whole.
bool DrawnIn(const DrawCommand& c, const std::vector<SDL_Rect>* regions) {
    if (!regions) return true;
    for (const SDL_Rect& rc : *regions)
        if (SDL_HasIntersection(&rc, &c.bounds)) return true;
    return false;
}

// Every kept copy still drawn is marked with this paint's number; the others are let go.
template <class Copies>
void LetGoUnused(Copies& copies, uint64_t paint) {
    for (auto it = copies.begin(); it != copies.end();) {
        if (it->second.usedIn == paint) {
            ++it;
        } else {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = copies.erase(it);
        }
    }
}

struct OwnerPart {
    const void* owner;
    uint32_t part;
    bool operator==(const OwnerPart& o) const { return owner == o.owner && part == o.part; }
};
struct OwnerPartHash {
    size_t operator()(const OwnerPart& k) const {
        return std::hash<const void*>()(k.owner) ^ (static_cast<size_t>(k.part) * 0x9E3779B97F4A7C15ull);
    }
};
}  // namespace

bool FramePainter::ScaledKey::operator<(const ScaledKey& o) const {
    return std::tie(serial, sx, sy, sw, sh, w, h) < std::tie(o.serial, o.sx, o.sy, o.sw, o.sh, o.w, o.h);
}

bool FramePainter::TurnedKey::operator<(const TurnedKey& o) const {
    return std::tie(serial, sx, sy, sw, sh, w, h, angle, flip) <
           std::tie(o.serial, o.sx, o.sy, o.sw, o.sh, o.w, o.h, o.angle, o.flip);
}

FramePainter::~FramePainter() { DropTextures(); }

void FramePainter::DropTextures() {
    for (auto& [key, copy] : scaled) SDL_DestroyTexture(copy.texture);
    scaled.clear();
    for (auto& [key, copy] : turned)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    turned.clear();
    if (target) SDL_DestroyTexture(target);
    target = nullptr;
    targetW = targetH = 0;
    valid = false;
}

void FramePainter::DrawOnOutput(bool value) {
    if (value == onOutput) return;
    onOutput = value;
    DropTextures();
}

bool FramePainter::EnsureTarget(SDL_Renderer* r, int w, int h) {
    if (r != owner) {
        DropTextures();
        owner = r;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The renderer's own format first (the window's pixels, for the software renderer), so
        // showing the kept frame is a straight copy, not a conversion of every pixel.
        targetFormat =
            info.num_texture_formats > 0 ? info.texture_formats[0] : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    }
    if (onOutput) {
        if (targetW != w || targetH != h) valid = false;
        targetW = w;
        targetH = h;
        return true;
    }
    if (target && targetW == w && targetH == h) return true;
    if (target) SDL_DestroyTexture(target);
    target = SDL_CreateTexture(r, targetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    targetW = w;
    targetH = h;
    valid = false;
    if (!target) LogOnce(std::string("No texture to keep the frame in, drawing every frame whole: ") + SDL_GetError());
    return target != nullptr;
}

std::vector<SDL_Rect> FramePainter::Damage(const DrawList& next) const {
    const auto& before = last.Commands();
    const auto& after = next.Commands();
    std::vector<bool> kept(before.size(), false);
    std::vector<SDL_Rect> rects;
    // A piece drawn as before, and in the same order relative to the other unchanged pieces,
    // leaves its pixels as they were (a fan of triangles of which only some moved: all but
    // theirs); everything else marks where it was and where it is.
    // Mostly the same pieces come in the same order: they are paired by place until the
    // first that is not the same piece, and only the rest are looked up by owner.
    size_t same = 0;
    while (same < before.size() && same < after.size() && before[same].owner == after[same].owner &&
           before[same].part == after[same].part)
        ++same;
    for (size_t i = 0; i < same; ++i) {
        if (next.SameDrawing(after[i], last, before[i]) || next.ChangedTriangles(after[i], last, before[i], rects))
            kept[i] = true;
        else rects.push_back(after[i].bounds);
    }
    std::unordered_map<OwnerPart, size_t, OwnerPartHash> index;
    if (same < after.size()) {
        index.reserve(before.size() - same);
        for (size_t i = same; i < before.size(); ++i) index.emplace(OwnerPart{before[i].owner, before[i].part}, i);
    }
    long previous = static_cast<long>(same) - 1;
    for (size_t j = same; j < after.size(); ++j) {
        const DrawCommand& c = after[j];
        auto it = index.find(OwnerPart{c.owner, c.part});
        if (it != index.end() && static_cast<long>(it->second) > previous &&
            (next.SameDrawing(c, last, before[it->second]) ||
             next.ChangedTriangles(c, last, before[it->second], rects))) {
            kept[it->second] = true;
            previous = static_cast<long>(it->second);
        } else {
            rects.push_back(c.bounds);
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) rects.push_back(before[i].bounds);
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (SDL_Rect u = Union(rects[i], rects[j]);
                    Area(u) <= Area(rects[i]) + Area(rects[j]) + JOIN_WASTE_PX) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
    }
    // Too many pieces: the two that waste the least joined are joined, until few enough are left
    // (the chips of a payout flying home in bunches are painted as their bunches, not as the one
    // box round the whole table).
    while (rects.size() > MAX_REGIONS) {
        size_t bestI = 0, bestJ = 1;
        int64_t bestWaste = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (const int64_t waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                    waste < bestWaste) {
                    bestWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<long>(bestJ));
    }
    SDL_Rect screen{0, 0, next.Width(), next.Height()};
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& rc : rects) {
        SDL_Rect in{};
        if (SDL_IntersectRect(&rc, &screen, &in)) out.push_back(in);
    }
    return out;
}

bool FramePainter::NeedsScaledCopy(const DrawCommand& c) const {
    if (!software || c.kind != DrawCommand::Kind::Copy || c.angle != 0 || c.flip != SDL_FLIP_NONE) return false;
    int sw = c.src.w, sh = c.src.h;
    if (c.wholeSource) SDL_QueryTexture(c.texture, nullptr, nullptr, &sw, &sh);
    return sw != static_cast<int>(c.dst.w) || sh != static_cast<int>(c.dst.h);
}

FramePainter::ScaledKey FramePainter::KeyOf(const DrawCommand& c) {
    SDL_Rect s = c.wholeSource ? SDL_Rect{-1, -1, -1, -1} : c.src;
    return {c.serial, s.x, s.y, s.w, s.h, static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
}

void FramePainter::PrepareScaled(SDL_Renderer* r, const DrawList& list, const std::vector<SDL_Rect>* regions) {
    for (const DrawCommand& c : list.Commands()) {
        if (!NeedsScaledCopy(c)) continue;
        ScaledKey key = KeyOf(c);
        if (auto it = scaled.find(key); it != scaled.end()) {
            it->second.usedIn = paints;
            continue;
        }
        if (!DrawnIn(c, regions) || key.w <= 0 || key.h <= 0) continue;
        SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
        if (!tex) continue;
        SDL_SetRenderTarget(r, tex);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_RenderCopy(r, c.texture, c.wholeSource ? nullptr : &c.src, nullptr);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        scaled[key] = {tex, paints};
    }
    LetGoUnused(scaled, paints);
}

bool FramePainter::NeedsTurnedCopy(const DrawCommand& c) const {
    return software && c.kind == DrawCommand::Kind::Copy && (c.angle != 0 || c.flip != SDL_FLIP_NONE);
}

FramePainter::TurnedKey FramePainter::TurnedKeyOf(const DrawCommand& c) {
    SDL_Rect s = c.wholeSource ? SDL_Rect{-1, -1, -1, -1} : c.src;
    return {c.serial, s.x, s.y, s.w, s.h, c.dst.w, c.dst.h, c.angle, c.flip};
}

void FramePainter::PrepareTurned(SDL_Renderer* r, const DrawList& list, const std::vector<SDL_Rect>* regions) {
    for (const DrawCommand& c : list.Commands()) {
        if (!NeedsTurnedCopy(c)) continue;
        const TurnedKey key = TurnedKeyOf(c);
        auto it = turned.find(key);
        if (it == turned.end()) {
            // Seen once: the renderer turns it itself. A picture turned anew every frame (the
            // bowl shaken) would only cost a copy more; one drawn so again is kept.
            turned[key] = {nullptr, {}, paints};
            continue;
        }
        it->second.usedIn = paints;
        if (it->second.texture || !DrawnIn(c, regions)) continue;
        // The renderer puts the turned picture where the whole pixels of the copy's corner and
        // size say (it drops their fractions); the box round it, with room to spare, is the
        // copy's picture, and the copy turned at the box's corner is turned into it.
        const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
        if (w <= 0 || h <= 0) continue;
        const double rad = c.angle * 3.14159265358979323846 / 180.0;
        const double cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
        const int halfW = static_cast<int>(std::ceil((w * cs + h * sn) / 2)) + 3;
        const int halfH = static_cast<int>(std::ceil((w * sn + h * cs) / 2)) + 3;
        const SDL_Rect box{halfW - w / 2, halfH - h / 2, 2 * halfW, 2 * halfH};
        SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
        if (!tex) continue;
        SDL_SetRenderTarget(r, tex);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        const SDL_FRect moved{static_cast<float>(box.x), static_cast<float>(box.y), c.dst.w, c.dst.h};
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_RenderCopyExF(r, c.texture, c.wholeSource ? nullptr : &c.src, &moved, c.angle, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        it->second = {tex, box, paints};
    }
    LetGoUnused(turned, paints);
}

void FramePainter::Draw(SDL_Renderer* r, const DrawList& list, const DrawCommand& c, const SDL_Rect* region) {
    SDL_Rect both{};
    const SDL_Rect* clip = c.clipped ? &c.clip : nullptr;
    if (region && clip) {
        if (!SDL_IntersectRect(region, clip, &both)) return;
        clip = &both;
    } else if (region) {
        clip = region;
    }
    SDL_RenderSetClipRect(r, clip);
    SDL_Texture* tex = c.texture;
    const SDL_Rect* src = c.wholeSource ? nullptr : &c.src;
    if (NeedsScaledCopy(c)) {
        auto it = scaled.find(KeyOf(c));
        if (it != scaled.end()) {
            tex = it->second.texture;
            src = nullptr;
        }
    }
    SDL_Rect upright{};
    bool turnedOnce = false;
    if (NeedsTurnedCopy(c)) {
        if (auto it = turned.find(TurnedKeyOf(c)); it != turned.end() && it->second.texture) {
            const SDL_Rect& box = it->second.box;
            tex = it->second.texture;
            upright = {static_cast<int>(c.dst.x) - box.x, static_cast<int>(c.dst.y) - box.y, box.w, box.h};
            turnedOnce = true;
        }
    }
    SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(tex, c.mod.a);
    SDL_SetTextureBlendMode(tex, CopiedOpaque(c) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (turnedOnce) SDL_RenderCopy(r, tex, nullptr, &upright);
    else if (c.kind == DrawCommand::Kind::Geometry)
        SDL_RenderGeometry(r, tex, list.Vertices(c), static_cast<int>(c.vertexCount), nullptr, 0);
    else SDL_RenderCopyExF(r, tex, src, &c.dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
}

FramePainter::Result FramePainter::Paint(SDL_Renderer* r, DrawList& next, Mode mode, SDL_Color bg) {
    Result res;
    if (!r) return res;
    const int64_t area = static_cast<int64_t>(next.Width()) * next.Height();
    const bool kept = EnsureTarget(r, next.Width(), next.Height());
    bool whole = mode == Mode::Everything || !valid || !kept || bg.r != background.r || bg.g != background.g ||
                 bg.b != background.b;
    std::vector<SDL_Rect> regions;
    if (!whole) {
        regions = Damage(next);
        if (regions.empty()) {
            std::swap(last, next);
            return res;
        }
        for (const SDL_Rect& rc : regions) res.pixels += static_cast<int64_t>(rc.w) * rc.h;
        whole = res.pixels * 100 >= area * WHOLE_FRAME_PERCENT;
    }
    if (software) {
        ++paints;
        PrepareScaled(r, next, whole ? nullptr : &regions);
        PrepareTurned(r, next, whole ? nullptr : &regions);
    }
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    if (whole) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderClear(r);
        for (const DrawCommand& c : next.Commands()) Draw(r, next, c, nullptr);
        res.pixels = area;
    } else {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        const auto& commands = next.Commands();
        for (const SDL_Rect& region : regions) {
            auto first = std::find_if(commands.begin(), commands.end(),
                                      [&](const DrawCommand& c) { return SDL_HasIntersection(&c.bounds, &region); });
            if (first == commands.end() || !CoversRegion(*first, region)) {
                SDL_RenderSetClipRect(r, &region);
                SDL_RenderFillRect(r, &region);
            }
            for (auto it = first; it != commands.end(); ++it)
                if (SDL_HasIntersection(&it->bounds, &region)) Draw(r, next, *it, &region);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    valid = kept;
    background = bg;
    res.drawn = true;
    res.whole = whole;
    if (!whole) res.regions = std::move(regions);
    std::swap(last, next);
    return res;
}

void FramePainter::Show(SDL_Renderer* r) {
    if (!r || !target || r != owner || onOutput) return;
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, target, nullptr, nullptr);
}

bool FramePainter::ReadPixels(SDL_Renderer* r, SDL_Surface* into) {
    if (!r || !target || r != owner || !into || into->w != targetW || into->h != targetH) return false;
    SDL_SetRenderTarget(r, target);
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
    SDL_SetRenderTarget(r, nullptr);
    return ok;
}

}  // namespace engine
