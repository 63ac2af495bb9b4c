#pragma once
#include "betting/PlayerBetting.h"

// A seat of the Tài Xỉu table; its simulated bettor also stakes the big 500K and 1M chips.
class PlayerTaiXiu : public PlayerBetting {
public:
    PlayerTaiXiu() : PlayerBetting({10, 100, 1000, 5000, 500000, 1000000}) {}
};
