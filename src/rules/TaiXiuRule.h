#pragma once
#include <cstdint>
#include <vector>

// Which Tài Xỉu doors three dice open, in the order the table lights them: small (sum 4–10,
// door 7) or big (sum 11–17, door 0) — the triples of 1s and 6s are neither; for a triple,
// any-triple (8) then that triple (1–6); each face shown, once, however many dice show it
// (23–28); the sum door (sum + 5) for sums 4 to 17.
struct TaiXiuRule {
    static constexpr int32_t DOOR_TAI = 0;
    static constexpr int32_t DOOR_XIU = 7;
    static constexpr int32_t DOOR_ANY_TRIPLE = 8;
    static constexpr int32_t DOOR_FIRST_FACE = 23;  // face f: 22 + f
    static constexpr int32_t SUM_DOOR_OFFSET = 5;   // sum s: s + 5

    static std::vector<int32_t> WinningDoors(int32_t d1, int32_t d2, int32_t d3);
    // The big label pulses above 10, the small one otherwise (3 and 18 included).
    static bool IsBig(int32_t sum) { return sum > 10; }
};
