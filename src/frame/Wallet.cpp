/*
 * Moves gold between the purse and the stakes on the table, both held in LoginResult. The changes
 * stay in memory until Commit saves the profile; ClaimMission commits for itself.
 */
#include "frame/Wallet.h"

#include "engine/Engine.h"
#include "frame/DayMissions.h"
#include "frame/LoginResult.h"
#include "rules/GoldMath.h"

int64_t Wallet::Gold() { return LoginResult::gold; }

int64_t Wallet::Add(int64_t amount) { return LoginResult::gold = GoldMath::Add(LoginResult::gold, amount); }

int64_t Wallet::Take(int64_t amount) {
    const int64_t left = GoldMath::Sub(LoginResult::gold, amount);
    // A purse of 30 asked for 50 ends at 0, not -20.
    return LoginResult::gold = left <= 0 ? 0 : left;
}

void Wallet::Open(int64_t gold) { LoginResult::gold = gold; }

int64_t Wallet::ClaimMission(const std::string& goalId) {
    const int64_t prize = DayMissions::MarkClaimed(goalId);
    if (prize <= 0) return 0;
    Add(prize);
    // The missions row rides in the profile's commit: the gold and the claimed mark reach the
    // store together, and a kill keeps both or neither.
    Commit();
    return prize;
}

// Both figures move by the same amount, so their sum holds: 1000 and 0 become 700 and 300 after
// Stake(300).
void Wallet::Stake(int64_t amount) {
    LoginResult::gold = GoldMath::Sub(LoginResult::gold, amount);
    LoginResult::stakesOnTable = GoldMath::Add(LoginResult::stakesOnTable, amount);
}

void Wallet::Unstake(int64_t amount) {
    LoginResult::gold = GoldMath::Add(LoginResult::gold, amount);
    LoginResult::stakesOnTable = GoldMath::Sub(LoginResult::stakesOnTable, amount);
}

void Wallet::CloseStakes() { LoginResult::stakesOnTable = 0; }

bool Wallet::Commit(const Keys& keys) {
    // The keys are staged before Save so that they join its commit.
    if (keys && engine::Engine::Exists()) keys(engine::Engine::Get().Prefs());
    return LoginResult::Save(0);
}
