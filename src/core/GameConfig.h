#pragma once
#include <string>

// The scenes the code goes to by name: the lobby every table returns to, and its second layout.
// The games themselves are named only in the registry of scenes (core/GameRegistry.h), where
// the lobby finds them.
struct GameConfig {
    static inline const std::string LobbyScene = "LobbyScene";
    static inline const std::string LobbySceneNew = "Lobby";
};
