#pragma once
#include <cstdint>
#include <string>

// The short gold text shown on seats, chips, door totals, floating wins and losses and
// the profile popup.
class TavikUtility {
public:
    // Up to 999 (and every negative amount) in plain digits; from 1,000 on as thousands,
    // millions or billions with two decimals at most and the letter K, M or T right after:
    // 1500 -> "1.5K", 12345 -> "12.35K", 999999 -> "1000K", 1234567890 -> "1.23T".
    static std::string ConvertMoney(int64_t money);
};
