/*
 * Adds up what a one-gold stake on each door would bring back over many rounds. The first Run
 * turns both games' ratio tables into per-door returns; every round then draws an outcome, asks
 * that game's rule for the winning doors and adds their returns to the tally. Door ids index the
 * return tables and the tally alike.
 */
#include "sim/BettingSim.h"

#include <array>

#include "engine/RandomStream.h"
#include "rules/BetSettlement.h"
#include "rules/DoorUtil.h"
#include "rules/GoldMath.h"
#include "rules/TaiXiuRule.h"
#include "rules/XocDiaDoors.h"

namespace {

constexpr int64_t PROGRESS_EVERY = 1 << 16;

template <size_t N>
std::array<int64_t, N> Returns(const std::array<int32_t, N>& ratios) {
    std::array<int64_t, N> out{};
    for (size_t door = 0; door < N; ++door)
        out[door] = BetSettlement::Return(1, DoorUtil::StoredRatio(DoorUtil::RatioAt(ratios, door)));
    return out;
}

}  // namespace

size_t BettingSim::Doors(Game game) { return game == Game::TaiXiu ? DoorUtil::TAI_XIU_DOORS : DoorUtil::XOC_DIA_DOORS; }

BettingSim::Tally BettingSim::Run(Game game, int64_t rounds, uint64_t seed, const Progress& progress) {
    Tally tally;
    tally.game = game;
    tally.paid.assign(Doors(game), 0);
    engine::RandomStream chance(seed);
    static const auto taiXiuReturns = Returns(DoorUtil::arrRatio);
    static const auto xocDiaReturns = Returns(DoorUtil::arrRatioXocDia);
    for (int64_t round = 0; round < rounds; ++round) {
        if (game == Game::TaiXiu) {
            // Separate declarators draw the dice in a fixed order; as call arguments their order
            // would be unspecified, and one seed could give different rounds.
            const int32_t d1 = chance.Range(1, 7), d2 = chance.Range(1, 7), d3 = chance.Range(1, 7);
            for (int32_t door : TaiXiuRule::WinningDoors(d1, d2, d3)) {
                auto& p = tally.paid[static_cast<size_t>(door)];
                p = GoldMath::Add(p, taiXiuReturns[static_cast<size_t>(door)]);
            }
        } else {
            std::array<int32_t, XocDiaDoors::COINS> coins{};
            for (int32_t& coin : coins) coin = chance.Range(0, 2);
            for (int32_t door : XocDiaDoors::WinningDoors(XocDiaDoors::CountFace1(coins))) {
                auto& p = tally.paid[static_cast<size_t>(door)];
                p = GoldMath::Add(p, xocDiaReturns[static_cast<size_t>(door)]);
            }
        }
        ++tally.rounds;
        if (progress && tally.rounds % PROGRESS_EVERY == 0) progress(tally.rounds, rounds);
    }
    // Reports the end even when the count is no multiple of 65536: 100000 rounds give calls at
    // 65536 and at 100000.
    if (progress) progress(tally.rounds, rounds);
    return tally;
}
