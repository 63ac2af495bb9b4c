#pragma once
#include <cstdint>
#include <map>
#include <vector>

// The arithmetic of a betting round's settlement, for one seat. Every stake already left the
// seat's gold when its chip was placed, so a seat is paid only its returns: a stake s on a
// winning door with ratio r returns s × (1 + r); stakes on losing doors are gone.
struct BetSettlement {
    struct Outcome {
        int64_t won = 0;     // R: the sum of the returns of the winning doors
        int64_t staked = 0;  // S: the seat's stakes over every door
        bool HasStake() const { return staked != 0; }
        bool IsWin() const { return won > 0; }
    };

    // What a winning stake returns.
    static int64_t Return(int64_t stake, int32_t ratio);

    // stakes: the seat's stake per door id; ratios: by door id (a door without one pays even
    // money); winning: the round's winning door ids, none listed twice.
    static Outcome Settle(const std::map<int32_t, int64_t>& stakes, const std::vector<int32_t>& ratios,
                          const std::vector<int32_t>& winning);
};
