/*
 * Copies out of a running hand what one seat may know, so the view stays as it was when later
 * moves change the hand.
 */
#include "rules/SeatView.h"

#include <algorithm>

SeatView SeatView::Of(const NorthCardHand& hand, int seat, bool isAIEnable) {
    SeatView view;
    view.seat = seat;
    view.hand = hand.Hand(seat);
    // MoveList finds groups among neighbours and straights by binary search, so both need this
    // order.
    std::sort(view.hand.begin(), view.hand.end());
    for (int s = 0; s < NorthCardHand::SEATS; ++s)
        view.handSizes[static_cast<size_t>(s)] = static_cast<int>(hand.Hand(s).size());
    view.played = hand.Played();
    view.tableType = hand.TableType();
    view.tableCards = hand.TableCards();
    view.passes = hand.Passes();
    view.turns = hand.Turns();
    view.last2FromLocalSeat = hand.IsLast2FromLocalSeat();
    view.opened = hand.IsOpened();
    view.opensWithThreeOfSpades = hand.OpensWithThreeOfSpades();
    view.isAIEnable = isAIEnable;
    view.stake = hand.Stakes();
    return view;
}
