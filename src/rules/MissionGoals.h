#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The day's play missions: a short list of goals that reward playing the tables, drawn from a
// fixed pool by the date alone, so every start on the same day offers the same goals. Prizes are
// small beside the tables' stakes (the cheapest Tiến lên tier plays for 1,000 a hand): a whole
// day's goals pay less than one rewarded video and a half.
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
    static constexpr size_t KINDS = 8;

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
