#pragma once
#include <cstdint>
#include <vector>

// Weights of the card table's money. Fines for cuts are counted in the table's entry gold, hand
// payments in its bet. Fixed for the game: every table, hint and simulator pays by the same weights.
class TavikRatio {
public:
    struct SourthCardRatio {
        static constexpr int32_t HAI_CO = 5;       // a 2 of hearts
        static constexpr int32_t HAI_RO = 4;       // a 2 of diamonds
        static constexpr int32_t HAI_NHEP = 3;     // a 2 of clubs
        static constexpr int32_t HAI_BICH = 2;     // a 2 of spades; a 2 weighs HAI_BICH + its suit
        static constexpr int32_t CARD_NORMAL = 1;  // an ordinary card left in hand
        static constexpr int32_t BA_BICH = 2;      // the three of spades
        static constexpr int32_t TU_QUY = 4;       // a four of a kind
        static constexpr int32_t THUA_CONG = 5;    // caught with all thirteen cards (thua cóng)

        // HAI_BICH + suit: 2, 3, 4, 5 for ♠ ♣ ♦ ♥.
        static int64_t TwoWeight(uint8_t id);
        // What a loser pays the winner for the cards `hand` still holds, at `goldBet` a card.
        static int64_t MoneyLose(const std::vector<uint8_t>& hand, int64_t goldBet);
    };
};
