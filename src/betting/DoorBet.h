#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Tweens.h"

namespace engine {
class Binder;
class Button;
class GameObject;
class Text;
}  // namespace engine
class BettingRound;

// One betting area of a table (cửa) as shown: the round's total on it and the local player's own
// stake on its labels (the round holds the stakes), its payout ratio, and the highlight shown
// while it is a winning door. A click during the betting phase is the local player's bet on it.
class DoorBet : public engine::Component {
public:
    // The highlight turns slowly while shown, a step at a time: half a degree moves the tips of
    // its rays about a pixel at the size a desktop window draws it, 14 steps a second.
    static constexpr float LIGHT_DEGREES_PER_SECOND = 7.0f;
    static constexpr float LIGHT_STEP_DEGREES = 0.5f;

    std::function<void(DoorBet*)> _callbackClick;  // the local seat's bet; may be unset
    engine::GameObject* light = nullptr;
    engine::Text* txtTotalGoldBet = nullptr;
    engine::Text* txtMeGoldBet = nullptr;
    engine::Text* txtRatio = nullptr;     // optional: "1:<ratio>" on the felt
    const BettingRound* round = nullptr;  // the table's round, whose stakes the labels show
    int32_t id = 0;                       // the door's id in the round

    int32_t Ratio() const { return ratio; }
    // Anything below 2 is stored as 1 (even money).
    void Ratio(int32_t value);

    // Empty labels, no highlight: a new round.
    void Reset();
    // The labels say what the round holds on this door now.
    void Show();
    void ActiveLight();
    void DisActiveLight();
    bool IsLit() const;
    void OnClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;

private:
    void ShowAmounts(int64_t total, int64_t mine);
    int32_t ratio = 1;
    // The highlight's slow turn, running only while it is shown (the 29 doors of a table idle
    // the rest of the round).
    engine::TweenHandle turn;
};
