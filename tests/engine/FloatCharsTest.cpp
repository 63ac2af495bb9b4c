// The printf and strtod stand-ins give what std::to_chars and std::from_chars give, so the
// browser's build (which has only the stand-ins) shows and reads numbers as the desktop does.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/FloatChars.h"

namespace {

using engine::FloatChars;

// The reference text for a float at the given number of significant digits. std::to_chars writes
// no terminating null, so the string is built from the end pointer it returns.
std::string RealGeneral(float v, int precision) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    return std::string(buf, end);
}

std::string RealFixed(double v) {
    // Fixed form can be long: 1e308 takes 309 characters and 5e-324 takes 326.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, end);
}

TEST(FloatChars, TheStandInsMatchTheLibraryOnChosenValues) {
    const double values[] = {0.0,     -0.0,     1.0,    0.1,   10.001,  123456789.0,        1e20, 1e-7, 2.5e-5,
                             1.0 / 3, 999999.5, 5e-324, 1e308, -42.125, 0.30000000000000004};
    for (double v : values) {
        EXPECT_EQ(FloatChars::ShortestFixedByPrintf(v), RealFixed(v)) << v;
        const float f = static_cast<float>(v);
        // With 7 digits the general form turns to an exponent below 1e-4 and from 1e7 up, so
        // 123456789 becomes 1.234568e+08 while 999999.5 stays as it is.
        EXPECT_EQ(FloatChars::GeneralByPrintf(f, 7), RealGeneral(f, 7)) << v;
    }
}

TEST(FloatChars, TheStandInsMatchTheLibraryOnManyRandomValues) {
    // The fixed seed gives the same generator sequence on every run.
    std::mt19937_64 random(20261224);
    // Drawing the exponent evenly spreads the values over many powers of ten; drawing the value
    // itself evenly would put nearly all of them close to the upper limit.
    std::uniform_real_distribution<double> exponent(-12, 15);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double v = unit(random) * std::pow(10.0, exponent(random));
        // ASSERT ends the test at the first mismatch instead of printing up to 20000 of them.
        ASSERT_EQ(FloatChars::ShortestFixedByPrintf(v), RealFixed(v)) << v;
        const float f = static_cast<float>(v);
        ASSERT_EQ(FloatChars::GeneralByPrintf(f, 7), RealGeneral(f, 7)) << v;
        // The float is written as a double, so the text often has more digits than a float needs,
        // and both readers must round it to the same float.
        const std::string text = RealFixed(static_cast<double>(f));
        float real = 0, standIn = 0;
        ASSERT_TRUE(FloatChars::ParseFixedByStrtod(text, standIn)) << text;
        std::from_chars(text.data(), text.data() + text.size(), real, std::chars_format::fixed);
        ASSERT_EQ(standIn, real) << text;
    }
}

TEST(FloatChars, ReadingRefusesWhatTheFixedFormDoesNot) {
    struct Case {
        const char* text;
        bool read;
        float value;
    };
    const Case cases[] = {
        {"12.5", true, 12.5f}, {"-0.25", true, -0.25f}, {"7.", true, 7.0f}, {".5", true, 0.5f},
        {"", false, 0},        {".", false, 0},         {"-", false, 0},    {"1e5", false, 0},
        {"1.2.3", false, 0},   {"+1", false, 0},        {" 1", false, 0},   {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a reader that reports success without storing a value is caught.
        float standIn = -1, real = -1;
        EXPECT_EQ(FloatChars::ParseFixedByStrtod(c.text, standIn), c.read) << c.text;
        EXPECT_EQ(FloatChars::ParseFixed(c.text, real), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(standIn, c.value) << c.text;
            EXPECT_EQ(real, c.value) << c.text;
        }
    }
}

}  // namespace
