#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/TypeCard.h"

namespace engine {
class GameObject;
}

// What a table asks of a seat. The card and turn operations serve the card table; the betting
// tables use the identity, Play, Win and Lose.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual void SetInfo(int32_t id, int32_t roomId, const std::string& name, const std::string& pathAvatar,
                         int64_t gold, int32_t level, int32_t win, int32_t lose) = 0;
    virtual void Play() = 0;
    // The seat must answer `listCardId` of kind `type`.
    virtual void Interceptor(const std::vector<uint8_t>& listCardId, TYPE_CARD type, bool isLefturn) = 0;
    virtual void LeftTurn() = 0;
    virtual void Leave() = 0;
    virtual void Join() = 0;
    virtual void Win(int64_t money_win) = 0;
    virtual void Lose(int64_t money_lose) = 0;
    // The seat cut (isTightenCard) or was cut, and gains or pays `money`.
    virtual void TightCard(int64_t money, bool isTightenCard) = 0;
    virtual bool CheckFastWin() = 0;
    virtual bool IsQuitInnings() = 0;
    virtual void PlayCard() = 0;
    virtual void Reset() = 0;
    virtual void ResetPlayer() = 0;
    // A dealt card arrives: its id and the card object on the table.
    virtual void AddCard(uint8_t id, engine::GameObject* card) = 0;
    virtual void UnSelectCard() = 0;
    virtual void SortCard() = 0;
    virtual void SortCardById() = 0;
    virtual bool StartPlay() = 0;
    virtual int64_t GetMoneyLose() = 0;
};
