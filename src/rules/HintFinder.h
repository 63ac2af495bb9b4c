#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/TypeCard.h"

// What the hint raises for the local seat. It prefers the play a computer would make with this
// hand on this table (the ComputerChooser's move, given as `choice`), falls back to the smallest play the seat accepts,
// and when nothing is accepted it says to pass. Every play it names passes the seat's own checks (each card may be
// raised, the selection is sent, the hand model takes it), so pressing play after a hint never shows a notice.
class HintFinder {
public:
    struct Table {
        std::vector<uint8_t> hand;
        // What the seat must answer; none while it leads.
        std::optional<std::vector<uint8_t>> tableCards;
        TYPE_CARD tableType = TYPE_CARD::Unknow;
        bool mustHoldThreeOfSpades = false;  // the first hand since the table opened
        std::vector<uint8_t> choice;         // the computer's move for the seat; empty: none
    };
    struct Hint {
        bool pass = true;
        std::vector<uint8_t> cards;  // in the order to raise them
        TYPE_CARD type = TYPE_CARD::Unknow;
    };

    static Hint Find(const Table& table);
    // The kind the seat would send `cards` as, or none when any of its checks refuses them.
    static std::optional<TYPE_CARD> Accepts(const Table& table, const std::vector<uint8_t>& cards);
    // Every combination the hand holds, the lowest top card first, fewer cards before more.
    static std::vector<std::vector<uint8_t>> Combinations(const std::vector<uint8_t>& hand);
};
