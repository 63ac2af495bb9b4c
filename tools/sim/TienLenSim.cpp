/*
 * Plays a number of Tiến lên hands one after another and adds up what happened to each seat. Run
 * deals from one seeded stream and feeds the computers' choices from a second, passing both to
 * HandPlayout::PlayHand as callbacks. Two more callbacks time the decisions while a hand is
 * played; the other counts are read from its events once it has ended. The Seat methods then turn
 * those raw counts and times into rates and quantiles.
 */
#include "sim/TienLenSim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "engine/RandomStream.h"
#include "rules/GoldMath.h"
#include "rules/HandPlayout.h"
#include "rules/LevelComputer.h"

namespace {
// The computers' stream is kept apart from the deal's, from a seed of its own.
constexpr uint64_t COMPUTER_STREAM = 0x5EA7C0DEull;
constexpr double Z95 = 1.959963984540054;
}  // namespace

std::array<double, 2> TienLenSim::Seat::WinInterval(int64_t hands) const {
    // No hands would mean dividing by zero. For 25 wins in 100 hands the centre is about 0.259 and
    // the half width 0.084, giving roughly 0.175 to 0.343.
    if (hands <= 0) return {0.0, 0.0};
    const double n = static_cast<double>(hands);
    const double p = static_cast<double>(wins) / n;
    const double z2 = Z95 * Z95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double TienLenSim::Seat::ThinkingMean() const {
    if (thinking.empty()) return 0.0;
    return std::accumulate(thinking.begin(), thinking.end(), 0.0) / static_cast<double>(thinking.size());
}

double TienLenSim::Seat::ThinkingQuantile(double share) const {
    if (thinking.empty()) return 0.0;
    // nth_element reorders what it works on, so it gets a copy and thinking keeps the order of the
    // decisions.
    std::vector<double> sorted = thinking;
    // Rank rounded up, then made zero-based: share 0.5 of 5 times gives ceil(2.5) - 1 = 2, the
    // middle one.
    const size_t at =
        std::min(sorted.size() - 1, static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
    return sorted[at];
}

double TienLenSim::Seat::ThinkingWorst() const {
    return thinking.empty() ? 0.0 : *std::max_element(thinking.begin(), thinking.end());
}

TienLenSim::Tally TienLenSim::Run(int64_t hands, uint64_t seed, NorthCardHand::Stake stake, const Progress& progress,
                                  const Levels& levels) {
    using Clock = std::chrono::steady_clock;
    Tally tally;
    tally.stake = stake;
    tally.levels = levels;
    engine::RandomStream deal(seed);
    // A separate generator, so a computer's choice never moves the deal stream on.
    engine::RandomStream computer(seed ^ COMPUTER_STREAM);
    const NorthCardHand::Draw draw = [&deal](uint32_t n) { return deal.Below(n); };

    // A decision runs from the question to the step that carries its move out.
    int asked = -1;
    Clock::time_point askedAt;
    const HandPlayout::Question onQuestion = [&asked, &askedAt](const HandPlayout::Position& p) {
        asked = p.seat;
        askedAt = Clock::now();
    };
    const HandPlayout::Step onStep = [&asked, &askedAt, &tally](const NorthCardHand&, const std::vector<HandEvent>&) {
        if (asked < 0) return;
        tally.seats[static_cast<size_t>(asked)].thinking.push_back(
            std::chrono::duration<double>(Clock::now() - askedAt).count());
        // Cleared so that a step with no question before it adds no time.
        asked = -1;
    };
    HandPlayout::Seats seats;
    seats.levels = levels;
    seats.choose = [&computer, &levels](int seat, const SeatView& view) {
        return LevelComputer::Choose(levels[static_cast<size_t>(seat)], view, computer.Next());
    };
    for (int64_t hand = 0; hand < hands; ++hand) {
        const HandPlayout::Result r = HandPlayout::PlayHand(draw, stake, onQuestion, onStep, seats);
        ++tally.hands;
        // A stuck hand still counts in tally.hands, but its events are dropped. Decision times
        // already recorded by onStep stay.
        if (!r.error.empty() || r.winner < 0) {
            ++tally.stuck;
            continue;
        }
        for (const HandEvent& e : r.events) {
            // The seat indexes tally.seats, so events without a valid one are skipped.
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
    // Reports the end even when the total is not a multiple of 1024; for 2048 hands the last count
    // is reported twice.
    if (progress) progress(tally.hands, hands);
    return tally;
}
