#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/TypeCard.h"

// The local seat's judge of a selection: what the play button does with the cards the player
// raised. It speaks the seat's own rules (its notices, its silent refusals, the first-hand and
// last-2 rules are the seat's) and holds no state, so the tests and the autoplay ask it directly.
class SelectionCheck {
public:
    struct Verdict {
        enum Kind {
            Send,     // send `cards` as `type`
            Notice,   // refuse with the notice of `noticeKey`
            Pass,     // the play button passes (three 2s on the table)
            Nothing,  // refuse silently: the selection stays raised, the timer runs on
        };
        Kind kind = Nothing;
        TYPE_CARD type = TYPE_CARD::Unknow;
        std::vector<uint8_t> cards;
        std::string noticeKey;
    };

    // A lead on an empty table. The cards go out sorted. Thirteen cards in one straight are the
    // dragon straight, which ends the hand at once.
    static Verdict CheckPlayerPlay(const std::vector<uint8_t>& selection);
    // An answer to `table` (of kind `tableType`). The cards go out in the order they were raised.
    static Verdict CheckInterceptor(const std::vector<uint8_t>& table, TYPE_CARD tableType,
                                    const std::vector<uint8_t>& selection);
    // Raising `idCard` would leave only 2s behind it in a hand of two or more cards.
    static bool LeavesTwoLast(const std::vector<uint8_t>& hand, uint8_t idCard);

private:
    static Verdict Send(std::vector<uint8_t> cards, TYPE_CARD type);
    static Verdict Notice(const char* key);
    static Verdict Nothing();
};
