/*
 * Gathers the scene names as shared constants, so that callers need not repeat the strings.
 */
#pragma once
#include <string>

// Scene names.
struct GameConfig {
    static inline const std::string GameTaiXiu = "DiskShakeScene";
    static inline const std::string GameXocDia = "DiscShock";
    static inline const std::string LobbyScene = "LobbyScene";
    static inline const std::string LobbySceneNew = "Lobby";
    static inline const std::string GameNorthCard = "NorthCardScene";
};
