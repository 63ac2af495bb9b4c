#pragma once
#include <cstdint>
#include <string>

#include "bake/ArtPlan.h"

// Draws a plan's bitmaps, packs them onto pages and writes the pages (page0.png, …) and
// art.json into a folder; pages of an earlier bake that are no longer needed are removed.
class ArtBaker {
public:
    struct Report {
        int pictures = 0, bitmaps = 0, pages = 0;
        uint64_t pageBytes = 0;
        bool ok = false;
    };
    static constexpr int PAGE_SIDE = 2048;
    static constexpr int PADDING = 2;
    // No bitmap is halved below this side: small pictures cost few bytes at any size.
    static constexpr int MIN_HALVED = 32;

    static Report Bake(const ArtPlan& plan, const std::string& outDir);
};
