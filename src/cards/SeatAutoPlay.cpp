/*
 * Raises each card with the click a tap would make, then checks the seat's selection, so a missing
 * or refused card stops it at once.
 */
#include "cards/SeatAutoPlay.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/PlayerSourthCard.h"
#include "rules/CardId.h"

bool SeatAutoPlay::Raise(PlayerSourthCard& seat, const std::vector<uint8_t>& cards) {
    for (uint8_t cardId : cards) {
        Card* card = seat.HeldCard(cardId);
        if (!card) return false;
        if (!card->isChooen) card->OnClick();
        if (!CardId::Holds(seat.listCardPlay, cardId)) return false;  // refused as it was raised
    }
    return true;
}
