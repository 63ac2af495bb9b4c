#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// The assets without which the game cannot be played, checked before the first scene: a broken
// install must say what is broken, not leave a dark or stalled screen behind a success code.
class AssetCheck {
public:
    // "" when every required asset is usable; otherwise what is wrong, in one line. Looks at
    // the given scene layouts and every template they name (a "prefab" entry or a field whose
    // name ends in "Prefab"), the text table and the card theme.
    static std::string FirstProblem(const std::vector<std::string>& sceneLayouts, const std::string& cardTheme);
    // Shows `problem` in the window in place of the game, until the window is closed.
    static void Show(engine::Engine& engine, const std::string& problem);
};
