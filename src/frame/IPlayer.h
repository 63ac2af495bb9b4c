#pragma once
#include <cstdint>
#include <string>

// What every table asks of a seat: who sits there, its turn, its win or loss, and the stranger
// who walks out and the one who sits down in its place. What a game's seat does beyond that
// (the cards of the Tiến lên seat) lives with that seat.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual void SetInfo(int32_t id, int32_t roomId, const std::string& name, const std::string& pathAvatar,
                         int64_t gold, int32_t level, int32_t win, int32_t lose) = 0;
    virtual void Play() = 0;
    virtual void Leave() = 0;
    virtual void Join() = 0;
    virtual void Win(int64_t money_win) = 0;
    virtual void Lose(int64_t money_lose) = 0;
    // The seat is cleared for the next hand or the next guest.
    virtual void ResetPlayer() = 0;
};
