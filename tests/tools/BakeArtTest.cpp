/*
 * Checks three parts of the art bake without drawing a picture: the packing of rectangles onto
 * pages, the merging of bitmap sizes, and the reading of draw sizes from layout files. The first
 * two tests feed values straight in and compare what comes back. The layout test needs real files,
 * so its fixture makes a folder, the test writes small JSON layouts there and reads the folder
 * once, and the folder is removed afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bake/ArtPlan.h"
#include "bake/LayoutDraws.h"
#include "bake/ShelfPacker.h"

namespace fs = std::filesystem;

namespace {

// Rectangles of many shapes, as the bake has them: every one on a page, inside it, none closer
// to another or to the edge than the gap, and the same places every time.
TEST(ShelfPackerTest, PlacesApartInsideThePagesTheSameEveryTime) {
    std::vector<ShelfPacker::Size> items;
    // Widths run from 8 to 307 and heights from 8 to 207, together several pages' worth of area,
    // so the page count below must exceed one.
    for (int i = 0; i < 300; ++i) items.push_back({8 + (i * 37) % 300, 8 + (i * 53) % 200});
    // Last in the list though the tallest: the packer places the tallest first, so this shows that
    // places still come back in the order given.
    items.push_back({500, 500});
    const int side = 1024, gap = 2;
    ShelfPacker packer(side, gap);
    const auto places = packer.Pack(items);
    ASSERT_EQ(places.size(), items.size());
    ASSERT_GT(packer.Pages().size(), 1u);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& p = places[i];
        const auto& page = packer.Pages()[static_cast<size_t>(p.page)];
        EXPECT_GE(p.x, gap);
        EXPECT_GE(p.y, gap);
        EXPECT_LE(p.x + items[i].w + gap, page.w) << i;
        EXPECT_LE(p.y + items[i].h + gap, page.h) << i;
        EXPECT_LE(page.w, side);
        EXPECT_LE(page.h, side);
        for (size_t j = i + 1; j < items.size(); ++j) {
            const auto& q = places[j];
            if (q.page != p.page) continue;
            // Two rectangles are apart when the gap separates them along at least one axis. With
            // p.x = 2, a width of 8 and a gap of 2, q.x must be 12 or more, unless another side
            // clears it.
            const bool apart = p.x + items[i].w + gap <= q.x || q.x + items[j].w + gap <= p.x ||
                               p.y + items[i].h + gap <= q.y || q.y + items[j].h + gap <= p.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    // A fresh packer, because shelves and pages are members: both runs start from the same empty
    // state.
    ShelfPacker again(side, gap);
    const auto second = again.Pack(items);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(second[i].page == places[i].page && second[i].x == places[i].x && second[i].y == places[i].y);
}

// The limit is inclusive: 200x290 is exactly twice 100x145 and serves it, while 99 x 2 = 198 falls
// short of 200. Both sides must cover: 300x60 is wider than 200x80 but too low for it. Results are
// expected by area, largest first.
TEST(ArtPlanTest, ABitmapServesDrawsDownToHalfItsSize) {
    struct Case {
        const char* name;
        std::vector<ArtPlan::Bitmap> in, kept;
    } cases[] = {
        {"twice the size serves the size", {{100, 145}, {200, 290}}, {{200, 290}}},
        {"beyond twice both stay", {{99, 100}, {200, 200}}, {{200, 200}, {99, 100}}},
        {"a taller one is not served by a wider", {{300, 60}, {200, 80}}, {{300, 60}, {200, 80}}},
        {"the same size once", {{64, 64}, {64, 64}}, {{64, 64}}},
    };
    for (const Case& c : cases) {
        const auto kept = ArtPlan::Merge(c.in);
        // Stops here on a wrong count, since the loop indexes both lists.
        ASSERT_EQ(kept.size(), c.kept.size()) << c.name;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i].w == c.kept[i].w && kept[i].h == c.kept[i].h) << c.name;
    }
}

class LayoutDrawsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of each test's own: ctest runs the tests of this file side by side.
        dir = fs::path(::testing::TempDir()) /
              ("dade_layout_draws_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
        // A process number can come round again, so a folder left by a killed run is cleared
        // first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / (name + ".json")) << text; }
    fs::path dir;
};

// A picture is drawn at its rectangle's size: a stretched one spans its parent, scales above it
// multiply, a template takes the rectangle of the node that places it.
TEST_F(LayoutDrawsTest, SizesFollowAnchorsScalesAndTemplates) {
    // On a 1280x720 canvas the stretched root fills everything, so Felt becomes 1280 - 40 by 720 -
    // 20, Bar keeps its height of 90 and spans 1280, and the chip is halved to 50x30 by its
    // group's scale.
    Write("scene", R"({"anchor": "stretch", "size": [0, 0], "children": [
        {"name": "Felt", "anchor": "stretch", "size": [-40, -20], "image": {"sprite": "felt"}},
        {"name": "Bar", "anchor": "topstretch", "size": [0, 90], "image": {"sprite": "bar"}},
        {"name": "Group", "size": [300, 300], "scale": [0.5, 0.5], "children": [
            {"size": [100, 60], "image": {"sprite": "chip", "preserveAspect": true}}]},
        {"name": "Panel", "size": [400, 200], "image": {"sprite": "panel", "slice": 16}},
        {"name": "Placed", "prefab": "card", "size": [50, 70]}]})");
    Write("card", R"({"name": "Card", "size": [100, 145], "image": {"sprite": "Card"}})");
    Write("broken", "{ not json");
    // One canvas width only, so each stretched picture has a single size to compare.
    const LayoutDraws draws = LayoutDraws::Read(dir.string(), {1280});
    const auto& by = draws.BySprite();
    // Sorted, so the checks don't depend on the order in which files and nodes were read; an
    // unknown name gives an empty list.
    auto sizes = [&](const std::string& sprite) {
        std::vector<std::pair<float, float>> out;
        if (auto it = by.find(sprite); it != by.end())
            for (const auto& d : it->second) out.push_back({d.size.w, d.size.h});
        std::sort(out.begin(), out.end());
        return out;
    };
    using Sizes = std::vector<std::pair<float, float>>;
    EXPECT_EQ(sizes("felt"), (Sizes{{1240, 700}}));
    EXPECT_EQ(sizes("bar"), (Sizes{{1280, 90}}));
    EXPECT_EQ(sizes("chip"), (Sizes{{50, 30}}));
    ASSERT_EQ(sizes("panel").size(), 1u);
    EXPECT_TRUE(by.at("panel")[0].sliced);
    EXPECT_TRUE(by.at("chip")[0].preserveAspect);
    // The template on its own, and where the scene places it.
    EXPECT_EQ(sizes("Card"), (Sizes{{50, 70}, {100, 145}}));
    // The unparsable layout counts too: this list feeds the build's inputs, and mending that file
    // has to trigger a new bake.
    EXPECT_EQ(draws.Files().size(), 3u);
}

}  // namespace
