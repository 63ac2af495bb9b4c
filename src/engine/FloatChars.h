#pragma once
#include <string>
#include <string_view>

namespace engine {

// Floating-point numbers to and from text exactly as std::to_chars and std::from_chars give
// them, also where the C++ library lacks their floating-point forms (the browser's). The
// stand-ins are built from the C library's printf and strtod, which the standard defines the
// results by, and are compiled everywhere so the tests hold them to the real thing.
class FloatChars {
public:
    // to_chars(value, chars_format::general, precision).
    static std::string General(float value, int precision);
    // to_chars(value, chars_format::fixed): the shortest digits that read back as `value`.
    static std::string ShortestFixed(double value);
    // from_chars(text, value, chars_format::fixed) that uses all of `text`; false otherwise.
    static bool ParseFixed(std::string_view text, float& value);

    // The stand-ins themselves.
    static std::string GeneralByPrintf(float value, int precision);
    static std::string ShortestFixedByPrintf(double value);
    static bool ParseFixedByStrtod(std::string_view text, float& value);
};

}  // namespace engine
