// What counts as UTF-8 before a text is upper-cased: anything else is shown as it came.
#include <gtest/gtest.h>

#include <string>

#include "engine/TextCase.h"

namespace {

TEST(TextCase, OnlyWellFormedUtf8IsUpperCased) {
    struct Case {
        std::string text;
        bool utf8;
    };
    const Case cases[] = {
        {"", true},
        {"vàng ươn ỹ", true},
        {"\xF0\x9F\x82\xA1", true},   // a playing card, four bytes
        {"\xC3", false},              // cut short
        {"\xC0\xAF", false},          // overlong slash
        {"\xE0\x80\xAF", false},      // overlong again
        {"\xED\xA0\x80", false},      // half of a UTF-16 pair
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\x80", false},              // a lone continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TextCase::IsUtf8(c.text), c.utf8) << c.text;
        if (!c.utf8) {
            EXPECT_EQ(engine::TextCase::Upper(c.text), c.text);
        }
    }
    EXPECT_EQ(engine::TextCase::Upper(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
