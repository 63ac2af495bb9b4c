/*
 * Keeps one round's stakes by seat and door, which Stake and TakeBack change only while the round
 * is open. Close leaves them in place, so the winning doors can go in through Result and each seat
 * be settled afterwards. Open and Clear wipe stakes and result but keep the ratios.
 */
#include "rules/BettingRound.h"

#include <algorithm>
#include <utility>

#include "rules/DoorUtil.h"
#include "rules/GoldMath.h"

BettingRound::BettingRound(size_t doors, const std::vector<int32_t>& table) : ratios(doors, 1) {
    // With 6 doors and a table of 4 ratios, doors 4 and 5 keep the 1 they started with; extra
    // ratios are ignored.
    for (size_t d = 0; d < doors && d < table.size(); ++d) ratios[d] = DoorUtil::StoredRatio(table[d]);
}

void BettingRound::Open() {
    Clear();
    open = true;
}

void BettingRound::Close() { open = false; }

void BettingRound::Clear() {
    stakes.clear();
    winning.clear();
    open = false;
}

bool BettingRound::Stake(int32_t seat, int32_t door, int64_t amount) {
    if (!open || !HasDoor(door) || amount <= 0) return false;
    // The lookup creates missing entries, so it must stay below the checks.
    int64_t& stake = stakes[seat][door];
    stake = GoldMath::Add(stake, amount);
    return true;
}

int64_t BettingRound::TakeBack(int32_t seat, int32_t door, int64_t amount) {
    if (!open || amount <= 0) return 0;
    auto s = stakes.find(seat);
    if (s == stakes.end()) return 0;
    auto d = s->second.find(door);
    if (d == s->second.end()) return 0;
    const int64_t taken = std::min(amount, d->second);
    d->second -= taken;
    // Emptied entries go, so StakesOf lists only doors with a stake: asking 500 back from 300
    // returns 300 and drops the door.
    if (d->second == 0) s->second.erase(d);
    if (s->second.empty()) stakes.erase(s);
    return taken;
}

int64_t BettingRound::StakeOf(int32_t seat, int32_t door) const {
    auto s = stakes.find(seat);
    if (s == stakes.end()) return 0;
    auto d = s->second.find(door);
    return d == s->second.end() ? 0 : d->second;
}

int64_t BettingRound::DoorTotal(int32_t door) const {
    int64_t total = 0;
    for (const auto& [seat, doors] : stakes)
        if (auto d = doors.find(door); d != doors.end()) total = GoldMath::Add(total, d->second);
    return total;
}

std::map<int32_t, int64_t> BettingRound::StakesOf(int32_t seat) const {
    auto s = stakes.find(seat);
    return s == stakes.end() ? std::map<int32_t, int64_t>{} : s->second;
}

void BettingRound::Result(std::vector<int32_t> doors) { winning = std::move(doors); }

BetSettlement::Outcome BettingRound::Settle(int32_t seat) const {
    return BetSettlement::Settle(StakesOf(seat), ratios, winning);
}

int32_t BettingRound::Ratio(int32_t door) const { return HasDoor(door) ? ratios[static_cast<size_t>(door)] : 1; }
