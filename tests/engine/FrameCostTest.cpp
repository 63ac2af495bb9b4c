// The shortcuts that keep a quiet frame cheap must never change what is drawn: the boxes round a
// radial fill's moving wedge still hold every pixel it touches, and a remembered texture is
// never used after the cache let it go.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

SDL_Vertex V(float x, float y) { return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {0, 0}}; }

bool Inside(const SDL_Vertex* t, float x, float y) {
    auto side = [&](const SDL_Vertex& a, const SDL_Vertex& b) {
        return (b.position.x - a.position.x) * (y - a.position.y) - (b.position.y - a.position.y) * (x - a.position.x);
    };
    const float d0 = side(t[0], t[1]), d1 = side(t[1], t[2]), d2 = side(t[2], t[0]);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

// A fan from the centre whose last triangle ends at `end` on the top side.
DrawList Fan(SDL_Vertex end) {
    DrawList list;
    list.Reset(400, 400);
    list.SetOwner(&list);
    auto* tex = reinterpret_cast<SDL_Texture*>(0x1);  // only compared, never drawn
    const std::vector<SDL_Vertex> verts{V(200, 200), V(200, 100), V(300, 100), V(200, 200), V(300, 100),
                                        V(300, 300), V(200, 200), V(300, 300), V(100, 300), V(200, 200),
                                        V(100, 300), V(100, 100), V(200, 200), V(100, 100), end};
    list.AddGeometry(tex, 7, verts, {255, 255, 255, 255});
    return list;
}

TEST(FrameCost, TheBoxesOfAMovingWedgeHoldEveryPixelItTouchesAndLittleElse) {
    // The last triangle, a wedge from the centre to the top-left, takes a step of two pixels.
    const SDL_Vertex before[3] = {V(200, 200), V(100, 100), V(112, 100)};
    const SDL_Vertex after[3] = {V(200, 200), V(100, 100), V(114, 100)};
    DrawList a = Fan(after[2]), b = Fan(before[2]);
    std::vector<SDL_Rect> rects;
    ASSERT_TRUE(a.ChangedTriangles(a.Commands()[0], b, b.Commands()[0], rects));
    ASSERT_FALSE(rects.empty());
    auto held = [&](int x, int y) {
        const SDL_Point p{x, y};
        for (const SDL_Rect& r : rects)
            if (SDL_PointInRect(&p, &r)) return true;
        return false;
    };
    long covered = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) covered += held(x, y);
    // The box round both wedges is about 100 x 100.
    EXPECT_LT(covered, 100 * 100 * 4 / 10);
    for (int y = 90; y < 210; ++y)
        for (int x = 90; x < 210; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            if (!Inside(before, cx, cy) && !Inside(after, cx, cy)) continue;
            ASSERT_TRUE(held(x, y)) << "pixel " << x << "," << y << " of the wedge is outside every box";
        }
}

TEST(FrameCost, ARememberedPictureIsLookedUpAgainOnceTheCacheLetItGo) {
    const fs::path dir = fs::temp_directory_path() / "dade_frame_cost_art";
    fs::create_directories(dir / "art");
    std::ofstream(dir / "art" / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                              R"(<rect width="8" height="8" fill="#00ff00"/></svg>)";
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target(
        SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(r, nullptr);
    {
        Resources res(dir.string());
        Resources::SpriteMemo memo;
        const TextureRef first = res.SpriteTexture(r, "dot", 8, 8, &memo);
        ASSERT_TRUE(first);
        EXPECT_EQ(res.SpriteTexture(r, "dot", 8, 8, &memo).serial, first.serial);
        // Another size, then the cache emptied: each time a texture that exists now.
        const TextureRef larger = res.SpriteTexture(r, "dot", 12, 12, &memo);
        EXPECT_NE(larger.serial, first.serial);
        res.DropTextures();
        const TextureRef again = res.SpriteTexture(r, "dot", 12, 12, &memo);
        ASSERT_TRUE(again);
        EXPECT_NE(again.serial, larger.serial);
        EXPECT_EQ(res.SpriteTexture(r, "dot", 12, 12).serial, again.serial);
        EXPECT_EQ(res.Use().sprites, 1u);
    }
    SDL_DestroyRenderer(r);
    fs::remove_all(dir);
}

}  // namespace
