#pragma once
#include <string>

#include "engine/FontLibrary.h"
#include "engine/MediaTypes.h"

struct SDL_Surface;

namespace engine {

struct TextStyle {
    int size = 26;  // em size in pixels
    bool bold = false;
    int wrapWidth = 0;     // 0 = no wrap, else px
    int align = 0;         // 0 left 1 centre 2 right, for wrapped lines
    bool outline = false;  // a thin dark outline for readability on felt
};

// Turns UTF-8 text into a WHITE straight-alpha ARGB8888 surface; the caller tints it with
// colour modulation, so one rendering serves every text colour. Lines break at '\n', and at
// wrapWidth when set.
class TextRasterizer {
public:
    // None for empty text or when the font is missing. The caller frees the surface.
    static SDL_Surface* Render(const TextStyle& style, const std::string& utf8,
                               FontLibrary& fonts = FontLibrary::Shared());
    // The size Render would give (0 x 0 for none).
    static Size Measure(const TextStyle& style, const std::string& utf8, FontLibrary& fonts = FontLibrary::Shared());

    // Multiply every pixel's colour by a colour running top to bottom / left to right, for the
    // gradient text effect. Alpha is left alone.
    static void ApplyVerticalGradient(SDL_Surface* surface, Color top, Color bottom);
    static void ApplyHorizontalGradient(SDL_Surface* surface, Color left, Color right);

    // Pixels the outline adds on every side at this size.
    static int OutlineWidth(int size);
};

}  // namespace engine
