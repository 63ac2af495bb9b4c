// The lobby, a card table and a betting table drawn from the SVG art and from the atlas baked of
// it (the browser's pictures) look alike: test-out/baked_*.png beside test-out/svg_*.png, and
// the difference measured pixel by pixel. The SVG build alone has both to compare.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "engine/ImageLoader.h"
#include "support/Harness.h"

#if !DADE_BAKED_ART && defined(DADE_TEST_BAKED_ART)
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A pixel differs when a channel is further apart than this (of 255): below it, the baked
// bitmap's rescaling and the SVG's own anti-aliasing look the same. Only a small share of the
// screen, the edges of pictures drawn from a bitmap of another size, may differ.
constexpr int CHANNEL_TOLERANCE = 24;
constexpr double SHARE_ALLOWED = 0.03;

struct Difference {
    double share = 0;  // of pixels differing by more than the tolerance
    double mean = 0;   // the largest channel difference, averaged over every pixel
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long long over = 0;
    double sum = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                                 static_cast<int>((rb[x] >> shift) & 0xFF)));
            sum += worst;
            over += worst > CHANNEL_TOLERANCE;
        }
    }
    const double pixels = static_cast<double>(a->w) * a->h;
    d.share = over / pixels;
    d.mean = sum / pixels;
    return d;
}

struct View {
    const char* name;
    std::string scene;
    double seconds;  // after the scene is up: the cards dealt, the betting open
    bool autoplay;   // the table plays by itself (the cards are dealt without a tap on Ready)
};

struct Shape {
    const char* name;
    int w, h;
};

class BakedArtScreenshots : public ::testing::TestWithParam<std::tuple<View, Shape>> {
protected:
    std::string Shoot(const std::string& bakedDir, const std::string& file) {
        const auto& [view, shape] = GetParam();
        Harness::Config c;
        c.scene = view.scene;
        c.seed = 3;
        c.width = shape.w;
        c.height = shape.h;
        c.bakedArtDir = bakedDir;
        c.autoplay = view.autoplay;
        Harness h(c);
        EXPECT_TRUE(h.AdvanceUntil([&] { return h.SceneName() == view.scene; }, 30)) << view.scene;
        h.Advance(view.seconds);
        return h.Screenshot(file);
    }
};

TEST_P(BakedArtScreenshots, LookLikeTheSvgArt) {
    const auto& [view, shape] = GetParam();
    const std::string what = std::string(view.name) + "_" + shape.name;
    Surface svg(engine::ImageLoader::LoadPng(Shoot("", "svg_" + what)));
    Surface baked(engine::ImageLoader::LoadPng(Shoot(DADE_TEST_BAKED_ART, "baked_" + what)));
    ASSERT_TRUE(svg && baked);
    ASSERT_EQ(svg->w, baked->w);
    ASSERT_EQ(svg->h, baked->h);
    const Difference d = Compare(svg.get(), baked.get());
    std::printf("baked art, %s: %.2f%% of pixels differ by more than %d, mean difference %.2f\n", what.c_str(),
                d.share * 100, CHANNEL_TOLERANCE, d.mean);
    EXPECT_LE(d.share, SHARE_ALLOWED) << what;
}

INSTANTIATE_TEST_SUITE_P(Scenes, BakedArtScreenshots,
                         ::testing::Combine(::testing::Values(View{"lobby", GameConfig::LobbyScene, 1.0, false},
                                                              View{"cards", "NorthCardScene", 16.0, true},
                                                              View{"taixiu", "DiskShakeScene", 6.0, false}),
                                            ::testing::Values(Shape{"wide", 1280, 720}, Shape{"tall", 2340, 1080})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
#endif
