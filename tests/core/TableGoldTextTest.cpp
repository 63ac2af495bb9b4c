/*
 * Checks that GetMoneyFloat cuts instead of rounding, so 1999 gives "1K", and stays with M beyond
 * a billion, so 1500000000 gives "1500M".
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/MoneyText.h"

namespace {

TEST(MoneyText, GetMoneyFloatDropsTheFraction) {
    const std::pair<int64_t, std::string> cases[] = {
        {999, "999"},    {1000, "1K"}, {1999, "1K"}, {999999, "999K"},
        {1000000, "1M"}, {0, "0"},     {-5, "-5"},   {1500000000, "1500M"},
    };
    for (const auto& [gold, text] : cases) {
        SCOPED_TRACE(gold);
        EXPECT_EQ(MoneyText::GetMoneyFloat(gold), text);
    }
}

}  // namespace
