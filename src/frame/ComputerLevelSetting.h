#pragma once
#include "rules/ComputerLevel.h"

// The computer level as stored in the settings, under its own integer key beside the speed.
// The table reads it when it opens; its three computer seats play at it.
class ComputerLevelSetting {
public:
    // The level the open table plays at. Class-wide, as the speed: the settings popup changes
    // it while the table plays.
    static inline ComputerLevel::Level current = ComputerLevel::Normal;

    // Normal when nothing, or no level, is stored.
    static ComputerLevel::Level Stored();
    // Writes the level and flushes at once.
    static void Save(ComputerLevel::Level level);
};
