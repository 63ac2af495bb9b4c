/*
 * Plays a seat that gives cards away: chance decides when it leads a random single, spends a 2
 * early or passes despite having an answer. With no legal move it passes; a lead is always taken
 * from the legal list, other answers from the finder. Every roll draws on the one seed, so adding
 * or moving a roll changes those after it.
 */
#include "rules/EasyComputer.h"

#include "rules/CardId.h"
#include "rules/MoveList.h"

namespace {

// A few chances from one seed, each taken from its digits in turn.
class Chances {
public:
    // Seed 4237 makes the first Percent roll 37 and leaves 42 for the next. Once the digits run
    // out, each roll is 0.
    explicit Chances(uint64_t seed) : bits(seed) {}
    bool Percent(uint32_t p) {
        const uint32_t roll = static_cast<uint32_t>(bits % 100);
        bits /= 100;
        return roll < p;
    }
    // `n` must not be 0, hence the caller's check for an empty list.
    uint32_t Below(uint32_t n) {
        const uint32_t roll = static_cast<uint32_t>(bits % n);
        bits /= n;
        return roll;
    }

private:
    uint64_t bits;
};

ComputerMove Play(const MoveList::Move& m) {
    ComputerMove move;
    move.kind = MoveKind::Play;
    move.cards = m.cards;
    move.type = m.type;
    return move;
}

}  // namespace

ComputerMove EasyComputer::Choose(const SeatView& view, uint64_t seed) {
    Chances chance(seed);
    const std::vector<MoveList::Move> moves = MoveList::Legal(view);
    ComputerMove pass;
    pass.kind = MoveKind::Pass;
    if (moves.empty()) return pass;

    if (view.IsLead()) {
        // A single picked from the hand: pairs and straights come apart.
        if (!view.MustHoldThreeOfSpades() && chance.Percent(RANDOM_LEAD)) {
            std::vector<size_t> singles;
            for (size_t k = 0; k < moves.size(); ++k)
                if (moves[k].cards.size() == 1) singles.push_back(k);
            if (!singles.empty()) return Play(moves[singles[chance.Below(static_cast<uint32_t>(singles.size()))]]);
        }
        SourthCardComputer finder;
        finder.isAIEnable = view.isAIEnable;
        std::vector<uint8_t> lead =
            view.MustHoldThreeOfSpades() ? finder.Check3Bich(view.hand) : finder.CheckPlayFree(view.hand);
        // The match is card by card in order; a lead that differs falls through to the first legal
        // move, so a lead never ends in a pass.
        for (const MoveList::Move& m : moves)
            if (m.cards == lead) return Play(m);
        return Play(moves.front());
    }

    // Each 2 among the moves gets its own roll until one succeeds.
    if (view.tableType == TYPE_CARD::Single) {
        // The first 2 it holds goes on the single.
        for (const MoveList::Move& m : moves)
            if (m.type == TYPE_CARD::Single2 && chance.Percent(EARLY_TWO)) return Play(m);
    }
    SourthCardComputer finder;
    finder.isAIEnable = view.isAIEnable;
    ComputerMove move = finder.FindAnswer(view.tableType, view.tableCards, view.hand, view.last2FromLocalSeat);
    // A Wait from the finder becomes a pass here too.
    if (move.kind != MoveKind::Play) return pass;
    // A four of a kind must get past both this roll and the next.
    if (move.type == TYPE_CARD::QuarterQuarter && chance.Percent(MISSED_CUT)) return pass;
    if (chance.Percent(MISSED_ANSWER)) return pass;
    return move;
}
