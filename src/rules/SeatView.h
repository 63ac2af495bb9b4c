#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "rules/NorthCardHand.h"
#include "rules/TypeCard.h"

// Everything one seat can know about the hand at its turn: its own cards, what has been put on
// the table, how many cards each seat holds, who passed, who put the 2 on the table. The levels
// that think (Easy, Hard) are given this and nothing else, so they cannot look into another
// hand: two deals that agree on it give the same move.
struct SeatView {
    int seat = 0;
    std::vector<uint8_t> hand;  // ascending
    std::array<int, NorthCardHand::SEATS> handSizes{};
    std::vector<uint8_t> played;  // every card on the table so far this hand
    TYPE_CARD tableType = TYPE_CARD::Unknow;
    std::vector<uint8_t> tableCards;  // empty: this seat leads
    std::vector<int32_t> passes;
    std::vector<NorthCardHand::TurnSeen> turns;  // every play and pass so far, as the table saw it
    bool last2FromLocalSeat = false;
    bool opened = false;
    bool opensWithThreeOfSpades = false;
    bool isAIEnable = false;  // the plain answers are on (the local seat is down to six cards)
    NorthCardHand::Stake stake;

    // The view of `seat`, whose turn it is, in `hand`. Of the other hands only their sizes are read.
    static SeatView Of(const NorthCardHand& hand, int seat, bool isAIEnable);

    bool IsLead() const { return tableCards.empty(); }
    // The first play of the hand, which must hold the three of spades.
    bool MustHoldThreeOfSpades() const { return !opened && opensWithThreeOfSpades; }
};
