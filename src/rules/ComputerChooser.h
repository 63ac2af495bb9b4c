#pragma once
#include <cstddef>
#include <functional>

#include "rules/NorthCardHand.h"
#include "rules/SeatView.h"
#include "rules/SourthCardComputer.h"

// Decides a computer's move at the Tiến lên table: for the computer seats, for the local seat
// under --autoplay, for the hint's first choice and for the simulator alike, so all of them
// answer the same position the same way. It reads the hand model and nothing else, and keeps the
// one switch of the hand: once the local player plays with six cards or fewer in hand, every
// finder answers a single with the first card that beats it (the plain answers).
class ComputerChooser {
public:
    static constexpr size_t PLAIN_ANSWERS_HAND = 6;

    // Thinks for a seat that is not Normal (Easy or Hard): its move from what the seat can see.
    // The table draws the seed from its computers' stream only when one is asked.
    using Thinker = std::function<ComputerMove(const SeatView& view)>;

    // A new hand: the plain answers are off again.
    void NewHand() { plainAnswers = false; }
    // The local seat plays (or tries to) holding `handSize` cards.
    void LocalSeatPlays(size_t handSize);
    bool PlainAnswers() const { return plainAnswers; }

    // The move of `seat`, whose turn it is in `hand`. A seat out of the round passes again. With
    // no thinker the seat plays its plain finder (Normal); a thinker that finds no opening play
    // leaves the opening to the finder. Wait: the finder has no answer to this kind at all.
    ComputerMove Choose(const NorthCardHand& hand, int seat, const Thinker& thinker = {}) const;
    // The first play of the hand is the opener's, with the three of spades.
    static bool IsOpening(const NorthCardHand& hand, int seat);

private:
    bool plainAnswers = false;
};
