/*
 * Pins the exact texts made from money amounts and the values read back from text. Most checks run
 * through case tables that pair an input with its expected result, so a failure names its case.
 * The formatters differ in where they shorten and how they round, and the two parsers answer 0 to
 * input they refuse. One test swaps the global locale to show that neither direction depends on
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "core/MoneyText.h"
#include "core/NumberParse.h"
#include "core/TavikUtility.h"

namespace {

// Shared by both formatter tables, hence the 64-bit amount.
struct MoneyCase {
    const char* name;
    int64_t amount;
    const char* text;
};

struct ParseLongCase {
    const char* name;
    std::string text;
    int64_t value;
};

struct ParseFloatCase {
    const char* name;
    std::string text;
    float value;
};

// A number format with a comma as decimal mark, as some devices are set up.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string is one character of value 3, meaning groups of three digits, so a stream obeying
    // this locale would write 1500 as "1.500".
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(MoneyTest, ShortMoneyText) {
    // The unit is picked from the whole amount before rounding, so 999999 becomes 999.999, rounds
    // to 1000 and stays "1000K" instead of turning into "1M". Exact ties go to the even digit:
    // 1.125 gives 1.12 and 1.375 gives 1.38. 1005 divides to slightly less than 1.005, so it falls
    // to 1. Negative amounts are written in full.
    const std::vector<MoneyCase> cases = {
        {"zero", 0, "0"},
        {"top of plain range", 999, "999"},
        {"one thousand", 1000, "1K"},
        {"one and a half thousand", 1500, "1.5K"},
        {"rounds to two places", 12345, "12.35K"},
        {"float quotient rounds up", 999999, "1000K"},
        {"one million", 1000000, "1M"},
        {"two and a half million", 2500000, "2.5M"},
        {"top of millions", 999999999, "1000M"},
        {"one billion", 1000000000, "1T"},
        {"billions rounded", 1234567890, "1.23T"},
        {"three billion", 3000000000, "3T"},
        {"halfway goes down to even", 1125, "1.12K"},
        {"halfway goes up to even", 1375, "1.38K"},
        {"halfway in millions", 2125000, "2.12M"},
        {"just below halfway in float", 1005, "1K"},
        {"single precision loses the last unit", 16777217, "16.78M"},
        {"minus one thousand in full", -1000, "-1000"},
        {"large loss in full", -2500000, "-2500000"},
        {"most negative in full", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TavikUtility::ConvertMoney(c.amount), c.text);
    }
}

TEST(MoneyTest, ShortMoneyTextOfTheLargestAmountHasNoExponent) {
    const std::string text = TavikUtility::ConvertMoney(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(text.back(), 'T');
    // The first character that is neither a digit nor a point must be the closing T, which rules
    // out an "E+" in between.
    EXPECT_EQ(text.find_first_not_of("0123456789."), text.size() - 1) << text;
}

TEST(MoneyTest, GiftMoneyText) {
    // Shortening starts strictly above each round limit: 10000 stays in full while 10001 becomes
    // "10.001 K", and 1000000 stays while 1000001 becomes "1.000001 M". Seven significant digits
    // are kept, so 2147483647 gives 2147.484.
    const std::vector<MoneyCase> cases = {
        {"round ten thousand in full", 10000, "10000"},
        {"first thousands value", 10001, "10.001 K"},
        {"thousands", 12345, "12.345 K"},
        {"two decimals only when needed", 10010, "10.01 K"},
        {"top of thousands", 999999, "999.999 K"},
        {"round million in full", 1000000, "1000000"},
        {"seven significant digits", 1000001, "1.000001 M"},
        {"whole millions", 2000000, "2 M"},
        {"two and a half million", 2500000, "2.5 M"},
        {"largest gift cut to seven digits", std::numeric_limits<int32_t>::max(), "2147.484 M"},
        {"small amount", 500, "500"},
        {"zero", 0, "0"},
        {"negative small", -5, "-5"},
        {"negative never shortened", -20000, "-20000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The amounts above all fit 32 bits, so the cast loses nothing.
        EXPECT_EQ(MoneyText::GiftMoney(static_cast<int32_t>(c.amount)), c.text);
    }
}

TEST(MoneyTest, FloatTextUsesSevenSignificantDigits) {
    EXPECT_EQ(MoneyText::FloatText(1.5f), "1.5");
    // The zero before the point is not a significant digit, so seven digits follow it.
    EXPECT_EQ(MoneyText::FloatText(10.0f / 60.0f), "0.1666667");
    EXPECT_EQ(MoneyText::FloatText(20000.0f), "20000");
    EXPECT_EQ(MoneyText::FloatText(0.5f * 3.0f), "1.5");
}

TEST(MoneyTest, TextsKeepThePointUnderACommaLocale) {
    // The locale object takes ownership of the new facet, so nothing here deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(TavikUtility::ConvertMoney(1500), "1.5K");
    EXPECT_EQ(MoneyText::GiftMoney(12345), "12.345 K");
    EXPECT_FLOAT_EQ(NumberParse::GetFloat("12.5"), 12.5f);
    // The comma is refused even while the global locale calls it the decimal mark.
    EXPECT_EQ(NumberParse::GetFloat("12,5"), 0.0f);
    // The locale is global to the process and must be put back for later tests. The checks above
    // are EXPECTs, so a failed one still reaches this line.
    std::locale::global(previous);
}

TEST(MoneyTest, GetLongIsLenient) {
    // Blanks are trimmed at both ends only, one sign may lead, and the rest must be digits. A
    // number out of range gives 0, not the nearest limit, so a caller cannot tell a refused text
    // from a real "0".
    const std::vector<ParseLongCase> cases = {
        {"plain", "42", 42},
        {"blanks around", "  42  ", 42},
        {"tabs and newlines around", "\t-17\r\n", -17},
        {"plus sign", "+5", 5},
        {"leading zeros", "007", 7},
        {"largest", "9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"most negative", "-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"one past the largest", "9223372036854775808", 0},
        {"one past the most negative", "-9223372036854775809", 0},
        {"far out of range", "123456789012345678901234567890", 0},
        {"empty", "", 0},
        {"only blanks", " \t\n", 0},
        {"sign alone", "-", 0},
        {"two signs", "+-5", 0},
        {"letters after", "12a", 0},
        {"letters before", "abc12", 0},
        {"inner blank", "1 2", 0},
        {"blank after sign", "- 5", 0},
        {"fraction", "1.5", 0},
        {"hexadecimal", "0x10", 0},
        {"grouped", "1,000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberParse::GetLong(c.text), c.value);
    }
}

TEST(MoneyTest, GetFloatIsLenient) {
    // Digits are needed on at least one side of the point, so ".5" and "5." pass and "." does not.
    // Exponents and the words for infinity are refused, and 1 followed by 40 zeros exceeds the
    // largest float, about 3.4e38.
    const std::vector<ParseFloatCase> cases = {
        {"fraction", "12.5", 12.5f},
        {"whole negative", "-3", -3.0f},
        {"blanks around", " \t500\n", 500.0f},
        {"plus sign", "+2.25", 2.25f},
        {"no whole part", ".5", 0.5f},
        {"no fraction digits", "5.", 5.0f},
        {"point alone", ".", 0.0f},
        {"empty", "", 0.0f},
        {"sign alone", "+", 0.0f},
        {"two points", "1.2.3", 0.0f},
        {"comma decimal", "1,5", 0.0f},
        {"exponent", "1e3", 0.0f},
        {"letters", "abc", 0.0f},
        {"inner blank", "1 .5", 0.0f},
        {"not a number", "NaN", 0.0f},
        {"infinity", "inf", 0.0f},
        {"infinity spelled out", "-Infinity", 0.0f},
        {"beyond float range", "1" + std::string(40, '0'), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(NumberParse::GetFloat(c.text), c.value);
    }
}
