#pragma once
// Tiến lên, northern rules (tiến lên miền Bắc). Four players share one 52-card deck, thirteen
// cards each. Ranks run from 3 up to A and then 2 (heo, the strongest card); within a rank the
// suits rank spades (bích), clubs (nhép), diamonds (rô), hearts (cơ). The holder of the three of
// spades (ba bích) opens the hand. A play is a single (lẻ), a pair (đôi: one rank, one colour),
// three of a kind (sám cô), four of a kind (tứ quý) or a straight (dây: three or more consecutive
// ranks of one suit). The next players answer in turn with the same kind and number of cards,
// higher: a single of the same suit, a pair by its higher card, a straight of the same length by
// its top card; any 2 beats an ordinary single. A 2 or a pair of 2s is beaten by higher 2s or cut
// (chặt) by a four of a kind, and a four of a kind is cut by a higher one; cuts are fined. A player
// who passes (bỏ lượt) is out until the round (vòng) ends, that is until three players have
// passed; the last to have played then leads anything. Four 2s at the deal win at once (ăn
// trắng), so does the dragon straight (sảnh rồng) of all thirteen ranks. The first to shed every
// card wins and the others pay for the cards they still hold, heavily for unplayed 2s (thối heo)
// and most for not having played a card at all (thua cóng).
//
// A card is one unsigned byte: rank * 4 + suit. Comparing two ids compares the cards, rank first.
#include <algorithm>
#include <cstdint>
#include <vector>

class CardId {
public:
    static constexpr uint8_t FIRST = 8;  // three of spades, the lowest card
    static constexpr uint8_t LAST = 59;  // two of hearts, the highest card
    static constexpr uint8_t THREE_OF_SPADES = 8;
    static constexpr int RANK_THREE = 2;
    static constexpr int RANK_TWO = 14;

    static constexpr int BICH = 0;  // spades, black
    static constexpr int NHEP = 1;  // clubs, black
    static constexpr int RO = 2;    // diamonds, red
    static constexpr int CO = 3;    // hearts, red

    static constexpr int Rank(uint8_t id) { return id >> 2; }
    static constexpr int Suit(uint8_t id) { return id & 3; }
    static constexpr bool IsTwo(uint8_t id) { return (id & ~3) == 56; }
    // Bit 1 carries the colour: diamonds and hearts have it.
    static constexpr bool IsRed(uint8_t id) { return (id & 2) != 0; }
    static constexpr bool SameColour(uint8_t a, uint8_t b) { return IsRed(a) == IsRed(b); }
    static constexpr bool IsInDeck(uint8_t id) { return id >= FIRST && id <= LAST; }
    static constexpr uint8_t Make(int rank, int suit) { return static_cast<uint8_t>(rank * 4 + suit); }
    // Whether the card is among these (a hand, a play).
    static bool Holds(const std::vector<uint8_t>& cards, uint8_t id) {
        return std::find(cards.begin(), cards.end(), id) != cards.end();
    }
};
