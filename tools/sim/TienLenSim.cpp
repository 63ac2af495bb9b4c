/*
 * Plays whole hands through the hand model and sorts each one's events into per-seat counters. One
 * seeded stream feeds all the deals, so each hand draws on from where the one before stopped. A
 * hand that fails or has no winner is counted as stuck and none of its events are used.
 */
#include "sim/TienLenSim.h"

#include "engine/RandomStream.h"
#include "rules/GoldMath.h"
#include "rules/HandPlayout.h"

TienLenSim::Tally TienLenSim::Run(int64_t hands, uint64_t seed, NorthCardHand::Stake stake, const Progress& progress) {
    Tally tally;
    tally.stake = stake;
    engine::RandomStream deal(seed);
    // Captured by reference so that every draw advances the one stream declared above, which must
    // outlive this function object.
    const NorthCardHand::Draw draw = [&deal](uint32_t n) { return deal.Below(n); };
    for (int64_t hand = 0; hand < hands; ++hand) {
        const HandPlayout::Result r = HandPlayout::PlayHand(draw, stake);
        // Counted before the check, so stuck hands stay in the total that averages divide by.
        ++tally.hands;
        if (!r.error.empty() || r.winner < 0) {
            ++tally.stuck;
            continue;
        }
        for (const HandEvent& e : r.events) {
            // Keeps events that carry no valid seat from indexing outside the array.
            if (e.seat < 0 || e.seat >= NorthCardHand::SEATS) continue;
            Seat& s = tally.seats[static_cast<size_t>(e.seat)];
            switch (e.kind) {
                case HandEvent::Kind::Played:
                    ++s.plays;
                    ++tally.plays;
                    break;
                case HandEvent::Kind::Cut:
                    ++s.cuts;
                    break;
                case HandEvent::Kind::Fined:
                    ++s.fines;
                    s.finesPaid = GoldMath::Add(s.finesPaid, e.money);
                    break;
                case HandEvent::Kind::Won:
                    ++s.wins;
                    // The fast-win flag belongs to the whole hand, so it is credited to the seat
                    // named by the Won event.
                    if (r.fastWin) ++s.fastWins;
                    break;
                case HandEvent::Kind::Paid:
                    ++s.losses;
                    s.paid = GoldMath::Add(s.paid, e.money);
                    break;
                default:
                    break;
            }
        }
        if (progress && tally.hands % 1024 == 0) progress(tally.hands, hands);
    }
    // Also covers a stuck hand that fell on a multiple of 1024, where the continue skipped the
    // report.
    if (progress) progress(tally.hands, hands);
    return tally;
}
