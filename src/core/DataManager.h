#pragma once
#include <optional>
#include <string>

// The two player switches, kept in the stored preferences as the texts "True" / "False".
// Both are on unless the player switched them off in the settings.
class DataManager {
public:
    static inline const std::string KEY_SOUND = "SOUND";
    static inline const std::string KEY_MUSIC = "MUSIC";

    // Each save writes the switch and flushes at once.
    static void SaveSound(bool isSound);
    static bool IsSound();
    static void SaveMusic(bool isMusic);
    static bool GetMusic();

    // "true" / "false" in any letter case, blanks around allowed; anything else is none.
    static std::optional<bool> ParseBool(const std::string& text);

private:
    static void SaveSwitch(const std::string& key, bool value);
    // An absent key, a key of another type or a text that is no boolean all read as on.
    static bool ReadSwitch(const std::string& key);
};
