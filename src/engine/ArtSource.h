#pragma once
#include <optional>
#include <string>

#include "engine/MediaTypes.h"

struct SDL_Surface;

namespace engine {

// Where the pictures come from: our SVG files drawn at the size asked for (SvgArt), or the
// atlases baked from them at build time for a platform without an SVG renderer (BakedArt).
// Resources asks one of them and keeps the textures; the scenes never know which.
class ArtSource {
public:
    // The bitmap that serves one draw: its pixel size, and a key telling it apart from the
    // picture's other bitmaps (textures are cached under it).
    // The size a picture is drawn from, which also tells its textures apart in the cache.
    struct Pick {
        int w = 0, h = 0;
    };

    virtual ~ArtSource() = default;

    // `name` is the element `elementId` of an SVG (or SVGZ) sheet.
    virtual void RegisterSvgElement(const std::string& name, const std::string& filePath,
                                    const std::string& elementId) = 0;
    // `name` is another name of the picture art/<artName>.
    virtual void RegisterAlias(const std::string& name, const std::string& artName) = 0;
    // The picture's own size in layout units; none when there is no such picture (logged once).
    virtual std::optional<Size> OwnSize(const std::string& name) = 0;
    // The bitmap for a draw at w x h pixels; none when the picture is missing.
    virtual std::optional<Pick> Choose(const std::string& name, int w, int h) = 0;
    // The pixels of a bitmap chosen before, as a straight-alpha ARGB8888 surface the caller
    // frees; none when they cannot be had (logged).
    virtual SDL_Surface* Draw(const std::string& name, const Pick& pick) = 0;
    // Whether the pictures registered from this sheet can be drawn at all, proven on one of its
    // elements; "" when they can, otherwise why not, in a few words.
    virtual std::string SheetProblem(const std::string& filePath, const std::string& elementId) = 0;
    // Lets go of large sources not drawn from for a while.
    virtual void Trim() = 0;
};

}  // namespace engine
