#pragma once
// Hands of Tiến lên between four computer seats on the hand model, dealt from a seeded stream,
// with what each seat won, paid, cut and was fined counted from the hand's events.
#include <array>
#include <cstdint>
#include <functional>

#include "rules/NorthCardHand.h"

class TienLenSim {
public:
    struct Seat {
        int64_t wins = 0;
        int64_t fastWins = 0;   // ăn trắng and the other wins at the deal
        int64_t losses = 0;     // hands it paid for its cards left
        int64_t paid = 0;       // gold it paid for its cards left
        int64_t cuts = 0;       // times it cut (chặt) another seat
        int64_t fines = 0;      // times it was fined for being cut
        int64_t finesPaid = 0;  // gold of those fines
        int64_t plays = 0;      // plays it made
    };
    struct Tally {
        int64_t hands = 0;
        int64_t stuck = 0;  // hands the model refused a move in or that ran past the step limit
        int64_t plays = 0;  // plays of every seat, over every hand
        NorthCardHand::Stake stake;
        std::array<Seat, NorthCardHand::SEATS> seats{};
        double AveragePayment(int seat) const {
            const Seat& s = seats[static_cast<size_t>(seat)];
            return s.losses ? static_cast<double>(s.paid) / static_cast<double>(s.losses) : 0.0;
        }
        double HandLength() const { return hands ? static_cast<double>(plays) / static_cast<double>(hands) : 0.0; }
    };

    using Progress = std::function<void(int64_t done, int64_t total)>;

    static Tally Run(int64_t hands, uint64_t seed, NorthCardHand::Stake stake, const Progress& progress = {});
};
