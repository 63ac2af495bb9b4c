#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/TypeCard.h"

// The referee of what beats what. Given the combination on the table and a candidate play it says
// whether the play may go on it, and as which kind. It knows nothing of seats or turns (the
// opening three of spades is the seat's rule), so the simulator, the tests and a hint button can
// all ask it.
class BeatRule {
public:
    // The kind of `cards` led on an empty table: a single, pair, triple, four of a kind or a
    // straight of 3 to 13 cards (13 is the dragon straight, ThirteenWire). Nothing when the cards
    // form no combination, repeat an id or hold an id outside the deck.
    static std::optional<TYPE_CARD> Classify(const std::vector<uint8_t>& cards);

    // The kind `play` goes down as on `tableCards` of kind `tableType` (Unknow: a new round), or
    // nothing when it is not allowed. Cuts come back as QuarterQuarter.
    static std::optional<TYPE_CARD> Judge(TYPE_CARD tableType, const std::vector<uint8_t>& tableCards,
                                          const std::vector<uint8_t>& play);
};
