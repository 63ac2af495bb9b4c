#pragma once
#include <cstdint>
#include <vector>

class PlayerSourthCard;

// --autoplay: the local seat takes its turn with the same finder a computer seat uses, and plays
// it through the player's own controls: it raises the cards as taps would, then presses play, or
// pass when the finder has nothing or the seat's own rules refuse the move.
class SeatAutoPlay {
public:
    static void TakeTurn(PlayerSourthCard& seat);
    // The finder's move for the seat's turn; empty for a pass.
    static std::vector<uint8_t> Choose(PlayerSourthCard& seat);

private:
    static bool SelectAndPlay(PlayerSourthCard& seat, const std::vector<uint8_t>& cards);
};
