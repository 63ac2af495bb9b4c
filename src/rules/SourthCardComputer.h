#pragma once
#include <cstdint>
#include <vector>

#include "rules/TypeCard.h"

// What a computer seat does with its turn.
enum class MoveKind {
    Play,  // send `cards`
    Pass,  // the finder found nothing: pass at once
    Wait,  // the finder has no answer to this kind at all: the seat's turn timer decides
};

struct ComputerMove {
    MoveKind kind = MoveKind::Wait;
    std::vector<uint8_t> cards;  // ascending; empty unless kind is Play
    TYPE_CARD type = TYPE_CARD::Unknow;
};

// The move finder of a computer seat. It is deliberately plain: it looks at its lowest cards
// first, keeps to simple shapes and has no answer at all to triples and fours. No operation
// changes the hand it is given; whenever one returns cards it records their kind in `type`, and
// when it returns nothing `type` is left as it was. Its moves depend only on the hand, the table
// and `isAIEnable`, so a seat replays the same way for the same deal.
class SourthCardComputer {
public:
    // The plain answers (ComputerChooser turns them on for the hand). While on, a single is
    // answered with the first card that beats it rather than the careful choice.
    bool isAIEnable = false;

    TYPE_CARD Type_card() const { return type; }
    void Type_card(TYPE_CARD value) { type = value; }

    // The opening play with the three of spades; empty when the hand lacks it.
    std::vector<uint8_t> Check3Bich(const std::vector<uint8_t>& listIdCard);
    // The lead of a new round; a play for every non-empty hand.
    std::vector<uint8_t> CheckPlayFree(const std::vector<uint8_t>& listIdCard);
    // Whether the 2s should go now, so that a 2 is not left as the last card.
    bool CheckQuan2Cuoi(const std::vector<uint8_t>& arr);
    // The 2s to lead with: the red ones if any, else the black ones. Records no kind.
    std::vector<uint8_t> CheckPlay2(const std::vector<uint8_t>& arr);
    // The card answering the single `idCardCheck`, or 0.
    uint8_t CheckSingle(uint8_t idCardCheck, const std::vector<uint8_t>& listIdCard);
    // The pair answering the pair `arrCheck` (same colour only), or empty.
    std::vector<uint8_t> CheckDoi(const std::vector<uint8_t>& arrCheck, const std::vector<uint8_t>& listIdCard);
    // A four of a kind to cut 2s with, or empty. The seat passes 0: a four on the table is never
    // answered, so the card to beat is not looked at.
    std::vector<uint8_t> CheckTuQuy(const std::vector<uint8_t>& listIdCard, uint8_t idCardCheck);
    // A straight of `lenght` cards whose top beats `idCardCheck`, or empty. 2s never join it.
    std::vector<uint8_t> CheckDay(uint8_t idCardCheck, int lenght, const std::vector<uint8_t>& listIdCard);
    // Records the straight kind of a length: 3 → ThirdWire … 13 → ThirteenWire; other lengths
    // leave `type` alone.
    void CheckTypeCardForWire(int lenght);
    // All four 2s at the deal: records QuarterQuarter2.
    bool CheckFastWin(const std::vector<uint8_t>& listArr);

    // The whole answer of a computer seat to `tableCards` of kind `tableType`, by the kinds it
    // knows. `isLast2FromLocalSeat`: the single 2 or pair of 2s on the table came from the local
    // player (NorthCardHand::IsLast2FromLocalSeat).
    // A computer's 2 on top makes the hand forget it.
    ComputerMove FindAnswer(TYPE_CARD tableType, const std::vector<uint8_t>& tableCards,
                            const std::vector<uint8_t>& listIdCard, bool isLast2FromLocalSeat);

private:
    TYPE_CARD type = TYPE_CARD::Unknow;

    std::vector<uint8_t> Found(std::vector<uint8_t> cards, TYPE_CARD kind);
};
