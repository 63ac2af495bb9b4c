// The shortcuts that keep a quiet frame cheap must never change what is drawn: the boxes round a
// radial fill's moving wedge still hold every pixel it touches, a remembered texture is never
// used after the cache let it go, and a picture turned once and kept looks as the renderer's own
// turn of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/FramePainter.h"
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

// Doors' lights, turned a little, tinted and half see-through, put down where the renderer
// drops fractions of pixels (off the left edge too; two of one size and angle share a copy);
// then a chip flies over them, so only a piece of the screen is painted, from the kept copies.
// Each frame must equal the renderer's own drawing.
TEST(FrameCost, AKeptTurnedCopyLooksAsTheRenderersOwnTurn) {
    constexpr int W = 160, H = 120;
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(r, nullptr);
    // A picture whose every pixel differs, in colour and in alpha.
    SDL_Texture* light = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    std::vector<uint32_t> px(40 * 30);
    for (int i = 0; i < 40 * 30; ++i)
        px[i] = (static_cast<uint32_t>(60 + i % 190) << 24) | (static_cast<uint32_t>(i * 7 % 256) << 16) |
                (static_cast<uint32_t>(i * 13 % 256) << 8) | static_cast<uint32_t>(255 - i % 200);
    SDL_UpdateTexture(light, nullptr, px.data(), 40 * 4);
    SDL_SetTextureBlendMode(light, SDL_BLENDMODE_BLEND);
    SDL_Texture* chip = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    std::vector<uint32_t> red(64, 0xC0FF2020u);
    SDL_UpdateTexture(chip, nullptr, red.data(), 8 * 4);
    SDL_SetTextureBlendMode(chip, SDL_BLENDMODE_BLEND);
    const SDL_Color bg{40, 90, 60, 255}, tint{255, 210, 180, 220}, plain{255, 255, 255, 255};
    struct Piece {
        SDL_FRect dst;
        double angle;
        uint8_t flip;
    };
    const Piece pieces[] = {{{20.6f, 15.3f, 56.5f, 41.2f}, 7.25, SDL_FLIP_NONE},
                            {{-9.7f, 60.4f, 40.0f, 30.0f}, -9.0, SDL_FLIP_HORIZONTAL},
                            {{95.2f, 50.8f, 48.0f, 36.0f}, 180.0, SDL_FLIP_VERTICAL},
                            {{100.3f, 5.9f, 56.5f, 41.2f}, 7.25, SDL_FLIP_NONE}};  // the first's picture
    auto frame = [&](DrawList& list, float chipX) {
        list.Reset(W, H);
        for (const Piece& p : pieces) {
            list.SetOwner(&p);
            list.AddCopy(light, 1, nullptr, p.dst, p.angle, p.flip, tint);
        }
        list.SetOwner(&chip);
        list.AddCopy(chip, 2, nullptr, SDL_FRect{chipX, 30, 8, 8}, 0, SDL_FLIP_NONE, plain);
    };
    auto direct = [&](float chipX) {
        std::vector<uint32_t> out(W * H);
        SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(r);
        SDL_SetTextureColorMod(light, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(light, tint.a);
        for (const Piece& p : pieces)
            SDL_RenderCopyExF(r, light, nullptr, &p.dst, p.angle, nullptr, static_cast<SDL_RendererFlip>(p.flip));
        const SDL_FRect c{chipX, 30, 8, 8};
        SDL_RenderCopyF(r, chip, nullptr, &c);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), W * 4);
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(target);
        return out;
    };
    FramePainter painter;
    SurfacePtr shown(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    DrawList list;
    for (float chipX : {10.0f, 30.0f, 52.0f}) {
        SCOPED_TRACE(chipX);
        frame(list, chipX);
        const FramePainter::Result painted = painter.Paint(r, list, FramePainter::Mode::Changes, bg);
        EXPECT_TRUE(painted.drawn);
        ASSERT_TRUE(painter.ReadPixels(r, shown.get()));
        const std::vector<uint32_t> want = direct(chipX);
        const auto* got = static_cast<const uint32_t*>(shown->pixels);
        int differ = 0;
        for (int i = 0; i < W * H; ++i) differ += got[i] != want[i];
        EXPECT_EQ(differ, 0);
        if (chipX > 10) {
            EXPECT_FALSE(painted.whole) << "the chip's piece of the screen only";
        }
    }
    SDL_DestroyTexture(light);
    SDL_DestroyTexture(chip);
    SDL_DestroyRenderer(r);
}

// A payout: two bunches of chips fly home from opposite corners, more pieces than are painted
// apart. They are joined bunch by bunch, not into the box round the whole screen, and the
// picture is the one painted whole.
TEST(FrameCost, ManyMovingPiecesArePaintedAsTheirBunches) {
    constexpr int W = 640, H = 400;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> screen(
        SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(r, nullptr);
    SDL_Texture* chip = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 6, 6);
    std::vector<uint32_t> red(36, 0xE0FF3020u);
    SDL_UpdateTexture(chip, nullptr, red.data(), 6 * 4);
    SDL_SetTextureBlendMode(chip, SDL_BLENDMODE_BLEND);
    // Far enough apart that no two are joined for the few pixels between them.
    int owners[18];
    auto frame = [&](DrawList& list, float moved) {
        list.Reset(W, H);
        for (int i = 0; i < 18; ++i) {
            const bool left = i < 9;
            const float x = (left ? 4.0f : 480.0f) + static_cast<float>(i % 3) * 70 + moved;
            const float y = (left ? 4.0f : 240.0f) + static_cast<float>(i % 9 / 3) * 70 + moved;
            list.SetOwner(&owners[i]);
            list.AddCopy(chip, 1, nullptr, SDL_FRect{x, y, 6, 6}, 0, SDL_FLIP_NONE, {255, 255, 255, 255});
        }
    };
    const SDL_Color bg{30, 70, 50, 255};
    FramePainter regions, whole;
    DrawList list;
    frame(list, 0);
    regions.Paint(r, list, FramePainter::Mode::Changes, bg);
    frame(list, 3);
    const FramePainter::Result painted = regions.Paint(r, list, FramePainter::Mode::Changes, bg);
    EXPECT_FALSE(painted.whole);
    EXPECT_LE(painted.regions.size(), 12u);
    EXPECT_LT(painted.pixels, W * H / 10) << "the two bunches, not the screen between them";
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> a(
        SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> b(
        SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_TRUE(regions.ReadPixels(r, a.get()));
    frame(list, 3);
    whole.Paint(r, list, FramePainter::Mode::Everything, bg);
    ASSERT_TRUE(whole.ReadPixels(r, b.get()));
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * H), 0);
    SDL_DestroyTexture(chip);
    SDL_DestroyRenderer(r);
}

}  // namespace
