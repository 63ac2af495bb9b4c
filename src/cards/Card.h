#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/MediaTypes.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine
class Player;

// One playing card on the table: back or face of its id, the flight from the pile to a hand and
// from a hand to the table, the flip face up, and in the local hand the lift when tapped. It
// knows no rules; the seat holding it wires its callbacks.
class Card : public engine::Component {
public:
    bool isMe = false;
    uint8_t id = 0;
    std::string sprClose = "Card";  // the back
    std::string sprOpen;            // "Card" + id
    bool isChooen = false;
    std::function<void(uint8_t)> _callbackChoosen;
    std::function<void(uint8_t)> _callbackLeftChoosen;
    bool isLock = false;
    // The seat holding the card: its lock says whether it is the player's turn.
    Player* holder = nullptr;

    static constexpr float LIFT = 45.0f;
    static constexpr float LIFT_SECONDS = 0.1f;
    static constexpr float FLIP_SECONDS = 0.3f;
    static constexpr float SMALL = 0.5f;  // a computer's hand is drawn at half size
    static constexpr engine::Color DIMMED{150, 150, 150, 255};

    void Init(uint8_t _id);
    void MoveGetCard(engine::Vec3 target, float duration, int layer, bool _isMe, std::function<void()> _callback);
    void MoveCard(engine::Vec3 target, float duration, std::function<void()> _callback);
    void MoveCardPlay(engine::Vec3 target, float duration);
    void OpenCard();
    void SetOpenFace();
    void LockCard() { isLock = true; }
    void QuitInnings();
    void Reset();
    // Older plays of the round are shown dimmed under the latest one.
    void Dim(bool dimmed);
    void OnClick();
    // Puts the card at once where a hand lays it out (raised cards stay raised).
    void PlaceAt(engine::Vec3 position);
    bool IsFaceUp() const;

    void Awake() override;
    void Start() override;

private:
    engine::Image* image = nullptr;
    engine::AudioSource* sound = nullptr;
    float restY = 0;     // the height of the card lowered in its hand
    std::string moveId;  // this card's moves, killed apart from its flip
    std::string flipId;
    void PlaySound();
    void KillMoves();
    void Lift(bool up);
};
