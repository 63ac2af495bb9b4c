#pragma once
#include <vector>

class DoorBet;

// The doors' numbers, ratios and totals drawn above the chips: a narrow sum door has no corner
// a chip could land in without covering "11" or "1:6". Each door's labels are raised (drawn
// after the door's siblings, the chips among them) and edged so they read over a chip's colours;
// they stay where the layout put them, and take no taps.
class DoorLabels {
public:
    static void Raise(const std::vector<DoorBet*>& doors);
};
