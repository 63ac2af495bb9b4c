/*
 * Keeps a pointer to the program's scene list, not a copy, and reads as empty until Install.
 */
#include "core/GameRegistry.h"

void GameRegistry::Install(const std::vector<GameScene>& scenes) { installed = &scenes; }

const std::vector<GameScene>& GameRegistry::Scenes() {
    static const std::vector<GameScene> none;
    return installed ? *installed : none;
}

const GameScene* GameRegistry::OpenedBy(const std::string& entry) {
    // Scenes without a control have an empty entry, which would match here.
    if (entry.empty()) return nullptr;
    for (const GameScene& scene : Scenes())
        if (scene.lobbyEntry == entry) return &scene;
    return nullptr;
}
