/*
 * Builds lists of candidate folders with Places and searches them with Find for the first one that
 * holds the marker file. Each test lays out a scratch folder tree, hands over the override,
 * program folder, program name and build-tree folder, and compares the folder found or the list of
 * places tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AssetFolder.h"

using engine::AssetFolder;
namespace fs = std::filesystem;

namespace {

const std::string MARKER = "texts/cod_strings.json";

// A scratch machine: an installed program in usr/games, and the folders that may hold assets.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests do not share a tree. Removing it
        // first clears what an interrupted run left behind.
        root = fs::temp_directory_path() /
               ("dade-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "usr/games");
    }
    void TearDown() override { fs::remove_all(root); }

    // Makes a folder count as holding assets and returns its full path. The texts folder must
    // exist before the marker is written, because an ofstream creates no directories.
    std::string Make(const std::string& folder) {
        fs::create_directories(root / folder / "texts");
        std::ofstream(root / folder / MARKER) << "{}";
        return (root / folder).string();
    }
    // Only joins the path and creates nothing, so it can also name a folder that is not there.
    std::string At(const std::string& folder) const { return (root / folder).string(); }

    fs::path root;
};

TEST_F(AssetFolderTest, FirstPlaceHoldingTheTextsWins) {
    struct Case {
        const char* name;
        std::vector<std::string> present;  // folders that hold assets
        bool useOverride;
        std::string expected;  // empty: none found
    };
    const std::vector<Case> cases = {
        {"beside the program beats share",
         {"usr/games/assets", "usr/share/dade", "src/assets"},
         false,
         "usr/games/assets"},
        {"share beats the build tree", {"usr/share/dade", "src/assets"}, false, "usr/share/dade"},
        {"build tree as the last resort", {"src/assets"}, false, "src/assets"},
        {"nothing anywhere", {}, false, ""},
        {"override beats every other place",
         {"override", "usr/games/assets", "usr/share/dade", "src/assets"},
         true,
         "override"},
        {"an empty override does not fall back", {"usr/share/dade", "src/assets"}, true, ""},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty tree, or a folder made for an earlier case could be found
        // in a later one.
        fs::remove_all(root);
        fs::create_directories(root / "usr/games");
        for (const std::string& folder : c.present) Make(folder);
        // With the program in usr/games/ the places are usr/games/assets, usr/share/dade and
        // src/assets, in that order; a non-empty override replaces all three.
        auto places =
            AssetFolder::Places(c.useOverride ? At("override") : "", At("usr/games") + "/", "dade", At("src/assets"));
        auto search = AssetFolder::Find(places, MARKER);
        // At("") would give the root path rather than an empty string, so the case with nothing
        // found is compared with "" directly.
        EXPECT_EQ(search.found, c.expected.empty() ? "" : At(c.expected)) << c.name;
    }
}

TEST_F(AssetFolderTest, SaysEveryPlaceItLookedWhenNoneHoldsTheAssets) {
    fs::create_directories(root / "usr/share/dade");  // there, but without the texts
    auto search = AssetFolder::Find(AssetFolder::Places("", At("usr/games") + "/", "dade", At("src/assets")), MARKER);
    EXPECT_TRUE(search.found.empty());
    EXPECT_EQ(search.Tried(), At("usr/games/assets") + ", " + At("usr/share/dade") + ", " + At("src/assets"));
}

TEST_F(AssetFolderTest, AnOverrideIsTheOnlyPlaceAsked) {
    // This folder would be found if the search went on past the override.
    Make("usr/share/dade");
    auto search =
        AssetFolder::Find(AssetFolder::Places(At("nowhere"), At("usr/games"), "dade", At("src/assets")), MARKER);
    EXPECT_TRUE(search.found.empty());
    EXPECT_EQ(search.Tried(), At("nowhere"));
}

}  // namespace
