#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Xóc Đĩa: the dealer shakes four two-faced coins under a bowl on a plate. While the bowl is
// closed everybody bets on six doors (cửa); when it is lifted, the number k of coins showing
// face 1 decides the doors that win:
//   door 0, chẵn (even): k is 0, 2 or 4, pays 1 to 1;
//   door 1, lẻ (odd): k is 1 or 3, pays 1 to 1;
//   door 2: all four coins show face 0 (k = 0), pays 10;
//   door 3: all four coins show face 1 (k = 4), pays 10;
//   door 4: exactly one coin shows face 1, pays 3;
//   door 5: exactly three coins show face 1, pays 3.
// Two coins of each face win only chẵn.
struct XocDiaDoors {
    static constexpr int COINS = 4;
    static constexpr int DOORS = 6;

    static constexpr int32_t CHAN = 0;
    static constexpr int32_t LE = 1;
    static constexpr int32_t ALL_FACE0 = 2;
    static constexpr int32_t ALL_FACE1 = 3;
    static constexpr int32_t ONE_FACE1 = 4;
    static constexpr int32_t THREE_FACE1 = 5;

    // The coins showing face 1 (each coin is 0 or 1; anything but 0 counts as face 1).
    static int32_t CountFace1(const std::array<int32_t, COINS>& coins);
    static bool IsOdd(int32_t k) { return k % 2 != 0; }
    // The winning doors for k coins showing face 1, in the order the table lights them: the
    // even or odd door first, then the door of that exact count when it has one.
    static std::vector<int32_t> WinningDoors(int32_t k);
};
