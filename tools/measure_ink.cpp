// Measures the card theme's frames once and writes them beside our card assets, so the game
// never draws a court card just to find where its ink is:
//   measure_ink [theme file] [out file]
// (defaults: the installed theme, and assets/cards/<theme file name>.ink of the source tree).
#include <cstdio>
#include <memory>
#include <string>

#include "cards/CardTheme.h"
#include "engine/InkCache.h"
#include "engine/SvgDocument.h"
#include "rules/CardId.h"

int main(int argc, char** argv) {
    const std::string theme = argc > 1 ? argv[1] : CardTheme::THEME_FILE;
    const std::string out = argc > 2 ? argv[2] : engine::InkCache::PathFor(DADE_SOURCE_ASSETS, theme);
    std::unique_ptr<engine::SvgDocument> doc = engine::SvgDocument::Load(theme);
    if (!doc) return 1;
    engine::InkCache::Frames frames;
    auto measure = [&](const std::string& id) {
        engine::Rect r = doc->ElementBounds(id);
        if (r.w > 0 && r.h > 0) frames[id] = r;
        else std::fprintf(stderr, "measure_ink: no element '%s' in %s\n", id.c_str(), theme.c_str());
    };
    measure("back");
    for (int id = CardId::FIRST; id <= CardId::LAST; ++id) measure(CardTheme::ElementId(id));
    if (!engine::InkCache::Write(out, theme, frames)) return 1;
    std::printf("%zu frames of %s written to %s\n", frames.size(), theme.c_str(), out.c_str());
    return 0;
}
