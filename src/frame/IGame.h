#pragma once
#include <cstdint>
#include <vector>

#include "rules/TypeCard.h"

class Player;

// What a table offers its seats: the seats report plays, passes and wins through it, and the
// table's own flow (a new hand, the settlement) is started through it.
class IGame {
public:
    virtual ~IGame() = default;

    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    virtual void CheckPlayerWinLose(int32_t playerId, int64_t gold, bool isWin) = 0;
    virtual void CreatePlayer() = 0;
    virtual void CreateGame() = 0;
    // Seat `indexPlayed` played `listCardId` as `type`, or passed (`isLeftturn`; the cards and
    // kind are then those it was asked to answer, empty and Unknow when it was leading).
    virtual void Interceptor(const std::vector<uint8_t>& listCardId, int32_t indexPlayed, TYPE_CARD type,
                             bool isLeftturn) = 0;
    // The seats other than `seat` that someone sits in now.
    virtual std::vector<const Player*> OccupiedBesides(const Player* seat) const = 0;
};
