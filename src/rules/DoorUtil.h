#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The payout ratios of the two betting tables, by door id. A ratio r returns a winning stake s
// as s × (1 + r): the stake back plus r times it.
//
// Tài Xỉu (big/small, three dice): 0 tài (sum 11–17), 1–6 a given triple, 7 xỉu (sum 4–10),
// 8 any triple, 9–22 the sums 4 to 17, 23–28 a face showing on at least one die.
// Xóc Đĩa (four two-faced coins, k showing face 1): 0 chẵn (even k), 1 lẻ (odd k), 2 k = 0,
// 3 k = 4, 4 k = 1, 5 k = 3.
struct DoorUtil {
    static constexpr size_t TAI_XIU_DOORS = 29;
    static constexpr size_t XOC_DIA_DOORS = 6;

    static constexpr std::array<int32_t, TAI_XIU_DOORS> arrRatio{1,  50, 50, 50, 50, 50, 50,  // tài, the six triples
                                                                 1,  24,                      // xỉu, any triple
                                                                 50, 18, 14, 12, 8,  6,  6,
                                                                 6,  6,  8,  12, 14, 18, 50,  // sums 4 .. 17
                                                                 1,  1,  1,  1,  1,  1};      // faces 1 .. 6
    static constexpr std::array<int32_t, XOC_DIA_DOORS> arrRatioXocDia{1, 1, 10, 10, 3, 3};

    // A door's ratio as the door stores it: anything below 2 pays even money.
    static constexpr int32_t StoredRatio(int32_t value) { return value < 2 ? 1 : value; }

    // The ratio of door `index`, or even money for a door the table has no ratio for (a layout
    // with more doors than the table's list).
    template <size_t N>
    static constexpr int32_t RatioAt(const std::array<int32_t, N>& table, size_t index) {
        return index < N ? table[index] : 1;
    }
};
