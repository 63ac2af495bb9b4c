#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/MediaTypes.h"

struct SDL_Surface;
typedef struct _RsvgHandle RsvgHandle;

namespace engine {

// One parsed SVG (or gzip-compressed SVGZ) file: our own vector art and the card themes,
// whose faces are elements of a single sheet. Rendering gives straight-alpha ARGB8888
// surfaces, ready for SDL textures that blend.
class SvgDocument {
public:
    // None, with one log line, when the file is missing or not an SVG; with `problem`, the
    // reason goes there instead of the log.
    static std::unique_ptr<SvgDocument> Load(const std::string& path, std::string* problem = nullptr);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    const std::string& Path() const { return path; }
    // The document's own size in pixels (width/height, else the viewBox).
    Size NaturalSize() const { return natural; }
    // `id` is the element id without the leading '#'.
    bool HasElement(const std::string& id) const;
    // What the element visibly covers, in the document's pixels (0 x 0 when missing).
    Rect ElementBounds(const std::string& id) const;

    // The whole document, or one element, stretched over w x h. The caller frees the surface;
    // none on failure.
    SDL_Surface* Render(int w, int h) const;
    SDL_Surface* RenderElement(const std::string& id, int w, int h) const;
    // The element whose bounds the caller measured before (with an earlier parse of the file).
    SDL_Surface* RenderElementBox(const std::string& id, Rect box, int w, int h) const;

private:
    SvgDocument(RsvgHandle* handle, std::string path);
    // Draws the source box `box` of the document (whole or the element `layer`) into w x h.
    SDL_Surface* RenderBox(const char* layer, Rect box, int w, int h) const;
    // The box of the pixels the element paints inside `within`, found by drawing it.
    Rect MeasureInk(const std::string& selector, Rect within, Rect fallback) const;

    RsvgHandle* handle;
    std::string path;
    Size natural;
    mutable std::map<std::string, Rect> boundsCache;
};

}  // namespace engine
