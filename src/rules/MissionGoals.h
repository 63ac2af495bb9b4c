#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The day's play missions: a short list of goals that reward playing the tables, drawn from a
// fixed pool by the date alone, so every start on the same day offers the same goals. Prizes are
// modest: about what a hand pays at the middle Tiến lên tiers (stakes 200 and 500), nothing
// beside the top two (100,000 and 1,000,000); a whole day's goals pay at most 5,500 gold, about
// what the two reward videos pay.
class MissionGoals {
public:
    // What the tables report; a goal counts one of these.
    enum class Kind : int32_t {
        Hands,         // Tiến lên hands finished
        WonHands,      // Tiến lên hands won
        Cuts,          // cuts (chặt) made with a four of a kind
        TaiXiuStake,   // gold staked at Tài Xỉu, counted at settlement
        TaiXiuRounds,  // Tài Xỉu rounds with a stake
        XocDiaStake,   // gold staked at Xóc Đĩa
        XocDiaRounds,  // Xóc Đĩa rounds with a stake
        WheelSpins,    // lucky-wheel spins
    };

    struct Goal {
        const char* id;  // the stored name and the text key ("mission_" + id)
        Kind kind;
        int64_t target;
        int64_t prize;
    };

    static constexpr size_t PER_DAY = 4;

    static const std::vector<Goal>& Pool();
    // The day's goals for a date written "MM/dd/yyyy", in the order shown; always PER_DAY
    // distinct goals of the pool.
    static std::vector<Goal> ForDay(const std::string& date);
    static const Goal* Find(const std::string& id);
};
