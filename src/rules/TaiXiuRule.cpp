/*
 * Sums three dice and collects the winning doors; the order of the pushes is the order of the
 * result.
 */
#include "rules/TaiXiuRule.h"

std::vector<int32_t> TaiXiuRule::WinningDoors(int32_t d1, int32_t d2, int32_t d3) {
    std::vector<int32_t> doors;
    const int32_t s = d1 + d2 + d3;
    if (s >= 4 && s <= 10) doors.push_back(DOOR_XIU);
    else if (s >= 11 && s <= 17) doors.push_back(DOOR_TAI);
    // Dice 2, 2, 2 give 7, 8, 2, 24 and 11.
    if (d1 == d2 && d2 == d3 && d1 >= 1 && d1 <= 6) {
        doors.push_back(DOOR_ANY_TRIPLE);
        doors.push_back(d1);
    }
    for (int32_t f = 1; f <= 6; ++f)
        if (d1 == f || d2 == f || d3 == f) doors.push_back(DOOR_FIRST_FACE - 1 + f);
    if (s >= 4 && s <= 17) doors.push_back(s + SUM_DOOR_OFFSET);
    return doors;
}
