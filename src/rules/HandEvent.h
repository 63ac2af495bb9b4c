#pragma once
#include <cstdint>
#include <vector>

#include "rules/TypeCard.h"

// What one operation of the hand model made happen, in the order it happened. The table shows
// each of them (flights, captions, notices, amounts); a simulator just counts them.
struct HandEvent {
    enum class Kind {
        Dealt,       // `seat` was dealt `cards`
        Played,      // `seat` put `cards` of kind `type` on the table
        Passed,      // `seat` passed (bỏ lượt); `other` is 1 when it had passed already this round
        RoundEnded,  // three seats passed: the table is cleared and `seat` leads
        Cut,         // `seat` cut `other`'s play of kind `type` with a four of a kind (chặt)
        Fined,       // at the round's end `seat`, who was cut, pays `money` to `other`
        Won,         // `seat` won the hand by a play of kind `type`; `money` is the pot
        Paid,        // `seat` pays `money` to the winner `other` for the cards it still holds
        Refused,     // nothing happened: the move of `seat` is not allowed now
    };

    Kind kind = Kind::Refused;
    int32_t seat = -1;
    int32_t other = -1;
    TYPE_CARD type = TYPE_CARD::Unknow;
    std::vector<uint8_t> cards;
    int64_t money = 0;
};
