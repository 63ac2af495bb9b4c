/*
 * Maps stored numbers and names to a computer level, and a level to its text key, name and
 * successor. An unknown number falls back to Normal, while an unknown name gives nothing.
 */
#include "rules/ComputerLevel.h"

ComputerLevel::Level ComputerLevel::FromStored(std::optional<int64_t> value) {
    if (!value || *value < Easy || *value > Hard) return Normal;
    return static_cast<Level>(*value);
}

ComputerLevel::Level ComputerLevel::Next(Level level) { return level == Easy ? Normal : level == Normal ? Hard : Easy; }

const char* ComputerLevel::TextKey(Level level) {
    switch (level) {
        case Easy:
            return "level_easy";
        case Hard:
            return "level_hard";
        case Normal:
            break;
    }
    return "level_normal";
}

std::optional<ComputerLevel::Level> ComputerLevel::FromName(std::string_view name) {
    // Matching against Name keeps both directions in step; it is exact, so "Easy" with a capital
    // finds nothing.
    for (Level level : {Easy, Normal, Hard})
        if (name == Name(level)) return level;
    return std::nullopt;
}

const char* ComputerLevel::Name(Level level) {
    switch (level) {
        case Easy:
            return "easy";
        case Hard:
            return "hard";
        case Normal:
            break;
    }
    return "normal";
}
