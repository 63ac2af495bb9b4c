#pragma once
#include "betting/PlayerBetting.h"

// A seat of the Xóc Đĩa table; its simulated bettor stakes the four selector chips only.
class PlayerXocDia : public PlayerBetting {
public:
    PlayerXocDia() : PlayerBetting({10, 100, 1000, 5000}) {}
};
