#pragma once
#include <array>
#include <string>

// The fixed pools the computer players (and the first profile's avatar) are drawn from.
struct PlayerInfoConfig {
    static const std::array<std::string, 31> PlayerListName;
    static const std::array<std::string, 7> PlayerListAvatar;
    // The picture each name goes with (an index into PlayerListAvatar), so a computer's name
    // fits the face beside it: a grandmother is not called Tuấn.
    static const std::array<int, 31> PlayerNameAvatar;
};
