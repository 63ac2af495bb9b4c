/*
 * Carries what a betting table does around its own rounds: it ties doors, seats and buttons to one
 * BettingRound, times the steps, prompts the seats and pays them. Doors and seats point at the
 * same round, so SendResult settles the very stakes the doors show. A derived table calls
 * OpenBetting, CloseBetting, LightDoors with the result and SendResult in that order, then
 * ResetDoors before the next round. The round's steps share one scheduler name, so a new step
 * replaces the pending one, while prompting runs under another.
 */
#include "betting/GameBetting.h"

#include "betting/AllButtonChips.h"
#include "betting/DoorBet.h"
#include "betting/DoorLabels.h"
#include "betting/PlayerBetting.h"
#include "core/DataManager.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "frame/PlayerStats.h"
#include "frame/ProfileDialog.h"
#include "frame/Wallet.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupMenu.h"
#include "popups/PopupMessanger.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupSetting.h"
#include "rules/BetSettlement.h"

void GameBetting::Bind(engine::Binder& b) {
    Game::Bind(b);
    b.Field("chuBan", chuBan);
    b.Field("arrDoorBet", arrDoorBet);
    b.Field("popExitGame", popExitGame);
    // Optional entries may stay null, hence the fallbacks: without popupMenu the leave button
    // opens the exit popup, and without allButtonChips autoplay sets chipValue directly.
    b.Optional("popupMenu", popupMenu);
    b.Field("popupMessanger", popupMessanger);
    b.Field("popupNavigator", popupNavigator);
    b.Field("popupSetting", popupSetting);
    b.Field("btnNavigator", btnNavigator);
    b.Optional("btnLeave", btnLeave);
    b.Optional("allButtonChips", allButtonChips);
    b.Optional("tableName", tableName);
}

void GameBetting::Awake() {
    if (GameStatic::goldEnterTable <= 0) GameStatic::goldEnterTable = DEFAULT_GOLD_ENTER;
    Game::Awake();
    if (txtTableId && !tableName.empty()) txtTableId->SetText(tableName);
    if (btnLeave) btnLeave->AddListener([this] { OnLeaveClick(); });
    DoorLabels::Raise(arrDoorBet);
    // A layout with more doors than ratios pays the extra doors even money.
    round = BettingRound(arrDoorBet.size(), DoorRatios());
    // Every visit sits down with the 10 chip, whatever the last table had selected.
    chipValue = AllButtonChips::VALUES[0];
    if (allButtonChips) allButtonChips->_chipCallback = [this](int64_t value) { chipValue = value; };
}

void GameBetting::OnEnable() {
    SceneBase::OnEnable();
    for (size_t i = 0; i < arrDoorBet.size(); ++i) {
        DoorBet* door = arrDoorBet[i];
        if (!door) continue;
        door->id = static_cast<int32_t>(i);
        // Points at the member itself. Awake assigns the new round in place, so this address stays
        // right for as long as the table lives.
        door->round = &round;
        door->Ratio(round.Ratio(door->id));
    }
    if (btnNavigator) {
        // Clearing first keeps one listener however often the table is enabled; with two, a single
        // click would toggle the navigator twice.
        btnNavigator->RemoveAllListeners();
        btnNavigator->AddListener([this] { OnNavigatorClick(); });
    }
    if (popupNavigator) popupNavigator->openThongKe = OpenStatistics();
    Helper::Init();
    SoundManager::isSound = DataManager::IsSound();
    CreatePlayer();
    for (size_t s = 0; s < listPlayer.size(); ++s)
        if (PlayerBetting* seat = Seat(s)) seat->round = &round;
    PlayerBetting* me = Seat(0);
    // Comes after CreatePlayer because the callbacks capture seat 0. chipValue is read at the
    // click, not here, so a newly picked chip counts from the next bet.
    for (DoorBet* door : arrDoorBet) {
        if (!door) continue;
        if (me) door->_callbackClick = [this, me](DoorBet* d) { me->MeBet(d, chipValue); };
        else door->_callbackClick = nullptr;
    }
}

void GameBetting::OnDestroy() {
    StopPulse();
    // Nobody bets at a table that is gone.
    GameStatic::isStartGame = false;
    // Closing the app at the table keeps what the visit won or lost so far.
    if (!IsLeaving()) CommitStakes();
    SceneBase::OnDestroy();
}

void GameBetting::OnApplicationPause(bool paused) {
    if (paused) SaveProfile();
}

void GameBetting::SaveProfile() { Wallet::Commit(); }

void GameBetting::CommitStakes() {
    Wallet::CloseStakes();
    SaveProfile();
}

// Null both for a null player and for one that is not a PlayerBetting, so callers test the result.
PlayerBetting* GameBetting::Seat(size_t index) const { return dynamic_cast<PlayerBetting*>(GetPlayer(index)); }

DoorBet* GameBetting::Door(int32_t doorId) const {
    if (doorId < 0 || static_cast<size_t>(doorId) >= arrDoorBet.size()) return nullptr;
    return arrDoorBet[static_cast<size_t>(doorId)];
}

// --- timed steps --------------------------------------------------------------------------

void GameBetting::RunStep(double seconds, std::function<void()> f) {
    // RunStep and RepeatStep share STEP, so a step queued while a countdown repeats also ends that
    // countdown.
    engine::Scheduler::Cancel(this, STEP);
    engine::Scheduler::After(this, STEP, seconds, std::move(f));
}

// A refusal notice in the popup's slide (a tap on a door just then) brings it back, and the
// round would wait for that notice to close; a fallback step a hair after the slide starts it on
// time all the same, and the round starts once whichever comes first.
void GameBetting::StartNextRoundAfterMessage(bool waitWhenHidden) {
    // The popup's callback and the fallback step both lead to StartNextRoundOnce. The first to
    // arrive clears this flag, and the second finds it false and does nothing.
    waitingNextRound = true;
    const bool showing = popupMessanger && popupMessanger->gameObject->ActiveInHierarchy();
    if (!showing && !waitWhenHidden) {
        StartNextRoundOnce();
        return;
    }
    // With no popup, showing is false, so this branch is reached only when waitWhenHidden asks for
    // the pause.
    if (!popupMessanger) {
        RunStep(PopupMessanger::SLIDE_SECONDS, [this] { StartNextRoundOnce(); });
        return;
    }
    popupMessanger->_okCallback = [this] { StartNextRoundOnce(); };
    popupMessanger->Close();
    RunStep(PopupMessanger::SLIDE_SECONDS + NEXT_ROUND_FALLBACK, [this] { StartNextRoundOnce(); });
}

void GameBetting::StartNextRoundOnce() {
    if (!waitingNextRound) return;
    waitingNextRound = false;
    StartGame();
}

void GameBetting::RepeatStep(double first, double every, std::function<void()> f) {
    engine::Scheduler::Cancel(this, STEP);
    engine::Scheduler::Repeat(this, STEP, first, every, std::move(f));
}

void GameBetting::StopStep() { engine::Scheduler::Cancel(this, STEP); }

void GameBetting::StartPrompting() {
    engine::Scheduler::Cancel(this, PROMPTING);
    // A prompt only starts a bettor's wait (the chip flies when the wait ends), unless it also
    // taps for the player on autoplay.
    const auto effect = GameStatic::autoplay ? engine::Scheduler::Effect::Seen : engine::Scheduler::Effect::Unseen;
    engine::Scheduler::Repeat(
        this, PROMPTING, PROMPT_FIRST, PROMPT_EVERY, [this] { PromptBettors(); }, effect);
}

void GameBetting::StopPrompting() { engine::Scheduler::Cancel(this, PROMPTING); }

// Gives each simulated seat a one in four chance per prompt; at ten prompts a second that is a
// Play call about every 0.4 s per seat. Seat 0 is the local player, so the loop starts at 1.
void GameBetting::PromptBettors() {
    for (size_t s = 1; s < listPlayer.size(); ++s) {
        const bool prompted = engine::Random::Computer().Range(1, PROMPT_ODDS + 1) == 1;
        if (PlayerBetting* seat = Seat(s); seat && prompted) seat->Play();
    }
    // The flag is tested first, so no number is drawn without autoplay. One in 90 prompts, 0.1 s
    // apart, means a bet try about every 9 s.
    if (GameStatic::autoplay && engine::Random::Computer().Range(0, AUTOPLAY_ODDS) == 0) AutoMeBet();
}

void GameBetting::AutoMeBet() {
    PlayerBetting* me = Seat(0);
    if (!me || arrDoorBet.empty()) return;
    // Chips worth at most a fiftieth of the gold, so a long unattended session keeps on playing;
    // the 10 chip while it can be paid for.
    std::vector<size_t> affordable;
    // At 600 gold the limit is 600 / 50 = 12, so the 10 chip qualifies; at 499 it is 9 and the 10
    // chip fails, which the next check makes up for.
    for (size_t i = 0; i < AllButtonChips::VALUES.size(); ++i)
        if (AllButtonChips::VALUES[i] <= me->Gold() / 50) affordable.push_back(i);
    if (affordable.empty() && me->Gold() >= AllButtonChips::VALUES[0]) affordable.push_back(0);
    if (affordable.empty()) return;
    const size_t pick =
        affordable[static_cast<size_t>(engine::Random::Computer().Range(0, static_cast<int>(affordable.size())))];
    // Through the selector and the door, as a tap would go.
    if (allButtonChips) {
        // Indexed by the same pick as VALUES, so both must keep the same order and length: a chip
        // added there needs its handler at the same place here.
        void (AllButtonChips::*select[])() = {&AllButtonChips::OnChips10Click, &AllButtonChips::OnChips100Click,
                                              &AllButtonChips::OnChips1KClick, &AllButtonChips::OnChips5KClick};
        (allButtonChips->*select[pick])();
    } else {
        chipValue = AllButtonChips::VALUES[pick];
    }
    DoorBet* door =
        arrDoorBet[static_cast<size_t>(engine::Random::Computer().Range(0, static_cast<int>(arrDoorBet.size())))];
    if (door) door->OnClick();
}

// --- doors and chips ------------------------------------------------------------------------

void GameBetting::OpenBetting() {
    round.Open();
    GameStatic::isStartGame = true;
}

// The round closes before the commit, so no stake can come in between the two.
void GameBetting::CloseBetting() {
    round.Close();
    GameStatic::isStartGame = false;
    CommitStakes();
}

// The round stores the result even for an id without a door, since SendResult settles from the
// round and not from the lit doors.
void GameBetting::LightDoors(const std::vector<int32_t>& doors) {
    round.Result(doors);
    for (int32_t id : doors)
        if (DoorBet* door = Door(id)) door->ActiveLight();
}

void GameBetting::ResetDoors() {
    round.Clear();
    for (DoorBet* door : arrDoorBet)
        if (door) door->Reset();
}

void GameBetting::ChipsToChuBan() {
    if (!chuBan) return;
    const engine::Vec3 target = chuBan->LocalPosition();
    for (size_t s = 0; s < listPlayer.size(); ++s)
        if (PlayerBetting* seat = Seat(s)) seat->RunChipToChuBan(target);
}

void GameBetting::ResetSeatChips() {
    for (size_t s = 0; s < listPlayer.size(); ++s)
        if (PlayerBetting* seat = Seat(s)) seat->ResetChip();
}

void GameBetting::SendResult() {
    if (IsLeaving()) return;
    for (size_t s = 0; s < listPlayer.size(); ++s) {
        PlayerBetting* seat = Seat(s);
        if (!seat) continue;
        const BetSettlement::Outcome o = round.Settle(seat->Id());
        // A seat that sat the round out gets neither Win nor Lose and, for the local player, no
        // statistics entry.
        if (!o.HasStake()) continue;
        if (o.IsWin()) {
            seat->Win(o.won);
            seat->RunChipToPlayer();
        } else {
            // Lose takes the change as a negative amount: a losing stake of 100 is passed as -100.
            seat->Lose(-o.staked);
        }
        if (seat->Id() == 0) PlayerStats::RecordRound(StatsKey(), round.StakesOf(0), o.won, Wallet::Gold());
    }
    ++settlements;
    CommitStakes();
    // Has to precede AfterSettlement, which may queue the table's next step under the same name;
    // the other way round, that step would be cancelled and the table would stand still.
    StopStep();
    AfterSettlement();
}

// --- popups and leaving -------------------------------------------------------------------------

void GameBetting::ShowNotify(const std::string& msg, bool isAutoFinish) {
    if (popupMessanger) popupMessanger->Present(msg, isAutoFinish);
}

void GameBetting::ShowNotifySystem(const std::string& msg) { ShowNotify(msg, true); }

void GameBetting::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                  bool isCloseParent) {
    ShowNotify(content, true);
}

std::vector<DialogHandler*> GameBetting::BackKeyCloses() const {
    return {popExitGame, popupMenu, popupSetting, popupPersional};
}

void GameBetting::OnNavigatorClick() {
    if (!popupNavigator) return;
    popupNavigator->PlaceBeside(btnNavigator ? btnNavigator->gameObject : nullptr);
    popupNavigator->Toggle([this] { ShowPopupSetting(); });
}

void GameBetting::ShowPopupSetting() {
    if (popupSetting) popupSetting->Show();
}

// With a table menu the leave control opens it: leave the table from there, or close it.
void GameBetting::OnLeaveClick() {
    if (!popupMenu) {
        OpenPopupExit();
        return;
    }
    popupMenu->_okCallback = [this] { LoadScene(); };
    popupMenu->Show();
}

void GameBetting::OpenPopupExit() {
    if (!popExitGame) return;
    popExitGame->_okCallback = [this] { LoadScene(); };
    popExitGame->Show();
}

void GameBetting::BeforeLeaving() {
    // The order matters: pending steps and prompts go first, then each seat's waiting bet, and
    // only then is the round closed and committed, so that the saved stakes are final.
    engine::Scheduler::CancelAll(this);
    for (size_t s = 0; s < listPlayer.size(); ++s)
        if (PlayerBetting* seat = Seat(s)) seat->CancelBet();
    CloseBetting();
}

// --- the pulsing result label -------------------------------------------------------------------

void GameBetting::PulseLabel(engine::Text* label) {
    // Only one label is remembered in pulsing, so an earlier pulse must end first; a null label
    // just stops the old one.
    StopPulse();
    if (!label) return;
    pulsing = label;
    engine::GameObject* target = label->gameObject;
    auto pulse = engine::Tweens::NewSequence();
    pulse->Append(engine::Tweens::Scale(target, {PULSE_SCALE, PULSE_SCALE, 1}, PULSE_SECONDS));
    pulse->Append(engine::Tweens::Scale(target, {1, 1, 1}, PULSE_SECONDS));
    // StopPulse rebuilds this id from the object's name to find the sequence, so the name must not
    // change while the label beats.
    pulse->SetLoops(-1).SetId("scale" + target->name);
    engine::Tweens::Play(pulse);
}

void GameBetting::StopPulse() {
    if (!pulsing) return;
    engine::Tweens::Kill("scale" + pulsing->gameObject->name, false);
    // The kill can land mid-beat, with the scale anywhere between 1 and 1.5, so the size is set
    // back by hand.
    pulsing->gameObject->localScale = {1, 1, 1};
    pulsing = nullptr;
}

// 5 gives "05" and 12 gives "12"; a negative value gets no zero, so -3 stays "-3".
std::string GameBetting::TwoDigits(int32_t value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}
