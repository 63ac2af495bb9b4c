#pragma once
#include <cstdint>

#include "rules/SeatView.h"
#include "rules/SourthCardComputer.h"

// The Hard computer. It cannot see the other hands, so at each turn it deals the cards it has
// not seen (neither in its hand nor on the table) to the other seats, as many as each holds,
// many times over, preferring the deals that explain how the other computers have played so far
// (the table's computer leads from its lowest card, answers by fixed habits); in every such deal
// it tries each move it may make (passing too, when it answers) and plays the rest of the hand
// out with the table's own computer in every seat. The move that wins most of those hands, and
// keeps fewest cards when it loses, is played. Its only inputs are the seat's view and a seed
// drawn from the computers' stream, so a seeded game replays exactly.
class HardComputer {
public:
    // How many imagined hands one decision plays out at most: deals × moves tried. Chosen so that
    // on a busy core the 99th percentile of the decisions stays under 50 ms and the slowest under
    // 200 ms, well inside the table's thinking delay (bench_levels, dade-sim --seats).
    static constexpr int PLAYOUT_BUDGET = 4000;
    static constexpr int MIN_DEALS = 12;
    static constexpr int MAX_DEALS = 300;
    // Shuffles tried for each imagined deal, to find one the other computers' play explains.
    static constexpr int SHUFFLES = 8;

    // `budget`: the playouts to spend (tests spend fewer, to play many hands).
    static ComputerMove Choose(const SeatView& view, uint64_t seed, int budget = PLAYOUT_BUDGET);
};
