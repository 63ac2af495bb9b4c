#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/BakedArt.h"
#include "engine/ImageLoader.h"
#include "engine/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, HALF_BLUE = 0x800000FF;

// One page of 12 x 8: "dot" baked at 8 x 8 (red) and 4 x 4 (green), "line" at 4 x 2 (half
// transparent blue), the three apart by the packer's gap.
const char* const INDEX = R"({
  "format": 1,
  "pages": ["page0.png"],
  "pictures": {
    "dot": {"size": [40, 40], "bitmaps": {"8x8": {"page": 0, "rect": [0, 0, 8, 8]},
                                          "4x4": {"page": 0, "rect": [8, 0, 4, 4]}}},
    "line": {"size": [20, 10], "bitmaps": {"4x2": {"page": 0, "rect": [8, 6, 4, 2]}}},
    "anglo.svgz#heart_2": {"size": [200, 300], "bitmaps": {"4x4": {"page": 0, "rect": [8, 0, 4, 4]}}}
  }
})";

class BakedArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::path(::testing::TempDir()) / ("dade_baked_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Surface page(SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(page.get(), nullptr, 0);
        SDL_Rect dot{0, 0, 8, 8}, small{8, 0, 4, 4}, line{8, 6, 4, 2};
        SDL_FillRect(page.get(), &dot, RED);
        SDL_FillRect(page.get(), &small, GREEN);
        SDL_FillRect(page.get(), &line, HALF_BLUE);
        ASSERT_TRUE(ImageLoader::SavePng(page.get(), (dir / "page0.png").string()));
        WriteIndex(INDEX);
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteIndex(const std::string& text) { std::ofstream(dir / "art.json", std::ios::binary) << text; }

    fs::path dir;
};

// The smallest bitmap at least as large as the draw, else the largest: scaled down, never up
// while a larger one is there.
TEST_F(BakedArtTest, ADrawGetsTheSmallestBitmapThatCoversIt) {
    struct Case {
        int w, h;
        const char* key;
    } cases[] = {{1, 1, "4x4"}, {4, 4, "4x4"}, {5, 4, "8x8"}, {4, 7, "8x8"}, {8, 8, "8x8"}, {30, 9, "8x8"}};
    BakedArt art(dir.string());
    for (const Case& c : cases) {
        auto pick = art.Choose("dot", c.w, c.h);
        ASSERT_TRUE(pick) << c.w << "x" << c.h;
        EXPECT_EQ(std::to_string(pick->w) + "x" + std::to_string(pick->h), c.key) << c.w << "x" << c.h;
    }
}

TEST_F(BakedArtTest, TheCutHoldsThePagePixelsAlphaIncluded) {
    BakedArt art(dir.string());
    for (auto [name, w, h, colour] : {std::tuple{"dot", 8, 8, RED}, {"dot", 3, 3, GREEN}, {"line", 4, 2, HALF_BLUE}}) {
        auto pick = art.Choose(name, w, h);
        ASSERT_TRUE(pick);
        Surface cut(art.Draw(name, *pick));
        ASSERT_TRUE(cut) << name;
        EXPECT_EQ(cut->w, pick->w);
        EXPECT_EQ(cut->h, pick->h);
        EXPECT_EQ(PixelAt(cut.get(), 0, 0), colour) << name << " " << pick->w << "x" << pick->h;
        EXPECT_EQ(PixelAt(cut.get(), cut->w - 1, cut->h - 1), colour) << name << " " << pick->w << "x" << pick->h;
    }
}

// The game asks by its own names: "Card8" registered as an element of the installed theme, a
// chip value as another name of an art file.
TEST_F(BakedArtTest, RegisteredNamesFindTheirBakedPictures) {
    BakedArt art(dir.string());
    art.RegisterSvgElement("Card8", "/usr/share/aisleriot/cards/anglo.svgz", "heart_2");
    art.RegisterAlias("10", "dot");
    ASSERT_TRUE(art.OwnSize("Card8"));
    EXPECT_FLOAT_EQ(art.OwnSize("Card8")->h, 300);
    ASSERT_TRUE(art.OwnSize("10"));
    EXPECT_FLOAT_EQ(art.OwnSize("10")->w, 40);
    EXPECT_EQ(art.SheetProblem("/somewhere/else/anglo.svgz", "back"), "");
    EXPECT_NE(art.SheetProblem("/usr/share/aisleriot/cards/other.svgz", "back"), "");
    EXPECT_FALSE(art.OwnSize("nothing"));
    EXPECT_FALSE(art.Choose("nothing", 4, 4));
}

// Whatever is wrong with the folder, every picture is empty, the game goes on, and one line
// says what.
TEST_F(BakedArtTest, AMissingOrDamagedIndexLeavesEveryPictureEmptyWithOneLine) {
    struct Case {
        const char* name;
        const char* text;  // none: no art.json at all
    } cases[] = {{"missing", nullptr},
                 {"not json", "{ \"format\": 1, \"pages\": ["},
                 {"another format", R"({"format": 2, "pages": [], "pictures": {}})"},
                 {"a page outside the folder", R"({"format": 1, "pages": ["../page0.png"], "pictures": {}})"},
                 {"no picture table", R"({"format": 1, "pages": ["page0.png"], "pictures": [1, 2]})"},
                 {"an array", "[1, 2, 3]"}};
    for (const Case& c : cases) {
        fs::remove(dir / "art.json");
        if (c.text) WriteIndex(c.text);
        ::testing::internal::CaptureStderr();
        BakedArt art(dir.string());
        EXPECT_FALSE(art.OwnSize("dot")) << c.name;
        EXPECT_FALSE(art.Choose("line", 4, 2)) << c.name;
        EXPECT_NE(art.SheetProblem("anglo.svgz", "back"), "") << c.name;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
        EXPECT_NE(said.find("art.json"), std::string::npos) << c.name << ": " << said;
    }
}

// A damaged entry costs its own picture; the others still draw.
TEST_F(BakedArtTest, ADamagedEntryIsLeftOutAndTheRestServes) {
    WriteIndex(R"({"format": 1, "pages": ["page0.png"], "pictures": {
        "dot": {"size": [40, 40], "bitmaps": {"8x8": {"page": 0, "rect": [0, 0, 8, 8]}}},
        "off the list": {"size": [4, 4], "bitmaps": {"4x4": {"page": 3, "rect": [8, 0, 4, 4]}}},
        "wrong key": {"size": [4, 4], "bitmaps": {"5x5": {"page": 0, "rect": [8, 0, 4, 4]}}},
        "no size": {"bitmaps": {"4x4": {"page": 0, "rect": [8, 0, 4, 4]}}}}})");
    BakedArt art(dir.string());
    EXPECT_TRUE(art.OwnSize("dot"));
    for (const char* bad : {"off the list", "wrong key", "no size"}) EXPECT_FALSE(art.OwnSize(bad)) << bad;
    auto pick = art.Choose("dot", 8, 8);
    ASSERT_TRUE(pick);
    Surface cut(art.Draw("dot", *pick));
    EXPECT_TRUE(cut);
}

// A page that is gone or smaller than art.json says: the pictures on it are empty, with one
// line for the page, and asking again does not read it again.
TEST_F(BakedArtTest, AMissingOrShortPageGivesEmptyPictures) {
    {
        fs::remove(dir / "page0.png");
        BakedArt art(dir.string());
        ASSERT_TRUE(art.OwnSize("dot"));
        auto pick = art.Choose("dot", 8, 8);
        ASSERT_TRUE(pick);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(art.Draw("dot", *pick), nullptr);
        EXPECT_EQ(art.Draw("line", *art.Choose("line", 4, 2)), nullptr);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    {
        Surface small(SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(ImageLoader::SavePng(small.get(), (dir / "page0.png").string()));
        BakedArt art(dir.string());
        auto pick = art.Choose("dot", 8, 8);
        ASSERT_TRUE(pick);
        EXPECT_EQ(art.Draw("dot", *pick), nullptr);
    }
}

// Resources hand the scenes a texture of the chosen bitmap, through the same calls as the SVG
// art's.
TEST_F(BakedArtTest, ResourcesDrawFromTheBakedFolderTheyAreGiven) {
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(r, nullptr);
    {
        Resources res(dir.string(), dir.string());
        res.RegisterAlias("10", "dot");
        EXPECT_TRUE(res.HasSprite("10"));
        EXPECT_FLOAT_EQ(res.SpriteSize("line").w, 20);
        TextureRef tex = res.SpriteTexture(r, "10", 6, 6);
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex.w, 8);
        EXPECT_EQ(tex.h, 8);
        EXPECT_FALSE(res.SpriteTexture(r, "nothing", 6, 6));
        Surface icon(res.SpriteSurface("dot", 2, 2));
        ASSERT_TRUE(icon);
        EXPECT_EQ(PixelAt(icon.get(), 1, 1), GREEN);
    }
    SDL_DestroyRenderer(r);
}

}  // namespace
