#pragma once
#include <array>
#include <string>

// The fixed pools the computer players (and the first profile's avatar) are drawn from.
struct PlayerInfoConfig {
    static const std::array<std::string, 31> PlayerListName;
    static const std::array<std::string, 7> PlayerListAvatar;
};
