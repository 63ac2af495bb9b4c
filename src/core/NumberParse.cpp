/*
 * Turns stored text into a whole number or a float. Both readers trim blanks, split off one sign,
 * check every remaining character and only then convert. The check is needed because from_chars
 * alone would stop at a foreign character and report success for the digits before it.
 */
#include "core/NumberParse.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/FloatChars.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off the sign; from_chars takes a minus but not a plus, so only the minus is kept
// in front of the digits handed to it.
std::string_view SplitSign(std::string_view text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

int64_t NumberParse::GetLong(const std::string& text) {
    bool negative = false;
    const std::string_view trimmed = Trim(text);
    // A second sign stays among the digits and fails the check below, so "+-5" gives 0.
    const std::string_view digits = SplitSign(trimmed, negative);
    if (digits.empty()) return 0;
    for (char c : digits)
        if (!IsDigit(c)) return 0;
    // Parse with the minus attached so the most negative value is still in range.
    const std::string_view number = negative ? trimmed.substr(trimmed.size() - digits.size() - 1) : digits;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // 9223372036854775808 is one past the largest value and gives 0 here, while the same digits
    // after a minus are read.
    if (ec != std::errc{} || end != number.data() + number.size()) return 0;
    return value;
}

float NumberParse::GetFloat(const std::string& text) {
    bool negative = false;
    const std::string_view trimmed = Trim(text);
    const std::string_view body = SplitSign(trimmed, negative);
    bool point = false;
    bool anyDigit = false;
    for (char c : body) {
        if (IsDigit(c)) {
            anyDigit = true;
        } else if (c == '.' && !point) {
            // The flag lets one point through; the second one in "1.2.3" ends in the branch that
            // gives 0.
            point = true;
        } else {
            return 0.0f;
        }
    }
    if (!anyDigit) return 0.0f;
    // Only the sign stands before the body, so "-2.5" starts at 4 - 3 - 1 = 0, the place of the
    // minus.
    const std::string_view number = negative ? trimmed.substr(trimmed.size() - body.size() - 1) : body;
    float value = 0.0f;
    if (!engine::FloatChars::ParseFixed(number, value) || !std::isfinite(value)) return 0.0f;
    return value;
}
