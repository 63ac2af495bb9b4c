/*
 * Turns a picture name into a size and then into a surface. Find resolves the name once, to a
 * registered sheet element or a file in the art folder, and remembers the outcome, failures
 * included; OwnSize, Choose and Draw all go through it. Parsed SVGs sit in a separate cache that
 * Trim empties by age, so a source holds just the path and box, and Document parses the file again
 * when a drawing needs it.
 */
#include "engine/SvgArt.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/ImageLoader.h"
#include "engine/InkCache.h"
#include "engine/Log.h"
#include "engine/SvgDocument.h"

namespace engine {

namespace {
// A parsed file is kept this long after it was last drawn from (real milliseconds).
constexpr uint64_t DOCUMENT_KEEP_MS = 5000;
}  // namespace

SvgArt::SvgArt(std::string dir) : assetDir(std::move(dir)) {}

SvgArt::~SvgArt() {
    // The map owns the PNG surfaces. Draw hands out duplicates, so freeing these leaves the
    // callers' copies intact.
    for (auto& [name, src] : sources)
        if (src.png) SDL_FreeSurface(src.png);
}

std::shared_ptr<SvgDocument> SvgArt::Document(const std::string& path) {
    ParsedFile& d = documents[path];
    d.usedAt = SDL_GetTicks64();
    // A failed load leaves the entry's doc null, so the next call tries the file again.
    if (!d.doc) d.doc = SvgDocument::Load(path);
    return d.doc;
}

void SvgArt::Trim() {
    const uint64_t now = SDL_GetTicks64();
    for (auto it = documents.begin(); it != documents.end();) {
        // This drops the cache's reference alone: a caller still holding the shared_ptr keeps its
        // document. An entry idle for exactly 5000 ms stays, at 5001 it goes.
        if (now - it->second.usedAt > DOCUMENT_KEEP_MS) it = documents.erase(it);
        else ++it;
    }
}

void SvgArt::RegisterSvgElement(const std::string& name, const std::string& filePath, const std::string& elementId) {
    // Measured when first drawn: a scene without cards never parses the card sheet.
    Source src;
    src.svgPath = filePath;
    src.element = elementId;
    // Replacing the whole entry also clears measured and missing, so a name registered again is
    // looked up afresh.
    sources[name] = std::move(src);
}

void SvgArt::RegisterAlias(const std::string& name, const std::string& artName) {
    aliases[name] = artName;
    // Find looks in sources first, so an answer already stored under this name, even a missing
    // one, would hide the new alias.
    sources.erase(name);
}

std::optional<Rect> SvgArt::KeptFrame(const std::string& sheetPath, const std::string& element) {
    auto it = keptFrames.find(sheetPath);
    // A failed read is stored too, so a sheet without a usable ink file costs one attempt, not one
    // per element.
    if (it == keptFrames.end())
        it = keptFrames.emplace(sheetPath, InkCache::Read(InkCache::PathFor(assetDir, sheetPath), sheetPath)).first;
    if (!it->second) return std::nullopt;
    auto frame = it->second->find(element);
    if (frame == it->second->end()) return std::nullopt;
    return frame->second;
}

SvgArt::Source* SvgArt::Find(const std::string& name) {
    auto it = sources.find(name);
    if (it != sources.end()) {
        Source& src = it->second;
        if (!src.missing && !src.measured) {
            // Set before the attempt, so success and failure are both final until the name is
            // registered again.
            src.measured = true;
            if (std::optional<Rect> kept = KeptFrame(src.svgPath, src.element)) {
                // Measured before: the sheet is not even parsed until a card is drawn.
                src.box = *kept;
                src.size = {kept->w, kept->h};
                return &src;
            }
            std::shared_ptr<SvgDocument> doc = Document(src.svgPath);
            if (!doc || !doc->HasElement(src.element)) {
                LogOnce("Picture '" + name + "': element '" + src.element + "' not found in " + src.svgPath);
                src.missing = true;
            } else {
                src.box = doc->ElementBounds(src.element);
                src.size = {src.box.w, src.box.h};
            }
        }
        return src.missing ? nullptr : &src;
    }
    Source src;
    src.measured = true;
    namespace fs = std::filesystem;
    // An alias is followed one step: its target serves as a file name and is not looked up as an
    // alias itself.
    auto alias = aliases.find(name);
    const std::string& file = alias == aliases.end() ? name : alias->second;
    std::string svgPath = assetDir + "/art/" + file + ".svg";
    std::string pngPath = assetDir + "/art/" + file + ".png";
    std::error_code ec;
    bool svg = false;
    // The PNG is tried only when no SVG exists; an SVG that fails to parse makes the picture
    // missing.
    if (!name.empty() && name.find("..") == std::string::npos && fs::exists(svgPath, ec)) {
        if (std::shared_ptr<SvgDocument> doc = Document(svgPath)) {
            svg = true;
            src.svgPath = svgPath;
            src.size = doc->NaturalSize();
        }
    } else if (!name.empty() && name.find("..") == std::string::npos && fs::exists(pngPath, ec)) {
        src.png = ImageLoader::LoadPng(pngPath);
        if (src.png) src.size = {static_cast<float>(src.png->w), static_cast<float>(src.png->h)};
    }
    if (!svg && !src.png) {
        LogOnce("Missing picture '" + name + "'");
        src.missing = true;
    }
    // Stored under the name asked for, so a missing picture is not searched for on disk each time.
    // References into an unordered_map survive rehashing, so the returned pointer holds until this
    // entry is erased.
    auto& stored = sources[name] = std::move(src);
    return stored.missing ? nullptr : &stored;
}

std::optional<Size> SvgArt::OwnSize(const std::string& name) {
    Source* s = Find(name);
    if (!s) return std::nullopt;
    return s->size;
}

std::optional<ArtSource::Pick> SvgArt::Choose(const std::string& name, int pw, int ph) {
    Source* src = Find(name);
    if (!src) return std::nullopt;
    // Sizes are rounded up to steps so a scaling tween does not render a new texture each frame.
    auto bucket = [](int v) { return v <= 64 ? ((v + 7) / 8) * 8 : ((v + 31) / 32) * 32; };
    // A PNG is held at one size, so every request gives the same pick.
    if (src->png) {
        pw = src->png->w;
        ph = src->png->h;
    } else {
        // Steps are 8 up to 64 and 32 above: 50 becomes 56, 65 becomes 96. Zero stays 0, which
        // SvgDocument refuses to render.
        pw = bucket(pw);
        ph = bucket(ph);
    }
    return Pick{pw, ph};
}

SDL_Surface* SvgArt::Draw(const std::string& name, const Pick& pick) {
    Source* src = Find(name);
    if (!src) return nullptr;
    if (src->png) return SDL_DuplicateSurface(src->png);
    std::shared_ptr<SvgDocument> doc = Document(src->svgPath);
    if (!doc) return nullptr;
    return src->element.empty() ? doc->Render(pick.w, pick.h)
                                : doc->RenderElementBox(src->element, src->box, pick.w, pick.h);
}

// Parsed and one element drawn for real: a damaged sheet (random bytes, cut short, empty, no
// size, no such element) would otherwise draw every picture of it as nothing.
std::string SvgArt::SheetProblem(const std::string& filePath, const std::string& elementId) {
    std::string problem;
    ParsedFile& parsed = documents[filePath];
    parsed.usedAt = SDL_GetTicks64();  // the cards are drawn from it soon
    if (!parsed.doc) parsed.doc = SvgDocument::Load(filePath, &problem);
    const std::shared_ptr<SvgDocument> doc = parsed.doc;
    if (!doc) {
        // Without this the failed load would leave an empty entry in the cache.
        documents.erase(filePath);
        return problem;
    }
    if (!doc->HasElement(elementId) || doc->ElementBounds(elementId).w <= 0)
        return "it has no '" + elementId + "' to draw";
    // A tiny drawing is enough, as the only question is whether any pixel gets painted.
    SDL_Surface* drawn = doc->RenderElement(elementId, 16, 16);
    bool ink = false;
    if (drawn && SDL_LockSurface(drawn) == 0) {
        for (int y = 0; y < drawn->h && !ink; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch);
            // The top byte of an ARGB8888 pixel is its alpha; the first one above zero ends both
            // loops.
            for (int x = 0; x < drawn->w && !ink; ++x) ink = (row[x] >> 24) != 0;
        }
        SDL_UnlockSurface(drawn);
    }
    if (drawn) SDL_FreeSurface(drawn);
    // A failed render or lock ends here as well, since ink is still false.
    return ink ? "" : "its '" + elementId + "' draws nothing";
}

}  // namespace engine
