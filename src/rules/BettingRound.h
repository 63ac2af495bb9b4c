#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "rules/BetSettlement.h"

// One round at a betting table, as plain rules: the doors and their ratios, every seat's stake
// on every door, the close of betting, the winning doors and each seat's settlement. The table
// opens it when betting opens and closes it when the clock runs out (or the table is left);
// a stake that comes later is refused and changes nothing. Seat 0 is the local player.
class BettingRound {
public:
    // ratios: the table's ratio table by door id; a door past its end pays even money.
    BettingRound(size_t doors, const std::vector<int32_t>& ratios);
    BettingRound() = default;

    // A new round: no stake, no result, betting open.
    void Open();
    // Betting is over: the stakes are what they are now.
    void Close();
    bool IsOpen() const { return open; }

    // A stake of `amount` by `seat` on `door`; false (nothing recorded) once closed, for a door the
    // table lacks or for an amount that is not positive.
    bool Stake(int32_t seat, int32_t door, int64_t amount);
    // Takes back at most what the seat has on the door, while betting is open; returns what it took.
    int64_t TakeBack(int32_t seat, int32_t door, int64_t amount);

    int64_t StakeOf(int32_t seat, int32_t door) const;
    // Every seat's stakes on the door together.
    int64_t DoorTotal(int32_t door) const;
    // The seat's stake per door id, only the doors it bet on.
    std::map<int32_t, int64_t> StakesOf(int32_t seat) const;

    // The round's winning doors (ids without a door win nothing); replaces an earlier result.
    void Result(std::vector<int32_t> doors);
    const std::vector<int32_t>& Winning() const { return winning; }
    // What the seat staked and what its winning stakes return.
    BetSettlement::Outcome Settle(int32_t seat) const;

    size_t Doors() const { return ratios.size(); }
    int32_t Ratio(int32_t door) const;

    // Forgets the round: no stake, no result, betting closed.
    void Clear();

private:
    bool HasDoor(int32_t door) const { return door >= 0 && static_cast<size_t>(door) < ratios.size(); }
    std::vector<int32_t> ratios;                           // stored ratios, one a door
    std::map<int32_t, std::map<int32_t, int64_t>> stakes;  // seat -> door -> stake
    std::vector<int32_t> winning;
    bool open = false;
};
