#include "bake/ArtPlan.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "bake/LayoutDraws.h"
#include "cards/CardTheme.h"
#include "engine/ArtIndex.h"
#include "engine/ImageLoader.h"
#include "engine/SvgDocument.h"
#include "rules/CardId.h"

namespace {

namespace fs = std::filesystem;
using Bitmap = ArtPlan::Bitmap;

// Pictures that a slot swaps for one another (the seven avatars, the six dice faces, the chip
// values, a lit and an unlit plate) are drawn where any of them is: our art gives such a
// family one own size and one first word in its file names.
std::string Family(const std::string& name, engine::Size size) {
    const size_t end = name.find_first_of("_0123456789");
    return name.substr(0, end) + "@" + std::to_string(std::lround(size.w)) + "x" + std::to_string(std::lround(size.h));
}

Bitmap Fit(float w, float h) {
    Bitmap b{std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
    const int side = std::max(b.w, b.h);
    if (side <= ArtPlan::MAX_SIDE) return b;
    const float k = static_cast<float>(ArtPlan::MAX_SIDE) / static_cast<float>(side);
    return {std::max(1, static_cast<int>(std::lround(b.w * k))), std::max(1, static_cast<int>(std::lround(b.h * k)))};
}

// The bitmaps one draw asks for, at every scale. The engine asks nine-sliced pictures at their
// own size times the screen's scale, cut down to whole pixels; any other at the size drawn.
void Wanted(const LayoutDraws::Draw& d, engine::Size own, const std::vector<float>& scales, std::vector<Bitmap>& out) {
    for (float s : scales) {
        float w = d.size.w, h = d.size.h;
        if (d.sliced) {
            w = std::floor(own.w * s) / s;
            h = std::floor(own.h * s) / s;
        } else if (d.preserveAspect) {
            const float k = std::min(d.size.w / own.w, d.size.h / own.h);
            w = own.w * k;
            h = own.h * k;
        }
        // A large picture's bytes grow with the square of the scale: past this it is drawn
        // from its own-size bitmap, scaled up.
        if (s > 1 && std::max(w, h) * s > ArtPlan::MAX_SCALED_SIDE) continue;
        out.push_back(Fit(w * s, h * s));
    }
}

}  // namespace

std::vector<Bitmap> ArtPlan::Merge(std::vector<Bitmap> all) {
    std::sort(all.begin(), all.end(), [](const Bitmap& a, const Bitmap& b) {
        const long long aa = static_cast<long long>(a.w) * a.h, ab = static_cast<long long>(b.w) * b.h;
        if (aa != ab) return aa > ab;
        return a.w != b.w ? a.w > b.w : a.h > b.h;
    });
    std::vector<Bitmap> kept;
    for (const Bitmap& b : all) {
        const bool served = std::any_of(kept.begin(), kept.end(), [&](const Bitmap& k) {
            return k.w >= b.w && k.h >= b.h && k.w <= b.w * ArtPlan::MERGE && k.h <= b.h * ArtPlan::MERGE;
        });
        if (!served) kept.push_back(b);
    }
    return kept;
}

ArtPlan ArtPlan::Make(const Options& o) {
    ArtPlan plan;
    const std::string artDir = o.assetDir + "/art";
    LayoutDraws layouts = LayoutDraws::Read(o.assetDir + "/layouts", o.canvasWidths);
    // The folders too: a file added to one of them is a new input.
    plan.inputs = {artDir, o.assetDir + "/layouts"};
    for (const std::string& f : layouts.Files()) plan.inputs.push_back(f);
    const auto& draws = layouts.BySprite();

    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(artDir, ec))
        if (e.path().extension() == ".svg" || e.path().extension() == ".png") files.push_back(e.path());
    if (ec) std::cerr << "bake_art: no art in " << artDir << ": " << ec.message() << "\n";
    std::sort(files.begin(), files.end());

    // Which draws each picture takes: its own, or its family's.
    std::map<std::string, std::vector<std::string>> families;  // family → sprite names drawn
    for (const fs::path& path : files) {
        Picture p;
        p.key = path.stem().string();
        p.file = path.string();
        plan.inputs.push_back(p.file);
        if (path.extension() == ".png") {
            SDL_Surface* s = engine::ImageLoader::LoadPng(p.file);
            if (!s) continue;
            p.png = true;
            p.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            p.bitmaps.push_back({s->w, s->h});
            SDL_FreeSurface(s);
        } else {
            std::unique_ptr<engine::SvgDocument> doc = engine::SvgDocument::Load(p.file);
            if (!doc) continue;
            p.size = doc->NaturalSize();
            p.box = {0, 0, p.size.w, p.size.h};
            families[Family(p.key, p.size)].push_back(p.key);
        }
        plan.pictures.push_back(std::move(p));
    }

    if (!o.cardTheme.empty()) {
        // A missing input would stop the next build instead of baking again.
        const bool there = fs::exists(o.cardTheme, ec);
        if (there) plan.inputs.push_back(o.cardTheme);
        std::unique_ptr<engine::SvgDocument> sheet = there ? engine::SvgDocument::Load(o.cardTheme) : nullptr;
        if (!sheet) std::cerr << "bake_art: no card theme at " << o.cardTheme << "; the cards are left out\n";
        std::vector<std::string> elements{"back"};
        for (int id = CardId::FIRST; id <= CardId::LAST; ++id) elements.push_back(CardTheme::ElementId(id));
        // The layouts draw the back by its game name; a face is turned up in the same place.
        std::vector<std::string>& cardNames = families["card sheet"];
        cardNames.push_back(CardTheme::BACK);
        for (int id = CardId::FIRST; id <= CardId::LAST; ++id) cardNames.push_back(CardTheme::SpriteName(id));
        for (const std::string& element : sheet ? elements : std::vector<std::string>{}) {
            if (!sheet->HasElement(element)) {
                std::cerr << "bake_art: the card theme has no '" << element << "'\n";
                continue;
            }
            Picture p;
            p.key = engine::ArtIndex::ElementKey(o.cardTheme, element);
            p.file = o.cardTheme;
            p.element = element;
            p.box = sheet->ElementBounds(element);
            p.size = {p.box.w, p.box.h};
            plan.pictures.push_back(std::move(p));
        }
    }

    for (Picture& p : plan.pictures) {
        if (p.png) continue;
        const std::string family = p.element.empty() ? Family(p.key, p.size) : "card sheet";
        std::vector<Bitmap> wanted;
        for (const std::string& name : families[family])
            if (auto it = draws.find(name); it != draws.end())
                for (const LayoutDraws::Draw& d : it->second) Wanted(d, p.size, o.scales, wanted);
        // A picture no layout names is shown by the code at a size of its choosing: its own.
        if (wanted.empty()) Wanted({p.size, false, false}, p.size, o.scales, wanted);
        p.bitmaps = Merge(std::move(wanted));
    }
    std::sort(plan.pictures.begin(), plan.pictures.end(),
              [](const Picture& a, const Picture& b) { return a.key < b.key; });
    return plan;
}
