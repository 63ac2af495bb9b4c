#include "cards/SeatAutoPlay.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/PlayerSourthCard.h"

bool SeatAutoPlay::Raise(PlayerSourthCard& seat, const std::vector<uint8_t>& cards) {
    for (uint8_t cardId : cards) {
        Card* card = seat.HeldCard(cardId);
        if (!card) return false;
        if (!card->isChooen) card->OnClick();
        const auto& raised = seat.listCardPlay;
        if (std::find(raised.begin(), raised.end(), cardId) == raised.end()) return false;  // refused as it was raised
    }
    return true;
}
