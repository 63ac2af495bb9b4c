/*
 * Shows one door's bets and its light, and passes taps on. The amounts are read from the round by
 * Show and blanked by Reset and on enabling. A tap places nothing here: OnClick checks the game's
 * state and hands the door to _callbackClick. The light's turn is an endless tween held in `turn`,
 * started by ActiveLight and ended by DisActiveLight.
 */
#include "betting/DoorBet.h"

#include <cmath>

#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/EngineServices.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/BettingRound.h"
#include "rules/DoorUtil.h"

void DoorBet::Bind(engine::Binder& b) {
    b.Field("light", light);
    b.Field("txtTotalGoldBet", txtTotalGoldBet);
    b.Field("txtMeGoldBet", txtMeGoldBet);
    b.Optional("txtRatio", txtRatio);
}

void DoorBet::Awake() {
    if (auto* button = gameObject->GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void DoorBet::OnEnable() { ShowAmounts(0, 0); }

void DoorBet::Ratio(int32_t value) {
    // The label is made from the stored ratio, which may differ from the value passed in.
    ratio = DoorUtil::StoredRatio(value);
    if (txtRatio) txtRatio->SetText("1:" + std::to_string(ratio));
}

void DoorBet::Reset() {
    ShowAmounts(0, 0);
    DisActiveLight();
}

void DoorBet::Show() {
    // Without a round the labels keep what they last showed.
    if (round) ShowAmounts(round->DoorTotal(id), round->StakeOf(0, id));
}

void DoorBet::ShowAmounts(int64_t total, int64_t mine) {
    auto show = [](engine::Text* label, int64_t amount) {
        // An amount of 0 or less empties the label instead of showing a zero.
        if (label) label->SetText(amount > 0 ? TavikUtility::ConvertMoney(amount) : "");
    };
    show(txtTotalGoldBet, total);
    show(txtMeGoldBet, mine);
}

void DoorBet::ActiveLight() {
    if (!light) return;
    light->SetActive(true);
    // Lighting a door that is already lit leaves its turn running, so there is never a second
    // tween on the same light.
    if (turn.IsActive()) return;
    // A full turn at the light's pace, again and again, from the angle the clock gives: every
    // lit door's light turns in step with the others, so the window turns the picture of a size
    // once for all of them.
    engine::GameObject* target = light;
    // The clock's angle is brought into one turn: at a pace of 90 degrees a second, say, 5 s gives
    // 450 and the start is 90.
    const float from = std::fmod(static_cast<float>(engine::EngineServices::Time()) * LIGHT_DEGREES_PER_SECOND, 360.0f);
    // Rounds down to whole steps. If a step were 10 degrees, 47 would give step 4 and the light
    // would stand at 40.
    const auto step = [](float a) { return std::floor(a / LIGHT_STEP_DEGREES); };
    auto spin = engine::Tweens::Value(
        from, from + 360, 360.0f / LIGHT_DEGREES_PER_SECOND,
        [target, step](float a) { target->localEuler.z = step(a) * LIGHT_STEP_DEGREES; }, target);
    // Between two steps the light looks the same: the window sleeps.
    spin->SetEase(engine::Ease::Linear).SetLoops(-1).SetLook([step](float a) {
        // The look is the step number, so it changes exactly when the drawn angle does.
        return static_cast<uint64_t>(step(a));
    });
    turn = engine::Tweens::Play(spin);
}

void DoorBet::DisActiveLight() {
    // The turn loops without end, so hiding the light alone would leave it running.
    turn.Kill(false);
    if (light) light->SetActive(false);
}

bool DoorBet::IsLit() const { return light && light->ActiveSelf(); }

void DoorBet::OnClick() {
    auto notice = [](const char* key) {
        if (SceneBase::Instance) SceneBase::Instance->ShowNotifySystem(Helper::GetText(key));
    };
    // Pause comes first, so a tap in a paused round gets the pause notice and no bet.
    if (GameStatic::isPause) {
        notice("not_bet_game_pause");
    } else if (GameStatic::isStartGame) {
        if (_callbackClick) _callbackClick(this);
    } else {
        notice("not_time_bet");
    }
}
