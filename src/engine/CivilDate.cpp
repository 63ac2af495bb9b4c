/*
 * Day steps work on the year, month and day fields alone, with Yesterday and Tomorrow taking month
 * lengths from DaysInMonth, which adds the leap day. Times of day become colon-joined numbers in
 * JoinTime, and SplitTime reads them back, refusing malformed text whole.
 */
#include "engine/CivilDate.h"

namespace engine {

bool CivilDate::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int CivilDate::DaysInMonth(int year, int month) {
    static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

CivilDate CivilDate::PreviousMonth() const {
    return month > 1 ? CivilDate{year, month - 1, 1} : CivilDate{year - 1, 12, 1};
}

CivilDate CivilDate::Yesterday() const {
    if (day > 1) return {year, month, day - 1};
    // From 1 March 2024 this gives 1 February 2024, whose day then becomes 29.
    CivilDate before = PreviousMonth();
    before.day = DaysInMonth(before.year, before.month);
    return before;
}

CivilDate CivilDate::Tomorrow() const {
    // A month outside 1..12 has length 0, so a positive day there falls through to the rollover.
    if (day < DaysInMonth(year, month)) return {year, month, day + 1};
    return month < 12 ? CivilDate{year, month + 1, 1} : CivilDate{year + 1, 1, 1};
}

std::string CivilDate::Text() const {
    DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    return t.DateText();
}

std::string CivilDate::JoinTime(const std::vector<int>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ':';
        out += std::to_string(parts[i]);
    }
    return out;
}

std::string CivilDate::UtcDayTimeText() {
    // One reading supplies all four parts, so they cannot straddle a tick.
    const DateTime now = WallClock::UtcNow();
    return JoinTime({now.day, now.hour, now.minute, now.second});
}

std::optional<std::vector<int>> CivilDate::SplitTime(const std::string& text, size_t count) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        const std::string piece = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Nine digits reach at most 999999999, which fits a 32-bit int; the empty check refuses
        // "", "1::2" and a trailing colon.
        if (piece.empty() || piece.size() > 9) return std::nullopt;
        int value = 0;
        for (char ch : piece) {
            if (ch < '0' || ch > '9') return std::nullopt;
            value = value * 10 + (ch - '0');
        }
        parts.push_back(value);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() != count) return std::nullopt;
    return parts;
}

}  // namespace engine
