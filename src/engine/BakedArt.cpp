#include "engine/BakedArt.h"

#include <SDL.h>

#include "engine/AssetFile.h"
#include "engine/BrowserImages.h"
#include "engine/ImageLoader.h"
#include "engine/Log.h"

namespace engine {

namespace {
// A page is kept this long after a bitmap was last cut from it (real milliseconds).
constexpr uint64_t PAGE_KEEP_MS = 5000;
}  // namespace

BakedArt::BakedArt(std::string dir) : folder(std::move(dir)) {
    const std::string path = folder + "/" + ArtIndex::FILE_NAME;
    const std::optional<std::string> text = AssetFile::Read(path);
    if (!text) {
        Log("Baked art " + path + " is missing; pictures are left empty (the build bakes it with bake_art)");
        return;
    }
    std::string error;
    index = ArtIndex::Parse(*text, error);
    if (!index) {
        Log("Baked art " + path + " is damaged (" + error + "); pictures are left empty");
        return;
    }
    if (!error.empty()) Log("Baked art " + path + ": " + error + " left out");
    sheets = index->Sheets();
    pages.resize(index->pages.size());
}

BakedArt::~BakedArt() {
    for (LoadedPage& p : pages)
        if (p.surface) SDL_FreeSurface(p.surface);
}

void BakedArt::RegisterSvgElement(const std::string& name, const std::string& filePath, const std::string& elementId) {
    elements[name] = ArtIndex::ElementKey(filePath, elementId);
}

void BakedArt::RegisterAlias(const std::string& name, const std::string& artName) {
    aliases[name] = artName;
    elements.erase(name);
}

const ArtIndex::Picture* BakedArt::Find(const std::string& name) {
    // Without a table of contents every picture is missing, and that was said once already.
    if (!index) return nullptr;
    std::string key = name;
    if (auto e = elements.find(name); e != elements.end()) key = e->second;
    else if (auto a = aliases.find(name); a != aliases.end()) key = a->second;
    auto it = index->pictures.find(key);
    if (it == index->pictures.end()) {
        LogOnce("Missing picture '" + name + "'" + (key == name ? "" : " (" + key + ")") + " in the baked art");
        return nullptr;
    }
    return &it->second;
}

std::optional<Size> BakedArt::OwnSize(const std::string& name) {
    const ArtIndex::Picture* p = Find(name);
    if (!p) return std::nullopt;
    return p->size;
}

std::optional<ArtSource::Pick> BakedArt::Choose(const std::string& name, int w, int h) {
    const ArtIndex::Picture* p = Find(name);
    if (!p) return std::nullopt;
    // Scaling down keeps the picture sharp; scaling up only where nothing larger was baked.
    const ArtIndex::Bitmap* best = nullptr;
    const ArtIndex::Bitmap* largest = nullptr;
    auto area = [](const ArtIndex::Bitmap& b) { return static_cast<long long>(b.w) * b.h; };
    for (const auto& [key, b] : p->bitmaps) {
        if (b.w >= w && b.h >= h && (!best || area(b) < area(*best))) best = &b;
        if (!largest || area(b) > area(*largest)) largest = &b;
    }
    const ArtIndex::Bitmap& chosen = best ? *best : *largest;
    return Pick{chosen.w, chosen.h};
}

std::string BakedArt::PagePath(int page) const { return folder + "/" + index->pages[static_cast<size_t>(page)]; }

SDL_Surface* BakedArt::Page(int page) {
    LoadedPage& p = pages[static_cast<size_t>(page)];
    p.usedAt = SDL_GetTicks64();
    if (!p.surface && !p.unreadable) {
        // The loader says why a page cannot be read; once is enough.
        p.surface = ImageLoader::LoadPng(PagePath(page));
        p.unreadable = p.surface == nullptr;
    }
    return p.surface;
}

SDL_Surface* BakedArt::Draw(const std::string& name, const Pick& pick) {
    const ArtIndex::Picture* picture = Find(name);
    if (!picture) return nullptr;
    const std::string key = ArtIndex::SizeKey(pick.w, pick.h);
    auto it = picture->bitmaps.find(key);
    if (it == picture->bitmaps.end()) return nullptr;
    const ArtIndex::Bitmap& b = it->second;
    // While the browser's decoded copy of its page lasts, a picture is cut from it: the program
    // copies what it draws, never whole pages (four of them would be 64 MB of its memory, which
    // never shrinks again). Later a page is read from its file when a picture needs it, and let
    // go soon after (Trim).
    LoadedPage& loaded = pages[static_cast<size_t>(b.page)];
    if (!loaded.surface && !loaded.unreadable) {
        if (SDL_Surface* piece = BrowserImages::Cut(PagePath(b.page), b.x, b.y, b.w, b.h)) return piece;
    }
    SDL_Surface* page = Page(b.page);
    if (!page) return nullptr;
    if (b.x + b.w > page->w || b.y + b.h > page->h) {
        LogOnce("Baked art: picture '" + name + "' " + key + " lies outside its page " +
                index->pages[static_cast<size_t>(b.page)]);
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, b.w, b.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // A copy of the pixels as they are, alpha included, not blended onto anything.
    SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_Rect src{b.x, b.y, b.w, b.h};
    if (SDL_BlitSurface(page, &src, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

// The bake drew the sheet's pictures already; here it only has to be in the atlas.
std::string BakedArt::SheetProblem(const std::string& filePath, const std::string&) {
    return sheets.count(ArtIndex::SheetName(filePath)) > 0 ? "" : "not in the baked art";
}

void BakedArt::Trim() {
    const uint64_t now = SDL_GetTicks64();
    for (LoadedPage& p : pages) {
        if (p.surface && now - p.usedAt > PAGE_KEEP_MS) {
            SDL_FreeSurface(p.surface);
            p.surface = nullptr;
        }
    }
}

}  // namespace engine
