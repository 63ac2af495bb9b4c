/*
 * Totals one seat's stakes over its doors and the returns of the winning ones, with sums and
 * products that stop at the 64-bit limits.
 */
#include "rules/BetSettlement.h"

#include <algorithm>

#include "rules/DoorUtil.h"
#include "rules/GoldMath.h"

int64_t BetSettlement::Return(int64_t stake, int32_t ratio) { return GoldMath::Mul(stake, GoldMath::Add(1, ratio)); }

BetSettlement::Outcome BetSettlement::Settle(const std::map<int32_t, int64_t>& stakes,
                                             const std::vector<int32_t>& ratios, const std::vector<int32_t>& winning) {
    Outcome out;
    for (const auto& [door, stake] : stakes) {
        out.staked = GoldMath::Add(out.staked, stake);
        if (std::find(winning.begin(), winning.end(), door) == winning.end()) continue;
        // A negative id or one past the end of ratios pays even money, so a stake of 100 returns
        // 200.
        const bool known = door >= 0 && static_cast<size_t>(door) < ratios.size();
        const int32_t ratio = known ? ratios[static_cast<size_t>(door)] : 1;
        out.won = GoldMath::Add(out.won, Return(stake, DoorUtil::StoredRatio(ratio)));
    }
    return out;
}
