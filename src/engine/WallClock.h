#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // "MM/dd/yyyy"
    std::string DateText() const;
};

// The date and time of day, local and UTC. The system clock in play; tests and seeded runs
// use a virtual wall clock that starts at a fixed moment and moves with game time.
class WallClock {
public:
    static DateTime LocalNow();
    static DateTime UtcNow();
    // Seconds since 1970 (UTC), with fractions.
    static double EpochSeconds();

    // Switch to a virtual clock: starts at `epochSeconds` UTC, local time is UTC + offset,
    // and it advances with the given game-time source.
    static void UseVirtual(double epochSeconds, int utcOffsetMinutes, std::function<double()> gameTime);
    static void UseSystem();
    static bool IsVirtual();
    // Moves a virtual clock forward (a day passing in a test).
    static void Advance(double seconds);
    // The device is taken to another time zone: local time moves, UTC does not.
    static void MoveToTimeZone(int utcOffsetMinutes);
};

}  // namespace engine
