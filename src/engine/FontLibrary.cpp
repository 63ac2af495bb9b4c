/*
 * Turns a pixel size and a weight into an open SDL_ttf font. Get lets Discover settle the two
 * paths, then looks in the font cache; on a miss it starts SDL_ttf, loads the file through
 * FileBytes and opens the font over those bytes in memory. Sizes that use the same path share one
 * buffer, so the buffers must outlive the fonts.
 */
#include "engine/FontLibrary.h"

#include <SDL_ttf.h>
#if DADE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <filesystem>

#include "engine/AssetFile.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* FAMILY = "DejaVu Sans";
#if DADE_FONTCONFIG
constexpr const char* FALLBACK_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* FALLBACK_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
#else
// A build without fontconfig (the browser) carries the two files among its assets.
constexpr const char* FALLBACK_REGULAR = DADE_FONT_DIR "/DejaVuSans.ttf";
constexpr const char* FALLBACK_BOLD = DADE_FONT_DIR "/DejaVuSans-Bold.ttf";
#endif

bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    LogOnce(std::string("Text disabled, SDL_ttf failed: ") + TTF_GetError());
    return false;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

#if DADE_FONTCONFIG
// The file fontconfig picks for our family at this weight; empty when it would substitute
// another family or a weight we did not ask for (then the fixed path is tried).
std::string MatchFont(bool bold) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FAMILY));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int weight = 0;
        // FcFontMatch returns the nearest font it has, not necessarily the one asked for, so
        // family and weight are checked on the result. Demibold is the dividing line: a medium
        // face still passes as regular, a demibold one as bold.
        bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                          FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(FAMILY)) == 0;
        bool rightWeight = FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                           (bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD);
        // The string belongs to the match, so it is copied into path before the pattern is
        // destroyed.
        if (sameFamily && rightWeight && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return IsFile(path) ? path : std::string();
}
#else
std::string MatchFont(bool) { return {}; }
#endif
}  // namespace

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : regular(std::move(regularPath)), bold(std::move(boldPath)) {
    // Both paths are set by now, so Discover returns at once and no search replaces them.
    if (!IsFile(*bold) && IsFile(*regular)) {
        bold = regular;
        boldIsSynthetic = true;
    }
}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll() {
    // Failed opens are stored as null and have nothing to close. The file bytes stay, so reopening
    // a size needs no second read.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    fonts.clear();
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary shared;
    return shared;
}

void FontLibrary::Discover() {
    if (regular) return;
    std::string reg = MatchFont(false);
    if (reg.empty() && IsFile(FALLBACK_REGULAR)) reg = FALLBACK_REGULAR;
    std::string bld = MatchFont(true);
    if (bld.empty() && IsFile(FALLBACK_BOLD)) bld = FALLBACK_BOLD;
    if (bld.empty() && !reg.empty()) {
        bld = reg;
        boldIsSynthetic = true;
    }
    // With only a bold file, regular text uses it too, and boldIsSynthetic stays false because
    // that file needs no emboldening.
    if (reg.empty() && !bld.empty()) reg = bld;
    if (reg.empty()) Log(std::string("missing font ") + FAMILY + " (fonts-dejavu-core): text will not be drawn");
    // Set even when empty: a set optional marks the search as done, so it runs and logs only once.
    regular = reg;
    bold = bld;
}

const std::string& FontLibrary::RegularPath() {
    Discover();
    return *regular;
}

const std::string& FontLibrary::BoldPath() {
    Discover();
    return *bold;
}

const std::vector<char>& FontLibrary::FileBytes(const std::string& path) {
    auto it = files.find(path);
    if (it != files.end()) return it->second;
    std::vector<char> bytes;
    if (const std::optional<std::string> text = AssetFile::Read(path)) bytes.assign(text->begin(), text->end());
    // A failed read is stored as an empty buffer and not tried again. Map nodes do not move, so
    // the returned reference survives later insertions.
    return files.emplace(path, std::move(bytes)).first->second;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool wantBold) {
    Discover();
    // Clamped before the key is made, so sizes 0 and 1 share one entry, as do 1024 and 5000.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_tuple(pixelSize, wantBold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;

    TTF_Font* font = nullptr;
    const std::string& path = wantBold ? *bold : *regular;
    if (!path.empty() && EnsureTtf()) {
        const std::vector<char>& bytes = FileBytes(path);
        // SDL reads from this memory without copying it, and the font goes on reading from it
        // while open. The 1 passed to TTF_OpenFontRW makes SDL_ttf close the stream, so it is not
        // freed here.
        SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (!font) LogOnce("missing font " + path + ": " + (bytes.empty() ? "cannot be read" : TTF_GetError()));
        else if (wantBold && boldIsSynthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failure is remembered too, so a missing file is not retried every frame.
    fonts[key] = font;
    return font;
}

}  // namespace engine
