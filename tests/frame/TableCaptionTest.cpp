// The table caption's coin word in capitals, for every letter the two languages (and a
// translator's slip) may bring.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/GameStatic.h"
#include "core/Helper.h"
#include "frame/Game.h"

namespace {

TEST(TableCaption, TheCoinWordIsUpperCasedLetterByLetter) {
    struct Case {
        const char* coin;
        const char* upper;
    };
    const Case cases[] = {
        {"vàng", "VÀNG"},
        {"đồng xu ươn ỹ", "ĐỒNG XU ƯƠN Ỹ"},
        {"ĺľňž", "ĹĽŇŽ"},  // Latin Extended-A lower cases sit at even points too
        {"ÿ", "Ÿ"},
        {"GOLD", "GOLD"},
        {"bad \xC3", "bad \xC3"},  // not UTF-8: shown as it came
    };
    GameStatic::Reset();
    GameStatic::tableId = "A001";
    GameStatic::gameId = "DADE";
    GameStatic::goldBet = 50;
    for (const Case& c : cases) {
        Helper::Reset();
        Helper::Node = nlohmann::json{{"en", {{"coin", c.coin}}}};
        EXPECT_EQ(Game::TableCaption(), std::string("ID:A001 DADE 50") + c.upper) << c.coin;
    }
    Helper::Reset();
    GameStatic::Reset();
}

}  // namespace
