#pragma once
#include <cstdint>
#include <vector>

class PlayerSourthCard;

// --autoplay: the local seat takes its turn with the move a computer would make, through the
// player's own controls. This raises the cards as taps would; the turns then press play, or pass
// when there is no move or the seat's own rules refuse it.
class SeatAutoPlay {
public:
    // False when the seat does not hold a card or drops the selection as it is raised.
    static bool Raise(PlayerSourthCard& seat, const std::vector<uint8_t>& cards);
};
