#pragma once
#include <cstdint>
#include <string>

// Number-to-text pieces shared by the money formats and the reward messages.
// Every writer here is independent of the process locale: amounts always use a point,
// whatever the device's number format says, so a table never shows "1,5K" on one phone
// and "1.5K" on another.
class MoneyText {
public:
    // The gift popup's amount: 10,001..999,999 as thousands ("12.345 K"), 1,000,001 and up
    // as millions ("1.000001 M"), everything else (the round 10,000 and 1,000,000 included,
    // and negatives) in plain digits.
    static std::string GiftMoney(int32_t gold);

    // A float in its default short form: at most 7 significant digits, no trailing zeros,
    // e.g. 1.5, 0.1666667, 20000. Used where a message shows a computed float (hours played,
    // a wheel prize). From 10,000,000 up the exponent form "1E+07" is used.
    static std::string FloatText(float value);

    // The card table's and the lobby tiles' short gold: 999 → "999", 1999 → "1K",
    // 1500000000 → "1500M": whole units, the fraction dropped.
    static std::string GetMoneyFloat(int64_t gold);

    // The shortest fixed-point text that reads back as exactly `value`: 12.35, 1000, 2.5.
    static std::string ShortestFixed(double value);

    // `value` rounded to `digits` decimal places; a value whose scaled form lies exactly
    // halfway goes to the even neighbour (1.125 -> 1.12, 1.375 -> 1.38).
    static double RoundHalfEven(double value, int digits);
};
