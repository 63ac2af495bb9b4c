#include "rewards/VideoAllowance.h"

#include <cmath>

int VideoAllowance::ReadyIn(double now, const std::string& today) const {
    if (PlayedOn(today) >= DAILY_VIDEOS) return NONE_TODAY;
    const double wait = lastEnd + COOL_DOWN_SECONDS - now;
    // A clock put back (a new time zone, a corrected clock) never leaves a wait longer than one cool-down.
    if (wait <= 0) return 0;
    return static_cast<int>(std::ceil(std::fmin(wait, COOL_DOWN_SECONDS)));
}

void VideoAllowance::Played(const std::string& today) {
    played = PlayedOn(today) + 1;
    day = today;
}

void VideoAllowance::Ended(double now) { lastEnd = now; }
