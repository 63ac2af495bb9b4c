#pragma once
#include "engine/Component.h"
#include "rules/HintFinder.h"

namespace engine {
class Binder;
class Button;
class GameObject;
}  // namespace engine
class GameNorthCard;
class PlayerSourthCard;
class PopupHandReview;

// The player's helpers at the Tiến lên table, beside the table's own buttons: the hint, which
// raises a play the seat accepts (or lights the pass button) on the player's turn, and the
// review of the hand just ended. Neither plays for the player: after a hint, play or pass is
// still the player's press.
class TableAssist : public engine::Component {
public:
    static constexpr const char* PASS_GLOW = "HintGlow";

    engine::Button* btnHint = nullptr;
    engine::Button* btnReview = nullptr;
    PopupHandReview* popupReview = nullptr;

    // The local seat may act now: its turn is running and nothing of it is on the way.
    bool IsMyTurn();
    // What the hint would raise now.
    HintFinder::Hint FindHint();
    void OnHintClick();
    void OnReviewClick();
    bool IsPassLit() const { return passLit; }

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void Update() override;

private:
    GameNorthCard* Table() const;
    void LightPass(bool on);
    bool passLit = false;
};
