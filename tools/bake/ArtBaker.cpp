/*
 * Turns a plan into page images and the index that locates each bitmap on them. Every planned
 * bitmap is drawn, swapped for a half-size one where that loses no detail, and merged again with
 * the others of its picture. The survivors are packed together, copied onto their pages and
 * entered in the index, and the pages are written before the index. Most failures do not stop the
 * work: they clear one flag, which becomes the report's ok at the end.
 */
#include "bake/ArtBaker.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "bake/DetailCheck.h"
#include "bake/PngFile.h"
#include "bake/ShelfPacker.h"
#include "engine/ArtIndex.h"
#include "engine/ImageLoader.h"
#include "engine/SvgDocument.h"

namespace {

namespace fs = std::filesystem;

// A bitmap waiting for its place on a page. The picture is borrowed from the plan, which must
// outlive it; the surface is owned and is freed once copied.
struct Drawn {
    const ArtPlan::Picture* picture;
    SDL_Surface* pixels;
};

// The very calls the engine makes when it draws from SVG, so a baked bitmap has the pixels the
// SVG build would show at that size.
SDL_Surface* Draw(const ArtPlan::Picture& p, const ArtPlan::Bitmap& b,
                  std::map<std::string, std::unique_ptr<engine::SvgDocument>>& docs) {
    // A PNG has only its own size, so the size asked for is not used here.
    if (p.png) return engine::ImageLoader::LoadPng(p.file);
    // Documents are kept by file, so the many elements of one sheet share a single parse. The
    // caller owns the returned surface, and null means the drawing failed.
    auto& doc = docs[p.file];
    if (!doc) doc = engine::SvgDocument::Load(p.file);
    if (!doc) return nullptr;
    return p.element.empty() ? doc->Render(b.w, b.h) : doc->RenderElementBox(p.element, p.box, b.w, b.h);
}

// "page12.png" is page 12; anything else is no page of ours.
std::optional<size_t> PageNumber(const std::string& name) {
    const std::string head = "page", tail = ".png";
    // The <= demands at least one character between head and tail, so "page.png" is turned away.
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    // Six digits at most keep stoul well inside its range, so it cannot throw.
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return static_cast<size_t>(std::stoul(digits));
}

// Pages are numbered from 0, so with a pageCount of 3 the files page0 to page2 stay and page3
// upwards go. Errors are ignored: a page left behind does not fail the bake.
void RemoveStalePages(const std::string& outDir, size_t pageCount) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(outDir, ec)) {
        std::optional<size_t> page = PageNumber(e.path().filename().string());
        if (page && *page >= pageCount) fs::remove(e.path(), ec);
    }
}

}  // namespace

ArtBaker::Report ArtBaker::Bake(const ArtPlan& plan, const std::string& outDir) {
    Report report;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "bake_art: cannot make " << outDir << ": " << ec.message() << "\n";
        // The report's ok is still false here, its default.
        return report;
    }
    std::map<std::string, std::unique_ptr<engine::SvgDocument>> docs;
    std::vector<Drawn> drawn;
    std::vector<ShelfPacker::Size> sizes;
    bool complete = true;
    for (const ArtPlan::Picture& p : plan.pictures) {
        std::vector<SDL_Surface*> got;
        for (const ArtPlan::Bitmap& b : p.bitmaps) {
            SDL_Surface* s = Draw(p, b, docs);
            if (!s) {
                std::cerr << "bake_art: cannot draw " << p.key << " at " << b.w << "x" << b.h << "\n";
                complete = false;
                continue;
            }
            // Pixels a smaller bitmap scaled up would show as well are not worth their bytes.
            if (!p.png && std::min(b.w, b.h) >= 2 * MIN_HALVED) {
                // Rounding up keeps odd sides covered: 101 becomes 51. The guard above means that
                // neither side of a half falls below MIN_HALVED.
                SDL_Surface* half = Draw(p, {(b.w + 1) / 2, (b.h + 1) / 2}, docs);
                // After the swap, half holds the full-size surface, so the next line frees
                // whichever of the two is not kept. If the half could not be drawn, the full size
                // stays.
                if (half && !DetailCheck::LosesDetail(s, half)) std::swap(s, half);
                if (half) SDL_FreeSurface(half);
            }
            got.push_back(s);
        }
        // Halved bitmaps may now be served by others of the picture: the same keep rule as the plan's.
        std::vector<ArtPlan::Bitmap> sizesGot;
        // Sizes come from the surfaces, not the plan, since halving may have changed them. A 300 x
        // 300 bitmap halved to 150 x 150, for example, now serves a 100 x 100 one, which is then
        // dropped.
        for (SDL_Surface* s : got) sizesGot.push_back({s->w, s->h});
        std::vector<ArtPlan::Bitmap> kept = ArtPlan::Merge(sizesGot);
        for (SDL_Surface* s : got) {
            auto it = std::find_if(kept.begin(), kept.end(),
                                   [&](const ArtPlan::Bitmap& k) { return k.w == s->w && k.h == s->h; });
            if (it == kept.end()) {
                SDL_FreeSurface(s);
                continue;
            }
            // Each kept size is claimed once, so a second surface of the same size finds no entry
            // and is freed.
            kept.erase(it);
            drawn.push_back({&p, s});
            // Grows in step with drawn, so that places[i] below belongs to drawn[i].
            sizes.push_back({s->w, s->h});
        }
    }
    ShelfPacker packer(PAGE_SIDE, PADDING);
    const std::vector<ShelfPacker::Place> places = packer.Pack(sizes);

    engine::ArtIndex index;
    std::vector<SDL_Surface*> pages;
    // The page sizes are known only after Pack has run.
    for (const ShelfPacker::Size& size : packer.Pages()) {
        index.pages.push_back("page" + std::to_string(pages.size()) + ".png");
        pages.push_back(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (pages.back()) SDL_FillRect(pages.back(), nullptr, 0);
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        const ShelfPacker::Place& at = places[i];
        // Bitmaps of the same picture share one entry, which the first of them creates.
        engine::ArtIndex::Picture& entry = index.pictures[d.picture->key];
        entry.size = d.picture->size;
        entry.bitmaps[engine::ArtIndex::SizeKey(d.pixels->w, d.pixels->h)] = {at.page, at.x, at.y, d.pixels->w,
                                                                              d.pixels->h};
        SDL_Rect dst{at.x, at.y, d.pixels->w, d.pixels->h};
        // Copies colour and alpha as they are. Blending onto the transparent page would multiply
        // the colours by their alpha and darken soft edges.
        SDL_SetSurfaceBlendMode(d.pixels, SDL_BLENDMODE_NONE);
        SDL_Surface* page = pages[static_cast<size_t>(at.page)];
        if (!page || SDL_BlitSurface(d.pixels, nullptr, page, &dst) != 0) complete = false;
        SDL_FreeSurface(d.pixels);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string path = outDir + "/" + index.pages[i];
        if (!pages[i] || !PngFile::Write(pages[i], path)) complete = false;
        else report.pageBytes += fs::file_size(path, ec);
        SDL_FreeSurface(pages[i]);
    }
    RemoveStalePages(outDir, pages.size());
    std::ofstream json(outDir + "/" + engine::ArtIndex::FILE_NAME, std::ios::binary | std::ios::trunc);
    json << index.Serialise();
    // Closing flushes the buffer, so a write that fails only at the end still shows in the check
    // below.
    json.close();
    if (!json) {
        std::cerr << "bake_art: cannot write " << outDir << "/" << engine::ArtIndex::FILE_NAME << "\n";
        complete = false;
    }
    report.pictures = static_cast<int>(index.pictures.size());
    report.bitmaps = static_cast<int>(drawn.size());
    report.pages = static_cast<int>(pages.size());
    report.ok = complete;
    return report;
}
