/*
 * Counts the coins showing face 1, then maps that count to doors: 3 gives doors 1 and 5, 4 gives 0
 * and 3.
 */
#include "rules/XocDiaDoors.h"

int32_t XocDiaDoors::CountFace1(const std::array<int32_t, COINS>& coins) {
    int32_t k = 0;
    for (int32_t coin : coins)
        if (coin != 0) ++k;
    return k;
}

std::vector<int32_t> XocDiaDoors::WinningDoors(int32_t k) {
    std::vector<int32_t> doors;
    if (IsOdd(k)) {
        doors.push_back(LE);
        if (k == 1) doors.push_back(ONE_FACE1);
        if (k == 3) doors.push_back(THREE_FACE1);
    } else {
        doors.push_back(CHAN);
        if (k == 0) doors.push_back(ALL_FACE0);
        if (k == 4) doors.push_back(ALL_FACE1);
    }
    return doors;
}
