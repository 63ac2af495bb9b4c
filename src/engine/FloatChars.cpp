#include "engine/FloatChars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string FloatChars::GeneralByPrintf(float value, int precision) {
    // The standard defines this form of to_chars as printf's %.*g in the C locale.
    std::array<char, 64> buf{};
    int n = std::snprintf(buf.data(), buf.size(), "%.*g", precision, static_cast<double>(value));
    return n > 0 ? std::string(buf.data(), static_cast<size_t>(n)) : std::string("0");
}

std::string FloatChars::ShortestFixedByPrintf(double value) {
    if (!std::isfinite(value)) return GeneralByPrintf(static_cast<float>(value), 6);
    // The fewest significant digits that read back as the same double...
    std::array<char, 64> sci{};
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(sci.data(), sci.size(), "%.*e", digits - 1, value);
        if (std::strtod(sci.data(), nullptr) == value) break;
    }
    // ...then written out in full, without an exponent.
    std::string text(sci.data());
    const size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    std::string sign;
    if (mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    const int point = 1 + exponent;  // where the point falls, counted in digits from the left
    std::string out;
    if (point <= 0) {
        out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        // A whole number: of all the equally long ways to write it, the nearest is its exact value.
        std::array<char, 400> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(value));
        out = whole.data();
    } else {
        out = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return sign + out;
}

bool FloatChars::ParseFixedByStrtod(std::string_view text, float& value) {
    // The fixed form: an optional minus, digits with at most one point, at least one digit.
    size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    bool digit = false, point = false;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') digit = true;
        else if (text[i] == '.' && !point) point = true;
        else return false;
    }
    if (!digit) return false;
    const std::string copy(text);
    const float parsed = std::strtof(copy.c_str(), nullptr);
    if (std::isinf(parsed)) return false;  // out of range, as from_chars reports it
    value = parsed;
    return true;
}

#if defined(__cpp_lib_to_chars)
std::string FloatChars::General(float value, int precision) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, precision);
    return ec == std::errc{} ? std::string(buf.data(), end) : std::string("0");
}

std::string FloatChars::ShortestFixed(double value) {
    // Fixed notation holds every double in well under 400 characters.
    std::array<char, 400> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return ec == std::errc{} ? std::string(buf.data(), end) : std::string("0");
}

bool FloatChars::ParseFixed(std::string_view text, float& value) {
    float parsed = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::fixed);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}
#else
std::string FloatChars::General(float value, int precision) { return GeneralByPrintf(value, precision); }
std::string FloatChars::ShortestFixed(double value) { return ShortestFixedByPrintf(value); }
bool FloatChars::ParseFixed(std::string_view text, float& value) { return ParseFixedByStrtod(text, value); }
#endif

}  // namespace engine
