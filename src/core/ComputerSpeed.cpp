/*
 * Stores the chosen speed level and turns a level into waiting times and a text key. Save updates
 * both the preferences and the level in play, while Stored only reads and leaves current
 * untouched.
 */
#include "core/ComputerSpeed.h"

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/RandomStream.h"

namespace {
constexpr int THINK_MIN = 2;  // whole seconds, 2 to 9
constexpr int THINK_END = 10;
constexpr float FAST_MIN = 0.5f;
constexpr float FAST_MAX = 1.5f;
constexpr double PASS_NORMAL = 2.0;
constexpr double PASS_FAST = 0.5;
}  // namespace

ComputerSpeed::Level ComputerSpeed::Stored() {
    if (!engine::Engine::Exists()) return Normal;
    const auto value = engine::Engine::Get().Prefs().FindInt(KEY_COMPUTER_SPEED);
    // Checked before the cast, so a stored -1 or 3 reads as Normal instead of an undefined level.
    if (!value || *value < Normal || *value > Instant) return Normal;
    return static_cast<Level>(*value);
}

void ComputerSpeed::Save(Level level) {
    // Without an engine neither the stored level nor current changes.
    if (!engine::Engine::Exists()) return;
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    prefs.SetInt(KEY_COMPUTER_SPEED, level);
    prefs.Flush();
    current = level;
}

ComputerSpeed::Level ComputerSpeed::Next(Level level) {
    return level == Normal ? Fast : level == Fast ? Instant : Normal;
}

const char* ComputerSpeed::TextKey(Level level) {
    switch (level) {
        case Fast:
            return "speed_fast";
        case Instant:
            return "speed_instant";
        case Normal:
            break;
    }
    return "speed_normal";
}

double ComputerSpeed::ThinkSeconds(Level level, engine::RandomStream& computer) {
    switch (level) {
        case Fast:
            return computer.Range(FAST_MIN, FAST_MAX);
        case Instant:
            // Returns without drawing, so the computers' stream does not advance at this level.
            return 0.0;  // the next step
        case Normal:
            break;
    }
    // Both bounds are ints and the end is exclusive; turning them into floats could change what a
    // seed replays.
    return computer.Range(THINK_MIN, THINK_END);
}

double ComputerSpeed::PassSeconds(Level level) {
    switch (level) {
        case Fast:
            return PASS_FAST;
        case Instant:
            return 0.0;
        case Normal:
            break;
    }
    return PASS_NORMAL;
}
