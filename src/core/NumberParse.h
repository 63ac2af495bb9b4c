#pragma once
#include <cstdint>
#include <string>

// Lenient number readers for stored texts and layout names: they never throw and give 0
// for anything they cannot read.
//
// Both first strip surrounding whitespace (space, tab, newline, carriage return, form
// feed, vertical tab). What is left must be the whole number:
//   GetLong:  an optional + or -, then one or more decimal digits ("007" is 7).
//   GetFloat: an optional + or -, then digits with an optional point and fraction;
//             "12.5", "-3", ".5" and "5." are read, "." alone is not.
// Letters, inner blanks, thousands separators, a comma as decimal mark, exponents
// ("1e3"), hexadecimal, "NaN" and "Infinity" all give 0, as does a value outside the
// type's range.
class NumberParse {
public:
    static int64_t GetLong(const std::string& text);
    static float GetFloat(const std::string& text);
};
