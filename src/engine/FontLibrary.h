#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's one typeface (DejaVu Sans, which covers every Vietnamese letter), regular and
// bold, opened once per pixel size from the file's bytes, read once: a glyph then comes from
// memory, not through the file system (in the browser each read of a file is a call out).
// Without the font files text simply draws nothing: one "missing font" line is logged and no
// caller crashes.
class FontLibrary {
public:
    // Finds the files through fontconfig, else at Debian's usual place (a build without
    // fontconfig: in its bundled font folder).
    FontLibrary() = default;
    // Uses exactly these files (tests, or a font shipped beside the game).
    FontLibrary(std::string regularPath, std::string boldPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library the text renderer uses unless told otherwise. It lives until exit and
    // closes its fonts then, so nothing may call TTF_Quit before.
    static FontLibrary& Shared();

    // None when no font file could be opened. `pixelSize` is the em size in pixels.
    TTF_Font* Get(int pixelSize, bool bold);
    // The files in use (empty when missing); finds them on first call.
    const std::string& RegularPath();
    const std::string& BoldPath();
    // How many sizes are open (for the benchmarks).
    size_t OpenCount() const { return fonts.size(); }
    // Closes every font and so frees its glyph cache; they open again when next asked for.
    void CloseAll();

private:
    void Discover();
    // The whole file, read on first use; empty when it cannot be read.
    const std::vector<char>& FileBytes(const std::string& path);

    std::optional<std::string> regular, bold;  // unset until discovered
    bool boldIsSynthetic = false;              // no bold file: the regular one, emboldened
    std::map<std::tuple<int, bool>, TTF_Font*> fonts;
    std::map<std::string, std::vector<char>> files;  // kept while any font read from it is open
};

}  // namespace engine
