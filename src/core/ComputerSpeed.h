#pragma once
#include <string>

namespace engine {
class RandomStream;
}

// How long the computers at the Tiến lên table take over a move, as the player chose it in the
// settings. Normal is the table as it has always played (2 to 9 s of thinking, 2 s to pass) and
// is what an absent or unreadable stored value means. The stored value is an integer under its
// own key; the table reads it when it opens, and a level saved at the table counts from the
// next computer's turn (a computer already thinking finishes its thought).
class ComputerSpeed {
public:
    enum Level { Normal = 0, Fast = 1, Instant = 2 };
    static inline const std::string KEY_COMPUTER_SPEED = "COMPUTER_SPEED";

    // The level the open table plays at. Class-wide: the settings popup changes it while the
    // table plays, and the table reads it at each computer's turn.
    static inline Level current = Normal;

    static Level Stored();
    // Writes the level, flushes at once and plays at it from now on.
    static void Save(Level level);
    // Normal → Fast → Instant → Normal: the settings button steps through them.
    static Level Next(Level level);
    // The text key of the level's name.
    static const char* TextKey(Level level);

    // A computer's thinking before a play, drawn from the computers' stream. Normal draws exactly
    // as the table always has, so a seed replays the same hands.
    static double ThinkSeconds(Level level, engine::RandomStream& computer);
    static double PassSeconds(Level level);
};
