#pragma once
#include <cstdint>
#include <vector>

#include "engine/Layout.h"
#include "engine/Math.h"
#include "frame/Player.h"

namespace engine {
class AudioSource;
class Binder;
}  // namespace engine
class BettingRound;
class Chips;
class DoorBet;

// A seat of a betting table. Seat 0 is the local player, who bets by clicking doors (MeBet);
// the others are simulated bettors: prompted by the table, they wait 1–4 s, then draw a chip
// value and a door at random. Every stake leaves the seat's gold when its chip is placed and is
// recorded in the table's round; a stake the round refuses (betting closed) places no chip and
// costs nothing. The settlement pays the returns through Win and shows the loss through Lose.
class PlayerBetting : public Player {
public:
    static constexpr int WAIT_MIN = 1, WAIT_MAX = 4;  // seconds a prompted bettor waits
    static constexpr int64_t MIN_GOLD_TO_BET = 10;
    // Chips scatter on a door: dx in [-10, 9], dy in [-20, 19].
    static constexpr int SCATTER_X = 10, SCATTER_Y = 20;

    std::vector<DoorBet*> listCuaDat;     // the doors this seat may bet on; the last is never drawn
    std::vector<int64_t> listValueChip;   // the values a simulated bettor draws from
    bool isBet = false;                   // a simulated bet is pending
    std::vector<Chips*> listChipStore;    // idle chips
    std::vector<Chips*> listChipsPlayed;  // chips placed this round
    // The local player's stakes, chip by chip in the order placed: this round's, and those of the
    // last round the player bet in (what "rebet" places again).
    struct Stake {
        int32_t door = 0;
        int64_t value = 0;
    };
    std::vector<Stake> listMeStake;
    std::vector<Stake> listLastMeStake;
    engine::Prefab chipPref;
    engine::AudioSource* winSound = nullptr;
    BettingRound* round = nullptr;  // the table's round, where this seat's stakes are recorded

    // --- IPlayer ---
    void Play() override;
    void Win(int64_t money_win) override;
    void Lose(int64_t money_lose) override;

    void RandomBet();
    void WaitForBet(int timeWaitBet);
    void Bet();
    void RandomChoosenChips();
    void RandomChoosenDoor();
    // The local player's chip of `value` on the door.
    void MeBet(DoorBet* doorBet, int64_t value);
    // Takes the local player's last chip of this round off its door; its gold comes back.
    bool TakeBackLastChip(DoorBet* doorBet);
    void ResetChip();
    void RunChipToChuBan(engine::Vec3 target);
    void RunChipToPlayer();
    // Drops a pending simulated bet (the table is being left).
    void CancelBet();

    // Away at (2000, 2000): a seat that left and has not been replaced yet.
    bool IsParked() const;
    engine::Vec3 SeatPosition() const;
    // Every chip object this seat holds, idle or placed.
    size_t ChipCount() const { return listChipStore.size() + listChipsPlayed.size(); }

    void Bind(engine::Binder& b) override;
    void Awake() override;

protected:
    explicit PlayerBetting(std::vector<int64_t> values) : listValueChip(std::move(values)) {}

private:
    Chips* MakeChip(int64_t value);
    // The last idle chip flies to door `door`, whose labels show the stake the round took.
    void PlaceChip(DoorBet* door);
    bool StakeOn(DoorBet* door, int64_t value);
};
