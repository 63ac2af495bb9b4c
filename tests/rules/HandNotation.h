#pragma once
// Hands written as text in tests: Hand("3♠ 4♠ 5♥") or Hand("3s 4s 5h"). A card is its rank
// (3 … 10 or T, J, Q, K, A, 2) followed by its suit (♠ ♣ ♦ ♥ or s c d h). A typo throws, so the
// test fails with the bad token instead of testing some other hand.
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/CardId.h"
#include "rules/SourthCardUtility.h"

inline uint8_t Card(const std::string& text) {
    static const char* const SUITS[4][2] = {{"♠", "s"}, {"♣", "c"}, {"♦", "d"}, {"♥", "h"}};
    for (int suit = 0; suit < 4; ++suit) {
        for (const char* symbol : SUITS[suit]) {
            const std::string s(symbol);
            if (text.size() <= s.size() || text.compare(text.size() - s.size(), s.size(), s) != 0) continue;
            std::string rank = text.substr(0, text.size() - s.size());
            if (rank == "T" || rank == "t") rank = "10";
            for (int value = CardId::RANK_THREE; value <= CardId::RANK_TWO; ++value) {
                if (SourthCardUtility::GetNameCard(value) == rank) return CardId::Make(value, suit);
            }
        }
    }
    throw std::invalid_argument("not a card: '" + text + "'");
}

inline std::vector<uint8_t> Hand(const std::string& text) {
    std::vector<uint8_t> ids;
    std::istringstream in(text);
    for (std::string token; in >> token;) ids.push_back(Card(token));
    return ids;
}

// The reverse, for failure messages: {8, 27} → "3♠ 7♥".
inline std::string Notation(const std::vector<uint8_t>& ids) {
    std::string out;
    for (uint8_t id : ids) {
        if (!out.empty()) out += ' ';
        if (CardId::IsInDeck(id)) {
            out += SourthCardUtility::GetNameCard(CardId::Rank(id)) + SourthCardUtility::GetRankCard(CardId::Suit(id));
        } else {
            out += "#" + std::to_string(id);
        }
    }
    return out;
}
