// The start-up check: it knows every layout the scenes are built from and every template their
// code copies, and it proves the card theme drawable, so a broken install stops with one line
// instead of a blank table or white cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "AssetCheck.h"
#include "Boot.h"
#include "cards/CardTheme.h"
#include "engine/Layout.h"
#include "support/Harness.h"

namespace {

// Values that name a layout, under any key but the ones that name pictures and sounds and the
// ones the check follows itself (a "prefab" node, a field ending in "Prefab").
void CollectLayoutNames(const nlohmann::json& j, const std::set<std::string>& layouts, std::set<std::string>& out,
                        std::set<std::string>& followed) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            const bool resource = key == "sprite" || key == "clip" || key == "sound";
            const bool follows = key == "prefab" || (key.size() >= 6 && key.ends_with("Prefab"));
            if (value.is_string() && !resource && layouts.contains(value.get<std::string>()))
                (follows ? followed : out).insert(value.get<std::string>());
            CollectLayoutNames(value, layouts, out, followed);
        }
    } else if (j.is_array()) {
        for (const auto& item : j) CollectLayoutNames(item, layouts, out, followed);
    }
}

// An engine on the build's assets, before the program's start-up: where the check runs.
Harness::Config NoBoot() {
    Harness::Config c;
    c.boot = false;
    return c;
}

TEST(AssetCheck, KnowsEveryTemplateTheScenesCopy) {
    Harness h(NoBoot());
    const std::vector<std::string> all = engine::Layout::AvailableLayouts();
    const std::set<std::string> layouts(all.begin(), all.end());
    const std::vector<std::string> checked = Boot::SceneLayouts();
    std::set<std::string> known(checked.begin(), checked.end());
    for (const char* scene : {"disk_shake", "disc_shock", "chip", "native_host"})
        EXPECT_TRUE(known.contains(scene)) << scene;
    // What the checked layouts name, through their "prefab" nodes too, is checked as well.
    std::vector<std::string> todo(checked.begin(), checked.end());
    std::set<std::string> seen;
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        if (!seen.insert(name).second) continue;
        const auto node = engine::Layout::Load(name);
        ASSERT_NE(node, nullptr) << name;
        std::set<std::string> named, followed;
        CollectLayoutNames(node->json, layouts, named, followed);
        for (const std::string& other : named) {
            EXPECT_TRUE(known.contains(other))
                << name << " names the template '" << other << "', which the start-up check does not know";
            todo.push_back(other);
        }
        todo.insert(todo.end(), followed.begin(), followed.end());
    }
}

TEST(AssetCheck, ACardThemeThatCannotBeDrawnIsNamed) {
    Harness h(NoBoot());
    const std::string real = CardTheme::THEME_FILE;
    if (!std::filesystem::exists(real)) GTEST_SKIP() << "no card theme installed (gnome-cards-data)";
    EXPECT_EQ(AssetCheck::FirstProblem({}, real), "");

    std::ifstream in(real, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string dir = Harness::MakeTempDir();
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"random", std::string(4096, '\x5a')},
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"empty", ""},
        {"no_size", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        {"no_back",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"x\" width=\"5\" "
         "height=\"5\"/></svg>"},
        {"blank_back", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g id=\"back\"/></svg>"},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name + ".svgz";
        std::ofstream(path, std::ios::binary) << c.content;
        const std::string problem = AssetCheck::FirstProblem({}, path);
        EXPECT_NE(problem.find(path), std::string::npos) << c.name << ": " << problem;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
