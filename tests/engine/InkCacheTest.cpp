// The card frames kept beside our card assets: believed only for the very sheet they were
// measured from, and equal to measuring it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/InkCache.h"
#include "engine/SvgDocument.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class InkFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of each test's own: ctest runs the tests of this file side by side.
        dir = fs::path(::testing::TempDir()) /
              ("dade_ink_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        sheet = (dir / "sheet.svg").string();
        ink = (dir / "sheet.svg.ink").string();
        std::ofstream(sheet) << "<svg/>";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::string sheet, ink;
};

TEST_F(InkFiles, FramesComeBackExactlyForTheSameSheetOnly) {
    const InkCache::Frames frames{{"back", {0.5f, 1.25f, 167.0f, 243.0f}},
                                  {"club_1", {1.0f / 3.0f, 2.0f, 166.9f, 242.7f}}};
    ASSERT_TRUE(InkCache::Write(ink, sheet, frames));
    std::optional<InkCache::Frames> read = InkCache::Read(ink, sheet);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    for (const auto& [id, r] : frames) {
        const Rect& got = read->at(id);
        EXPECT_EQ(got.x, r.x) << id;
        EXPECT_EQ(got.y, r.y) << id;
        EXPECT_EQ(got.w, r.w) << id;
        EXPECT_EQ(got.h, r.h) << id;
    }

    // Another version of the sheet: its frames must be measured again.
    std::ofstream(sheet, std::ios::app) << "<!-- changed -->";
    EXPECT_FALSE(InkCache::Read(ink, sheet));
    EXPECT_FALSE(InkCache::Read(ink, (dir / "missing.svg").string()));
    EXPECT_FALSE(InkCache::Read((dir / "missing.ink").string(), sheet));
}

TEST_F(InkFiles, ADamagedFileIsNotBelieved) {
    ASSERT_TRUE(InkCache::Write(ink, sheet, {{"back", {0, 0, 10, 10}}}));
    std::ofstream(ink, std::ios::app) << "club_1 0 0 ten 10\n";
    EXPECT_FALSE(InkCache::Read(ink, sheet));
}

#ifdef DADE_ASSET_DIR
// The frames kept in the asset folder are the installed theme's, to the bit (made again by
// tools/measure_ink when the theme changes).
TEST(CardInk, TheKeptFramesAreTheInstalledThemesOwn) {
    const std::string theme = "/usr/share/aisleriot/cards/anglo.svgz";
    if (!fs::exists(theme)) GTEST_SKIP() << "card theme not installed (gnome-cards-data): " << theme;
    std::optional<InkCache::Frames> kept = InkCache::Read(InkCache::PathFor(DADE_ASSET_DIR, theme), theme);
    if (!kept) GTEST_SKIP() << "the kept frames were made from another version of " << theme << " (run measure_ink)";
    EXPECT_EQ(kept->size(), 53u);
    std::unique_ptr<SvgDocument> doc = SvgDocument::Load(theme);
    ASSERT_TRUE(doc);
    for (const auto& [id, r] : *kept) {
        const Rect m = doc->ElementBounds(id);
        EXPECT_EQ(m.x, r.x) << id;
        EXPECT_EQ(m.y, r.y) << id;
        EXPECT_EQ(m.w, r.w) << id;
        EXPECT_EQ(m.h, r.h) << id;
    }
}
#endif

}  // namespace
