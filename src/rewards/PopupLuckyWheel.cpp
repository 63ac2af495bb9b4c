/*
 * Grants the daily spin, runs both wheels down step by step and pays for the segments the pointers
 * end on. Init fills the spin count from the day's key and from spins an earlier lobby left;
 * OnLuckyClick takes one and sets isSpin, and Update then turns the wheels until the speed is used
 * up. StopKimquay ends the pointers' swinging and hands over to FixResultLuckkyWheel, which reads
 * the two segment names, pays through Wallet and shows the notice. The speed is also the
 * countdown, so the start speed alone fixes how many steps a spin lasts.
 */
#include "rewards/PopupLuckyWheel.h"

#include <cmath>
#include <vector>

#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/CivilDate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "frame/DayMissions.h"
#include "frame/Wallet.h"
#include "popups/PopupNotifi.h"
#include "rewards/KimManager.h"
#include "rewards/RewardText.h"
#include "rules/RewardMath.h"

void PopupLuckyWheel::Bind(engine::Binder& b) {
    b.Field("luckyWheel1", luckyWheel1);
    b.Field("luckyWheel2", luckyWheel2);
    b.Field("kimquay1", kimquay1);
    b.Field("kimquay2", kimquay2);
    b.Field("btnLucky", btnLucky);
    b.Field("btnQuit", btnQuit);
    b.Field("arrTxtLostPlay", arrTxtLostPlay);
    b.Field("arrTxtGoodluck", arrTxtGoodluck);
    b.Optional("timeKim", timeKim);
}

void PopupLuckyWheel::Start() { Init(); }

void PopupLuckyWheel::Init() {
    Helper::Init();
    // The spin button sounds only for a spin it starts.
    if (auto* button = btnLucky ? btnLucky->GetComponent<engine::Button>() : nullptr) {
        spinSound = button->clickSound;
        button->clickSound = nullptr;
    }
    EventListener::AddEvent(btnLucky, [this] { OnLuckyClick(); });
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    engine::PrefsStore& prefs = engine::Engine::Get().Prefs();
    const engine::CivilDate today = engine::CivilDate::KeyDay();
    const std::string key = today.Text() + KEY_SUFFIX;
    // The key records that the day's spin was granted, not that it was used, so a wheel built
    // again on the same day gets no second one here.
    if (prefs.GetInt(key, 0) == 0) {
        ++countSpin;
        prefs.SetInt(key, 1);
        for (const engine::CivilDate& other : today.Neighbours())
            if (prefs.HasKey(other.Text() + KEY_SUFFIX)) prefs.DeleteKey(other.Text() + KEY_SUFFIX);
        prefs.Flush();
    }
    // Added, not assigned: one kept spin and a new day's spin make 2. Clearing keptSpins stops a
    // later wheel from receiving the same spins again.
    countSpin += keptSpins;
    keptSpins = 0;
    ShowCount();
    for (engine::Text* label : arrTxtGoodluck)
        if (label) label->SetText(Helper::GetText("good_luck"));
    for (engine::Text* label : arrTxtLostPlay)
        if (label) label->SetText(Helper::GetText("lost_turn"));
}

// Moves the count instead of copying it, so a second call in a row adds nothing.
void PopupLuckyWheel::KeepSpinsForNextLobby() {
    keptSpins += countSpin;
    countSpin = 0;
}

void PopupLuckyWheel::ShowCount() { Utils::SetText(btnLucky, std::to_string(countSpin)); }

void PopupLuckyWheel::Notice(const std::string& content) {
    if (SceneBase::Instance) SceneBase::Instance->ShowNotifiPopup(Helper::GetText("notifi"), content, true, false);
}

void PopupLuckyWheel::OnLuckyClick() {
    if (countSpin <= 0) {
        Notice(Helper::GetText("enought_spin"));
        return;
    }
    time = static_cast<float>(engine::Random::Range(SPEED_MIN, SPEED_END));
    --countSpin;
    ShowCount();
    SoundManager::PlaySound(spinSound);
    isSpin = true;
    RunanimationKimquay1();
    RunanimationKimquay2();
}

void PopupLuckyWheel::Swing(engine::GameObject* kim, const char* id) {
    if (!kim) return;
    auto swing = engine::Tweens::NewSequence();
    // Each leg takes timeKim, so at the default of 0.3 the way to 62 degrees and on to 85 lasts
    // 0.6 seconds. The loop runs until StopKimquay kills it by its id.
    swing->Append(engine::Tweens::Rotate(kim, {0, 0, KIM_FROM}, timeKim));
    swing->Append(engine::Tweens::Rotate(kim, {0, 0, KIM_TO}, timeKim));
    swing->SetLoops(-1).SetId(id);
    engine::Tweens::Play(swing);
}

void PopupLuckyWheel::RunanimationKimquay1() { Swing(kimquay1, "kimquay1"); }
void PopupLuckyWheel::RunanimationKimquay2() { Swing(kimquay2, "kimquay2"); }

// One slow-down per fixed step (1/60 s): a spin lasts as long on every screen and machine.
void PopupLuckyWheel::Update() {
    if (!isSpin) return;
    // The speed falls by 1 a step: a start of 600 reaches 0 on the 600th step, 10 seconds at 60
    // steps a second, and 799 takes about 13.3.
    time -= 1.0f;
    if (time <= 0) {
        time = 0;
        isSpin = false;
        StopKimquay();
        return;
    }
    const float angle = time * engine::Engine::DeltaTime();
    // fmod keeps the sign, so the second wheel, which turns downwards, runs through negative
    // angles: a step of 10 degrees takes it from -355 to -365, stored as -5.
    if (luckyWheel1) luckyWheel1->localEuler.z = std::fmod(luckyWheel1->localEuler.z + angle, 360.0f);
    if (luckyWheel2) luckyWheel2->localEuler.z = std::fmod(luckyWheel2->localEuler.z - angle, 360.0f);
}

// The swings are killed before the result is read, since a moving pointer could leave the segment
// whose name was taken.
void PopupLuckyWheel::StopKimquay() {
    isSpin = false;
    time = IDLE_SPEED;
    engine::Tweens::Kill("kimquay1", false);
    engine::Tweens::Kill("kimquay2", false);
    FixResultLuckkyWheel();
}

// With prefix 3 a name like "abc500" gives 500. The length test also matters to substr, which
// throws when its start lies past the end of the name.
float PopupLuckyWheel::SegmentValue(const std::string& name, size_t prefix) {
    // A name no longer than its prefix (a pointer that touched nothing) is worth nothing.
    return name.size() > prefix ? Utils::GetFloat(name.substr(prefix)) : 0.0f;
}

// The result's notice rests low, below the pointers, so the player sees where the wheels stopped.
void PopupLuckyWheel::ResultNotice(const std::string& content) {
    // The notice must be shown first, as the search below can only find popups already in the
    // scene.
    Notice(content);
    engine::Scene* scene = gameObject->OwnerScene();
    if (!scene || !scene->Root()) return;
    std::vector<PopupNotifi*> notices;
    scene->Root()->GetComponentsInChildren(notices, false);
    for (PopupNotifi* notice : notices) notice->RestLow();
}

// A missing pointer or KimManager counts as 0, just like a pointer that touched nothing. Both are
// refreshed before either name is read.
void PopupLuckyWheel::FixResultLuckkyWheel() {
    KimManager* kim1 = kimquay1 ? kimquay1->GetComponent<KimManager>() : nullptr;
    KimManager* kim2 = kimquay2 ? kimquay2->GetComponent<KimManager>() : nullptr;
    if (kim1) kim1->Refresh();
    if (kim2) kim2->Refresh();
    const float b = kim2 ? SegmentValue(kim2->colliderObjectName, PREFIX2) : 0.0f;
    const float a = kim1 ? SegmentValue(kim1->colliderObjectName, PREFIX1) : 0.0f;
    const RewardMath::WheelPrize prize = RewardMath::Wheel(a, b);
    // The spin counts for the day's missions whatever it won, in the same flush as its gold.
    DayMissions::Count(MissionGoals::Kind::WheelSpins);
    if (!prize.isPrize) {
        Wallet::Commit();
        ResultNotice(Helper::GetText("next_good_luck"));
        return;
    }
    // prize.gold is the amount paid; prize.figure only goes into the message, in place of its
    // sample 20000.
    Wallet::Add(prize.gold);
    Wallet::Commit();
    if (SceneBase::Instance) SceneBase::Instance->PlayerInfoUpdate();
    ResultNotice(
        RewardText::Replace(Helper::GetText("watch_video_complete"), "20000", MoneyText::FloatText(prize.figure)));
}

void PopupLuckyWheel::OnQuitClick() { Close(); }

void PopupLuckyWheel::Open() { SlideIn(REST_Y, SLIDE_SECONDS); }

void PopupLuckyWheel::Close() {
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { OnFinish(); });
}

void PopupLuckyWheel::OnFinish() { Hide(true); }
