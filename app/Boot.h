#pragma once
#include <string>
#include <vector>

#include "Options.h"

namespace engine {
class Engine;
}

// Puts the game on an engine: hooks, scenes by name, the first scene.
class Boot {
public:
    // Registers every scene and component type, installs the game's hooks and shows the
    // first scene (the splash; with --scene, that scene follows the start-up).
    static void Start(engine::Engine& engine, const Options& options);
    // The scene the program opens with.
    static std::string FirstScene();
    // The layouts the scenes are built from and the templates their code copies, from the same
    // table the scenes are registered from (the templates built in place follow from them).
    static std::vector<std::string> SceneLayouts();
};
