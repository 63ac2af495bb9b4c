#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How well the three computers at the Tiến lên table play, as the player chose it in the
// settings. Normal is the table's computer as it has always played (SourthCardComputer), and
// is what an absent or unreadable stored value means; Easy gives cards away, Hard searches.
class ComputerLevel {
public:
    enum Level { Easy = 0, Normal = 1, Hard = 2 };
    static inline const std::string KEY_COMPUTER_LEVEL = "COMPUTER_LEVEL";

    // The level a stored integer names; Normal for none or any other value.
    static Level FromStored(std::optional<int64_t> value);
    // Easy → Normal → Hard → Easy: the settings button steps through them.
    static Level Next(Level level);
    // The text key of the level's name.
    static const char* TextKey(Level level);
    // "easy", "normal", "hard" (the simulator's seat list); nothing for another word.
    static std::optional<Level> FromName(std::string_view name);
    static const char* Name(Level level);
};
