/*
 * Picks a day's goals from a fixed pool. The date text is hashed into a seed that drives a
 * shuffle, so the same text gives the same goals with nothing stored. Changing the pool's order or
 * size can change what a date draws.
 */
#include "rules/MissionGoals.h"

#include <algorithm>

namespace {

using Kind = MissionGoals::Kind;

// A stream of its own seeded by the date: the goals must not move when the tables' dice do.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

const std::vector<MissionGoals::Goal>& MissionGoals::Pool() {
    static const std::vector<Goal> pool = {
        {"hands", Kind::Hands, 5, 1'000},
        {"won_hands", Kind::WonHands, 2, 1'500},
        {"cut", Kind::Cuts, 1, 2'000},
        {"tx_stake", Kind::TaiXiuStake, 10'000, 1'000},
        {"tx_rounds", Kind::TaiXiuRounds, 10, 1'000},
        {"xd_stake", Kind::XocDiaStake, 10'000, 1'000},
        {"xd_rounds", Kind::XocDiaRounds, 10, 1'000},
        {"wheel", Kind::WheelSpins, 1, 500},
    };
    return pool;
}

std::vector<MissionGoals::Goal> MissionGoals::ForDay(const std::string& date) {
    uint64_t state = 0xCBF29CE484222325ull;  // FNV-1a of the date
    for (unsigned char c : date) state = (state ^ c) * 0x100000001B3ull;
    std::vector<Goal> goals = Pool();
    // A partial shuffle: slot i takes one of the goals from i onward, so none is drawn twice.
    // PER_DAY must not exceed the pool's size, or the modulo would reach zero.
    for (size_t i = 0; i < PER_DAY; ++i) {
        const size_t j = i + static_cast<size_t>(SplitMix(state) % (goals.size() - i));
        std::swap(goals[i], goals[j]);
    }
    goals.resize(PER_DAY);
    return goals;
}

const MissionGoals::Goal* MissionGoals::Find(const std::string& id) {
    // Searches the static pool itself, so the returned pointer stays valid after the call.
    for (const Goal& g : Pool())
        if (id == g.id) return &g;
    return nullptr;
}
