#include "cards/SeatAutoPlay.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "core/GameStatic.h"
#include "rules/CardId.h"

std::vector<uint8_t> SeatAutoPlay::Choose(PlayerSourthCard& seat) {
    seat.computer.isAIEnable = GameStatic::isAIEnable;
    if (!seat.listCardRecevice) {
        // Leading: the hand's opening while the three of spades is still held, else a free lead.
        return CardId::Holds(seat.listIdCard, CardId::THREE_OF_SPADES) ? seat.computer.Check3Bich(seat.listIdCard)
                                                                       : seat.computer.CheckPlayFree(seat.listIdCard);
    }
    GameNorthCard* table = seat.Table();
    ComputerMove move = seat.computer.FindAnswer(seat.type_card_recevice, *seat.listCardRecevice, seat.listIdCard,
                                                 table && table->Hand().IsLast2FromLocalSeat());
    return move.kind == MoveKind::Play ? move.cards : std::vector<uint8_t>{};
}

void SeatAutoPlay::TakeTurn(PlayerSourthCard& seat) {
    if (seat.IsComputer() || seat.isLock || seat.isQuitInnings || GameNorthCard::isEndGame) return;
    seat.UnSelectCard();
    const std::vector<uint8_t> cards = Choose(seat);
    if (!cards.empty() && SelectAndPlay(seat, cards)) return;
    if (!seat.isLock && !seat.isQuitInnings) {
        seat.UnSelectCard();
        seat.LeftTurn();
    }
}

bool SeatAutoPlay::SelectAndPlay(PlayerSourthCard& seat, const std::vector<uint8_t>& cards) {
    for (uint8_t cardId : cards) {
        auto it = seat.listCardStore.find(cardId);
        if (it == seat.listCardStore.end()) return false;
        if (!it->second->isChooen) it->second->OnClick();
        if (!CardId::Holds(seat.listCardPlay, cardId)) return false;  // refused as it was raised
    }
    seat.PlayCard();
    return seat.IsSending();
}
