#pragma once
#include <string>
#include <vector>

#include "engine/MediaTypes.h"

// What the bake draws: every picture the game can show (assets/art/*.svg and *.png, and the
// card theme's back and faces), each at the pixel sizes the layouts draw it, times each scale
// asked for (1 and 2: the layout's own size and a high-DPI screen's).
class ArtPlan {
public:
    struct Options {
        std::string assetDir;
        std::string cardTheme;  // empty or missing: no card faces
        std::vector<float> scales{1, 2};
        // The window shapes whose widths decide what a stretched picture spans: 16:9 and a
        // phone's 19.5:9, at the 720-high canvas.
        std::vector<float> canvasWidths{1280, 1560};
    };
    struct Bitmap {
        int w = 0, h = 0;
    };
    struct Picture {
        std::string key;              // its name in art.json
        std::string file;             // the SVG (or PNG) it is drawn from
        std::string element;          // the sheet's element; empty: the whole file
        engine::Rect box;             // the element's part of the sheet
        engine::Size size;            // its own size in layout units
        bool png = false;             // a bitmap already, baked as it is
        std::vector<Bitmap> bitmaps;  // the largest first
    };

    // A side no bitmap exceeds: a picture drawn larger is scaled up from its largest bitmap.
    static constexpr int MAX_SIDE = 1600;
    // No bitmap above the layout's size is baked larger than this: the high-DPI bitmaps of the
    // large pictures (backgrounds, the wheel, popup frames) would hold half of all the bytes,
    // and a high-DPI screen scales the layout-size bitmap of such a picture up instead.
    static constexpr int MAX_SCALED_SIDE = 512;
    // A bitmap serves every draw down to half its size, as a mipmap level does: a smaller one
    // within that is not baked. The pages' bytes (which every browser downloads) would
    // otherwise nearly double for pictures the renderer scales down cleanly.
    static constexpr float MERGE = 2.0f;

    // Files that cannot be read are told on standard error and left out.
    static ArtPlan Make(const Options& options);
    // The largest first; a bitmap that a larger one kept serves within MERGE is left out.
    static std::vector<Bitmap> Merge(std::vector<Bitmap> all);

    std::vector<Picture> pictures;    // by key
    std::vector<std::string> inputs;  // every file read, for the build's dependencies
};
