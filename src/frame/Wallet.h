#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class PrefsStore;
}

// The player's purse, the one writer of the profile's gold: every bet, returned chip, fine,
// payment, gift, wheel prize, video and mission prize passes through here. A change is staged at
// once (the screens show the new gold) and reaches the store with the next Commit, which writes
// the whole profile together with the keys the change consumes (a gift's counted time, a
// mission's claim, a spin's count) in one transaction: a kill leaves both or neither.
// The gold itself stays in LoginResult, the profile record every screen reads.
class Wallet {
public:
    // Stages the store's own keys of a change; called just before the commit.
    using Keys = std::function<void(engine::PrefsStore&)>;

    static int64_t Gold();
    // Sums stop at the end of the range rather than wrap round to a debt.
    static int64_t Add(int64_t amount);
    // A payment never takes the purse below 0, as a seat's gold never goes below 0.
    static int64_t Take(int64_t amount);
    // A new profile's first gold.
    static void Open(int64_t gold);
    // Pays a finished, unclaimed goal of today's missions: its prize joins the gold and the goal
    // is marked claimed in one commit. Returns the gold paid, 0 when nothing was paid.
    static int64_t ClaimMission(const std::string& goalId);

    // A chip on a betting door leaves the gold the table shows, but stays the player's in the
    // store until betting closes: killing the game before the close loses nothing, and killing it
    // after cannot dodge the result.
    static void Stake(int64_t amount);
    static void Unstake(int64_t amount);
    // Betting has closed: the stakes are spent, won or lost, and the gold alone is stored.
    static void CloseStakes();

    // Writes the profile (gold, counters, statistics, missions) and `keys` in one commit. Returns
    // false when the store refused it: everything stays pending, the game's reads of the store
    // still see what memory holds, the file keeps the whole old profile, and the next commit
    // carries both.
    static bool Commit(const Keys& keys = {});
};
