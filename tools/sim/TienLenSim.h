#pragma once
// Hands of Tiến lên on the hand model, dealt from a seeded stream, each seat at its computer
// level (seat 0 plays under the local player's rules: its six cards turn the plain answers on),
// with what each seat won, paid, cut and was fined counted from the hand's events, and how long
// each seat thought over its decisions.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/ComputerLevel.h"
#include "rules/NorthCardHand.h"

class TienLenSim {
public:
    using Levels = std::array<ComputerLevel::Level, NorthCardHand::SEATS>;
    static constexpr Levels ALL_NORMAL{ComputerLevel::Normal, ComputerLevel::Normal, ComputerLevel::Normal,
                                       ComputerLevel::Normal};

    struct Seat {
        int64_t wins = 0;
        int64_t fastWins = 0;          // ăn trắng and the other wins at the deal
        int64_t losses = 0;            // hands it paid for its cards left
        int64_t paid = 0;              // gold it paid for its cards left
        int64_t cuts = 0;              // times it cut (chặt) another seat
        int64_t fines = 0;             // times it was fined for being cut
        int64_t finesPaid = 0;         // gold of those fines
        int64_t plays = 0;             // plays it made
        std::vector<double> thinking;  // seconds of each decision, on this machine's clock
        // The 95 % interval of the win rate (Wilson's), as fractions.
        std::array<double, 2> WinInterval(int64_t hands) const;
        double ThinkingMean() const;
        // The share-th fraction of the decisions took at most this long (0.99: the 99th percentile).
        double ThinkingQuantile(double share) const;
        double ThinkingWorst() const;
    };
    struct Tally {
        int64_t hands = 0;
        int64_t stuck = 0;  // hands the model refused a move in or that ran past the step limit
        int64_t plays = 0;  // plays of every seat, over every hand
        NorthCardHand::Stake stake;
        Levels levels = ALL_NORMAL;
        std::array<Seat, NorthCardHand::SEATS> seats{};
        double AveragePayment(int seat) const {
            const Seat& s = seats[static_cast<size_t>(seat)];
            return s.losses ? static_cast<double>(s.paid) / static_cast<double>(s.losses) : 0.0;
        }
        double HandLength() const { return hands ? static_cast<double>(plays) / static_cast<double>(hands) : 0.0; }
    };

    using Progress = std::function<void(int64_t done, int64_t total)>;

    // The seats that are not Normal draw their seeds from a computers' stream of their own, so a
    // run with every seat Normal deals and plays exactly as it always has.
    static Tally Run(int64_t hands, uint64_t seed, NorthCardHand::Stake stake, const Progress& progress = {},
                     const Levels& levels = ALL_NORMAL);
};
