#include "rules/LevelComputer.h"

#include "rules/EasyComputer.h"
#include "rules/HardComputer.h"

ComputerMove LevelComputer::Choose(ComputerLevel::Level level, const SeatView& view, uint64_t seed) {
    if (level == ComputerLevel::Easy) return EasyComputer::Choose(view, seed);
    if (level == ComputerLevel::Hard) return HardComputer::Choose(view, seed);
    // Normal, for a caller that keeps no finder of its own: the same answers, from a fresh one.
    SourthCardComputer finder;
    finder.isAIEnable = view.isAIEnable;
    if (!view.IsLead()) return finder.FindAnswer(view.tableType, view.tableCards, view.hand, view.last2FromLocalSeat);
    ComputerMove move;
    move.cards = view.opened ? finder.CheckPlayFree(view.hand) : finder.Check3Bich(view.hand);
    move.kind = move.cards.empty() ? MoveKind::Wait : MoveKind::Play;
    move.type = finder.Type_card();
    return move;
}
