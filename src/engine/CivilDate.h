#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/WallClock.h"

namespace engine {

// A day of the calendar, with the arithmetic that stored day keys need: the day before (over
// month and year ends, leap years included) and the length of a month. Going back a day is
// done on the calendar, never by taking 24 hours off a clock that may jump.
struct CivilDate {
    int year = 1970, month = 1, day = 1;

    static CivilDate Of(const DateTime& t) { return {t.year, t.month, t.day}; }
    // The day every daily key (the wheel's spin, the gift's day) is kept under: the UTC date,
    // one boundary for all of them, so taking the device to another time zone never starts a
    // second day (and a second spin) within one.
    static CivilDate KeyDay() { return Of(WallClock::UtcNow()); }

    static bool IsLeapYear(int year);
    // 28..31; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    CivilDate Yesterday() const;
    CivilDate Tomorrow() const;
    // The day before and the day after: where a day key written under another day boundary
    // (the local date of an older build, another time zone) may lie.
    std::vector<CivilDate> Neighbours() const { return {Yesterday(), Tomorrow()}; }
    // The month before this one, as (year, month) with day 1.
    CivilDate PreviousMonth() const;
    // "MM/dd/yyyy": two-digit month and day, four-digit year.
    std::string Text() const;

    // Times of day kept as text: decimal numbers without leading zeros joined by ":"
    // ("15:9:5:0" for day 15, 09:05:00). The UTC day of month and time of day now.
    static std::string UtcDayTimeText();
    static std::string JoinTime(const std::vector<int>& parts);
    // Exactly `count` parts, each one to nine decimal digits (no sign, no blanks); none otherwise.
    static std::optional<std::vector<int>> SplitTime(const std::string& text, size_t count);

    bool operator==(const CivilDate&) const = default;
};

}  // namespace engine
