#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "engine/Component.h"
#include "engine/Tweens.h"

namespace engine {
class Binder;
class Button;
class GameObject;
class Text;
}  // namespace engine

// One betting area of a table (cửa): the stakes of every seat this round, the total and the
// local player's own stake on its labels, its payout ratio, and the highlight shown while it is
// a winning door. A click during the betting phase is the local player's bet on it.
class DoorBet : public engine::Component {
public:
    // The highlight turns slowly while shown.
    static constexpr float LIGHT_DEGREES_PER_SECOND = 7.0f;

    std::function<void(DoorBet*)> _callbackClick;  // the local seat's bet; may be unset
    engine::GameObject* light = nullptr;
    engine::Text* txtTotalGoldBet = nullptr;
    engine::Text* txtMeGoldBet = nullptr;
    engine::Text* txtRatio = nullptr;  // optional: "1:<ratio>" on the felt
    int64_t totalMoneyBet = 0;
    int64_t meMoneyBet = 0;
    int32_t id = 0;
    std::map<int32_t, int64_t> listValueBet;  // seat id -> stake this round

    int32_t Ratio() const { return ratio; }
    // Anything below 2 is stored as 1 (even money).
    void Ratio(int32_t value);

    void Reset();
    void ResetDictionaly();
    void UpdateBet(int32_t playerId, int64_t goldBet);
    // A stake taken back this round (at most what the seat has on the door).
    void TakeBack(int32_t playerId, int64_t goldBet);
    int64_t GetGoldUserBet(int32_t idPlayer) const;
    void ActiveLight();
    void DisActiveLight();
    bool IsLit() const;
    void OnClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;

private:
    int32_t ratio = 1;
    // The highlight's slow turn, running only while it is shown (the 29 doors of a table idle
    // the rest of the round).
    engine::TweenHandle turn;
};
