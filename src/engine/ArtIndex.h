#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/MediaTypes.h"

namespace engine {

// The table of contents of a baked atlas, art.json beside its pages: for every picture its own
// size (what layouts ask for preserved aspects and nine-slices) and the bitmaps baked of it,
// each a rectangle on one page, keyed by its size ("96x96"). Pictures of art files go by the
// file's name ("chip_10"), elements of a sheet by the sheet's file name and the element
// ("anglo.svgz#spade_1").
struct ArtIndex {
    static constexpr int FORMAT = 1;
    static constexpr const char* FILE_NAME = "art.json";

    struct Bitmap {
        int page = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Picture {
        Size size;
        std::map<std::string, Bitmap> bitmaps;
    };

    std::vector<std::string> pages;  // file names beside art.json
    std::map<std::string, Picture> pictures;

    static std::string SizeKey(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
    // A sheet goes by its file name, wherever it was installed.
    static std::string SheetName(const std::string& sheetFile);
    static std::string ElementKey(const std::string& sheetFile, const std::string& elementId);
    // The sheets some picture was baked from (file names).
    std::set<std::string> Sheets() const;

    // None, and why in `error`, when the text is no index we wrote (or a page name is no plain
    // file name). A picture whose entry is damaged (a rectangle off the page list, or of another
    // size than its key) is left out and `error` names it, the rest of the index still serves.
    static std::optional<ArtIndex> Parse(const std::string& text, std::string& error);
    // Sorted keys and fixed number forms: the same index is always the same bytes.
    std::string Serialise() const;
};

}  // namespace engine
