#include "engine/SvgDocument.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "engine/AssetFile.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Beyond this a request is a layout fault, not a picture; refusing it keeps memory sane.
constexpr int MAX_SIDE = 8192;

std::string TakeError(GError* err) {
    std::string text = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    return text;
}

// An ink box reaching further than this share of the logical box beyond it on any side is
// not believed (see ElementBounds); strokes of card outlines stay well inside it.
constexpr float PLAUSIBLE_INK_MARGIN = 0.01f;
// How far beyond the logical box a measurement looks for ink, so thick strokes are kept.
constexpr float MEASURE_MARGIN = 0.05f;
// Resolution of the drawing that measures an element's ink: the error stays below 1/600 of
// the element, a fraction of a pixel at any card size we draw.
constexpr double MEASURE_SIDE = 600.0;

Rect ToRect(const RsvgRectangle& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

Rect Grow(Rect r, float share) {
    float dx = r.w * share, dy = r.h * share;
    return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy};
}

bool Contains(Rect outer, Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// librsvg addresses elements as "#id".
std::string Selector(const std::string& id) { return id.empty() || id[0] == '#' ? id : "#" + id; }

// Cairo keeps premultiplied alpha; SDL's blending expects straight alpha, so every partly
// transparent pixel (anti-aliased edges, shadows) gets its colour divided back out.
SDL_Surface* ToStraightAlpha(cairo_surface_t* image) {
    int w = cairo_image_surface_get_width(image);
    int h = cairo_image_surface_get_height(image);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const unsigned char* srcBase = cairo_image_surface_get_data(image);
    int srcStride = cairo_image_surface_get_stride(image);
    auto* dstBase = static_cast<unsigned char*>(out->pixels);
    for (int y = 0; y < h; ++y) {
        auto* src = reinterpret_cast<const uint32_t*>(srcBase + static_cast<size_t>(y) * srcStride);
        auto* dst = reinterpret_cast<uint32_t*>(dstBase + static_cast<size_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            // Both formats are native-endian 0xAARRGGBB words.
            uint32_t p = src[x];
            uint32_t a = p >> 24;
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            if (a == 255) {
                dst[x] = p;
                continue;
            }
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            uint32_t r = un((p >> 16) & 0xFF), g = un((p >> 8) & 0xFF), b = un(p & 0xFF);
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return out;
}
}  // namespace

SvgDocument::SvgDocument(RsvgHandle* h, std::string p) : handle(h), path(std::move(p)) {
    double w = 0, hgt = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &hgt) && w > 0 && hgt > 0) {
        natural = {static_cast<float>(w), static_cast<float>(hgt)};
        return;
    }
    gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
    RsvgLength lw, lh;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        natural = {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
        return;
    }
    // Neither size nor viewBox: fall back to what the drawing covers.
    RsvgRectangle viewport{0, 0, 100, 100}, ink{}, logical{};
    if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, nullptr))
        natural = {static_cast<float>(ink.x + ink.width), static_cast<float>(ink.y + ink.height)};
}

SvgDocument::~SvgDocument() { g_object_unref(handle); }

std::unique_ptr<SvgDocument> SvgDocument::Load(const std::string& path, std::string* problem) {
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        else Log("SVG " + path + ": " + why);
        return nullptr;
    };
    if (!AssetFile::IsRegular(path)) return fail("is missing or not a regular file");
    GError* err = nullptr;
    // Reading through GFile lets librsvg notice the gzip header of .svgz files itself.
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) return fail("cannot be read (" + TakeError(err) + ")");
    std::unique_ptr<SvgDocument> doc(new SvgDocument(handle, path));
    if (doc->natural.w <= 0 || doc->natural.h <= 0) return fail("has no size");
    return doc;
}

bool SvgDocument::HasElement(const std::string& id) const {
    return !id.empty() && rsvg_handle_has_sub(handle, Selector(id).c_str());
}

Rect SvgDocument::ElementBounds(const std::string& id) const {
    if (!HasElement(id)) return {};
    std::string selector = Selector(id);
    auto cached = boundsCache.find(selector);
    if (cached != boundsCache.end()) return cached->second;

    RsvgRectangle viewport{0, 0, natural.w, natural.h}, ink{}, logical{};
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle, selector.c_str(), &viewport, &ink, &logical, &err)) {
        LogOnce("SVG " + path + ": no bounds for '" + id + "': " + TakeError(err));
        return boundsCache[selector] = Rect{};
    }
    Rect inkBox = ToRect(ink), logicalBox = ToRect(logical);
    // The ink box counts strokes, so it is the right frame; but librsvg lets an empty stroke
    // (a zero-length path, common in hand-drawn court cards) add its group's origin to the box,
    // and some face cards then report a box spanning half the sheet. Such a box is replaced by
    // the pixels the element really paints near its logical box.
    Rect bounds = inkBox;
    if (logicalBox.w > 0 && logicalBox.h > 0 && !Contains(Grow(logicalBox, PLAUSIBLE_INK_MARGIN), inkBox))
        bounds = MeasureInk(selector, Intersect(inkBox, Grow(logicalBox, MEASURE_MARGIN)), logicalBox);
    return boundsCache[selector] = bounds;
}

Rect SvgDocument::MeasureInk(const std::string& selector, Rect within, Rect fallback) const {
    if (within.w <= 0 || within.h <= 0) return fallback;
    double scale = MEASURE_SIDE / std::max(within.w, within.h);
    int w = std::max(1, static_cast<int>(std::ceil(within.w * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(within.h * scale)));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -within.x, -within.y);
    RsvgRectangle viewport{0, 0, natural.w, natural.h};
    bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS &&
                 rsvg_handle_render_layer(handle, cr, selector.c_str(), &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    if (drawn) {
        const unsigned char* data = cairo_image_surface_get_data(image);
        int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    cairo_surface_destroy(image);
    if (x1 < 0) return fallback;
    Rect seen{static_cast<float>(within.x + x0 / scale), static_cast<float>(within.y + y0 / scale),
              static_cast<float>((x1 + 1 - x0) / scale), static_cast<float>((y1 + 1 - y0) / scale)};
    return Intersect(seen, within);
}

SDL_Surface* SvgDocument::Render(int w, int h) const { return RenderBox(nullptr, {0, 0, natural.w, natural.h}, w, h); }

SDL_Surface* SvgDocument::RenderElement(const std::string& id, int w, int h) const {
    return RenderElementBox(id, ElementBounds(id), w, h);
}

SDL_Surface* SvgDocument::RenderElementBox(const std::string& id, Rect box, int w, int h) const {
    if (box.w <= 0 || box.h <= 0) {
        LogOnce("SVG " + path + ": nothing to draw for '" + id + "'");
        return nullptr;
    }
    return RenderBox(Selector(id).c_str(), box, w, h);
}

SDL_Surface* SvgDocument::RenderBox(const char* layer, Rect box, int w, int h) const {
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE || box.w <= 0 || box.h <= 0) {
        LogOnce("SVG " + path + ": refused to render at " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_t* cr = cairo_create(image);
    // The picture fills the rectangle it is drawn in, as an image stretched over its
    // rectangle does; callers that want the aspect kept ask for a matching size.
    cairo_scale(cr, w / static_cast<double>(box.w), h / static_cast<double>(box.h));
    cairo_translate(cr, -box.x, -box.y);

    RsvgRectangle viewport{0, 0, natural.w, natural.h};
    GError* err = nullptr;
    gboolean ok = layer ? rsvg_handle_render_layer(handle, cr, layer, &viewport, &err)
                        : rsvg_handle_render_document(handle, cr, &viewport, &err);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    SDL_Surface* out = nullptr;
    if (ok) out = ToStraightAlpha(image);
    else LogOnce("SVG " + path + ": render failed: " + TakeError(err));
    cairo_surface_destroy(image);
    return out;
}

}  // namespace engine
