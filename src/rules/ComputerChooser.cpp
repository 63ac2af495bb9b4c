/*
 * Picks a seat's move in order: a seat already out passes, a thinker is asked if there is one, and
 * otherwise a fresh finder answers the table or leads. The plain-answers switch reaches both the
 * thinker's view and the finder.
 */
#include "rules/ComputerChooser.h"

void ComputerChooser::LocalSeatPlays(size_t handSize) {
    if (handSize <= PLAIN_ANSWERS_HAND) plainAnswers = true;
}

bool ComputerChooser::IsOpening(const NorthCardHand& hand, int seat) {
    return !hand.IsOpened() && hand.TableCards().empty() && seat == hand.Opener();
}

ComputerMove ComputerChooser::Choose(const NorthCardHand& hand, int seat, const Thinker& thinker) const {
    ComputerMove move;
    if (hand.HasPassed(seat)) {
        move.kind = MoveKind::Pass;
        return move;
    }
    const bool opening = IsOpening(hand, seat);
    if (thinker) {
        move = thinker(SeatView::Of(hand, seat, plainAnswers));
        if (move.kind == MoveKind::Play || !opening) return move;
        // Drops whatever the thinker filled in, since the lead below returns `move` as it stands
        // when the finder gives no cards.
        move = {};
    }
    SourthCardComputer finder;
    finder.isAIEnable = plainAnswers;
    const std::vector<uint8_t>& cards = hand.Hand(seat);
    if (!hand.TableCards().empty())
        return finder.FindAnswer(hand.TableType(), hand.TableCards(), cards, hand.IsLast2FromLocalSeat());
    move.cards = opening ? finder.Check3Bich(cards) : finder.CheckPlayFree(cards);
    if (move.cards.empty()) return move;
    move.kind = MoveKind::Play;
    move.type = finder.Type_card();
    return move;
}
