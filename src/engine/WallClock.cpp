/*
 * Tells the date and time from the system clock or from a virtual one. Either source gives seconds
 * since 1970, which Split turns into calendar fields. One shared state selects the source, so a
 * switch affects every later reading.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
struct VirtualState {
    bool on = false;
    double start = 0;
    double extra = 0;
    int offsetMinutes = 0;
    std::function<double()> gameTime;
};
VirtualState& State() {
    static VirtualState s;
    return s;
}

// std::tm counts years from 1900 and months from 0, hence the two corrections.
DateTime FromTm(const std::tm& tm, int ms) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

DateTime Split(double epoch, bool local, int offsetMinutes) {
    // Rounding down, not towards zero, keeps the milliseconds positive before 1970: -0.25 becomes
    // second -1 and 750 ms.
    double whole = std::floor(epoch);
    int ms = static_cast<int>((epoch - whole) * 1000.0);
    std::time_t t = static_cast<std::time_t>(whole);
    std::tm tm{};
    if (local && !State().on) {
        localtime_r(&t, &tm);
    } else {
        // The offset is added first and the sum read as UTC, so the device's own zone plays no
        // part: 120 minutes adds 7200 seconds.
        t += local ? offsetMinutes * 60 : 0;
        gmtime_r(&t, &tm);
    }
    return FromTm(tm, ms);
}
}  // namespace

std::string DateTime::DateText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", month, day, year);
    return buf;
}

double WallClock::EpochSeconds() {
    auto& s = State();
    // A start of 1000, 60 advanced and 2.5 of game time give 1062.5. With no source the clock
    // moves only by Advance.
    if (s.on) return s.start + s.extra + (s.gameTime ? s.gameTime() : 0.0);
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

DateTime WallClock::LocalNow() { return Split(EpochSeconds(), true, State().offsetMinutes); }
DateTime WallClock::UtcNow() { return Split(EpochSeconds(), false, 0); }

void WallClock::UseVirtual(double epochSeconds, int utcOffsetMinutes, std::function<double()> gameTime) {
    auto& s = State();
    s.on = true;
    s.start = epochSeconds;
    s.extra = 0;
    s.offsetMinutes = utcOffsetMinutes;
    s.gameTime = std::move(gameTime);
}

// Replacing the whole state also releases the game-time function and what it captured.
void WallClock::UseSystem() { State() = VirtualState{}; }
bool WallClock::IsVirtual() { return State().on; }
void WallClock::Advance(double seconds) { State().extra += seconds; }
void WallClock::MoveToTimeZone(int utcOffsetMinutes) { State().offsetMinutes = utcOffsetMinutes; }

}  // namespace engine
