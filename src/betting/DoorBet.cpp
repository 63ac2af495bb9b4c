/*
 * Keeps one door's stakes per seat together with the two sums shown on its labels. UpdateBet and
 * TakeBack change the map and the sums in step, and settlement later reads the map through
 * GetGoldUserBet. Clicks pass the phase check in OnClick before they reach the seat's callback,
 * and the highlight is a looping tween that lives between ActiveLight and DisActiveLight.
 */
#include "betting/DoorBet.h"

#include <algorithm>

#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/DoorUtil.h"
#include "rules/GoldMath.h"

void DoorBet::Bind(engine::Binder& b) {
    b.Field("light", light);
    b.Field("txtTotalGoldBet", txtTotalGoldBet);
    b.Field("txtMeGoldBet", txtMeGoldBet);
    b.Optional("txtRatio", txtRatio);
}

void DoorBet::Awake() {
    if (auto* button = gameObject->GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void DoorBet::OnEnable() {
    totalMoneyBet = 0;
    meMoneyBet = 0;
    if (txtTotalGoldBet) txtTotalGoldBet->SetText("");
    if (txtMeGoldBet) txtMeGoldBet->SetText("");
}

void DoorBet::Ratio(int32_t value) {
    ratio = DoorUtil::StoredRatio(value);
    if (txtRatio) txtRatio->SetText("1:" + std::to_string(ratio));
}

void DoorBet::Reset() {
    totalMoneyBet = 0;
    meMoneyBet = 0;
    if (txtTotalGoldBet) txtTotalGoldBet->SetText("");
    if (txtMeGoldBet) txtMeGoldBet->SetText("");
    listValueBet.clear();
    DisActiveLight();
}

void DoorBet::ResetDictionaly() { listValueBet.clear(); }

void DoorBet::UpdateBet(int32_t playerId, int64_t goldBet) {
    // A seat's first bet creates its entry at 0. With 100 already there, a bet of 50 makes it 150,
    // and the total grows by the same 50.
    int64_t& stake = listValueBet[playerId];
    stake = GoldMath::Add(stake, goldBet);
    if (playerId == 0) {
        meMoneyBet = GoldMath::Add(meMoneyBet, goldBet);
        if (txtMeGoldBet) txtMeGoldBet->SetText(TavikUtility::ConvertMoney(meMoneyBet));
    }
    totalMoneyBet = GoldMath::Add(totalMoneyBet, goldBet);
    if (txtTotalGoldBet) txtTotalGoldBet->SetText(TavikUtility::ConvertMoney(totalMoneyBet));
}

void DoorBet::TakeBack(int32_t playerId, int64_t goldBet) {
    auto it = listValueBet.find(playerId);
    if (it == listValueBet.end() || goldBet <= 0) return;
    // The amount is capped by what the seat has here: asking for 500 from a stake of 110 takes
    // 110. The sums below go down by the capped amount, so they stay in line with the map.
    const int64_t taken = std::min(goldBet, it->second);
    it->second -= taken;
    // An emptied stake is removed, so the map lists just the seats that still have gold on the
    // door.
    if (it->second == 0) listValueBet.erase(it);
    auto show = [](engine::Text* label, int64_t amount) {
        if (label) label->SetText(amount > 0 ? TavikUtility::ConvertMoney(amount) : "");
    };
    if (playerId == 0) {
        meMoneyBet = std::max<int64_t>(0, meMoneyBet - taken);
        show(txtMeGoldBet, meMoneyBet);
    }
    totalMoneyBet = std::max<int64_t>(0, totalMoneyBet - taken);
    show(txtTotalGoldBet, totalMoneyBet);
}

int64_t DoorBet::GetGoldUserBet(int32_t idPlayer) const {
    // find is used because operator[] would add an empty entry for a seat that never bet.
    auto it = listValueBet.find(idPlayer);
    return it == listValueBet.end() ? 0 : it->second;
}

void DoorBet::ActiveLight() {
    if (!light) return;
    light->SetActive(true);
    // A door lit twice keeps its running turn; a second tween would fight the first over the same
    // angle.
    if (turn.IsActive()) return;
    // A full turn at the light's pace, again and again; the angle keeps on from where it is.
    engine::GameObject* target = light;
    const float start = target->localEuler.z;
    // At 7 degrees per second a full turn takes about 51.4 s. It ends 360 degrees past the start,
    // which looks the same, so the loop has no visible jump.
    auto spin = engine::Tweens::Value(
        0, 360, 360.0f / LIGHT_DEGREES_PER_SECOND, [target, start](float a) { target->localEuler.z = start + a; },
        target);
    spin->SetEase(engine::Ease::Linear).SetLoops(-1);
    turn = engine::Tweens::Play(spin);
}

void DoorBet::DisActiveLight() {
    turn.Kill(false);
    if (light) light->SetActive(false);
}

bool DoorBet::IsLit() const { return light && light->ActiveSelf(); }

void DoorBet::OnClick() {
    auto notice = [](const char* key) {
        if (SceneBase::Instance) SceneBase::Instance->ShowNotifySystem(Helper::GetText(key));
    };
    // Pause is checked first, so a paused round gives the pause notice even while betting is open.
    if (GameStatic::isPause) {
        notice("not_bet_game_pause");
    } else if (GameStatic::isStartGame) {
        if (_callbackClick) _callbackClick(this);
    } else {
        notice("not_time_bet");
    }
}
