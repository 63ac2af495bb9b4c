/*
 * Runs the table as a chain of timed steps in which each one schedules its successor, through a
 * tween's end, the bowl's callback, or RunStep and RepeatStep. StartGame leads through SettleBowl,
 * StartClock, ClockTick and CloseBowl to ApplyResult and GatherChips, which hands over to
 * SendResult; AfterSettlement then resets the table and counts down to the next round. The coins
 * are drawn as the clock starts and kept in total, which ApplyResult reads once betting has
 * closed. A table without a bowl takes the same path and skips just the bowl's tweens and waits.
 */
#include "betting/GameXocDia.h"

#include <array>

#include "betting/BatDia.h"
#include "betting/HomeDesk.h"
#include "betting/XocDiaResult.h"
#include "betting/XocDiaRoads.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "popups/PopupMessanger.h"
#include "rules/DoorUtil.h"
#include "rules/XocDiaDoors.h"

void GameXocDia::Bind(engine::Binder& b) {
    GameBetting::Bind(b);
    b.Field("clock", clock);
    b.Field("bgCountTime", bgCountTime);
    b.Field("txtTimer", txtTimer);
    b.Field("XucXacBig", XucXacBig);
    b.Field("txtChan", txtChan);
    b.Field("txtLe", txtLe);
    b.Field("batDia", batDia);
    b.Optional("popupThongKe", popupThongKe);
}

std::vector<int32_t> GameXocDia::DoorRatios() const {
    return {DoorUtil::arrRatioXocDia.begin(), DoorUtil::arrRatioXocDia.end()};
}

void GameXocDia::OnEnable() {
    GameBetting::OnEnable();
    if (txtChan) txtChan->SetText(Helper::GetText("chan"));
    if (txtLe) txtLe->SetText(Helper::GetText("le"));
}

void GameXocDia::Start() {
    // The strip of this scene. Without one the results are only counted, by a strip on the
    // table's own object: it goes with the scene, so no history outlives the visit.
    xocdiaResult = XocDiaResult::Find();
    if (!xocdiaResult) xocdiaResult = gameObject->AddComponent<XocDiaResult>();
    StartGame();
}

// --- 1. start ---------------------------------------------------------------------------------

void GameXocDia::StartGame() {
    // A table that is being left begins no round, and roundsStarted does not count one.
    if (IsLeaving()) return;
    ++roundsStarted;
    ResetRound();
    listResult.clear();
    if (!batDia) {
        SettleBowl();
        return;
    }
    engine::GameObject* bowl = batDia->gameObject;
    bowl->SetActive(true);
    auto grow = engine::Tweens::Scale(bowl, {BOWL_GROW_SCALE, BOWL_GROW_SCALE, 1}, BOWL_GROW_SECONDS);
    grow->OnComplete([this] {
        // The bowl has a single callback slot, filled here for the shake and filled again by
        // CloseBowl for the lift. It is set before LacBat so that the end of the shake finds it.
        batDia->_callBack = [this] { SettleBowl(); };
        batDia->LacBat();
    });
    engine::Tweens::Play(grow);
}

// --- 2. the bowl settles, betting opens ---------------------------------------------------------

void GameXocDia::SettleBowl() {
    // Shared by both paths: run at once without a bowl, or after the 0.3 s tween with one.
    // OpenBetting comes before StartClock because StartClock begins prompting the bettors, whose
    // stakes need an open round.
    auto open = [this] {
        OpenBetting();
        if (batDia) SoundManager::PlaySound(batDia->Sound());
        if (HomeDesk* desk = HomeDesk::Of(gameObject)) desk->NotifyStartBet();
        StartClock();
    };
    if (!batDia) {
        open();
        return;
    }
    auto settle = engine::Tweens::Scale(batDia->gameObject, {1, 1, 1}, BOWL_SETTLE_SECONDS);
    settle->OnComplete(open);
    engine::Tweens::Play(settle);
}

// --- 3. betting -------------------------------------------------------------------------------

void GameXocDia::StartClock() {
    if (txtTimer) txtTimer->gameObject->SetActive(true);
    minute = 0;
    second = BET_SECONDS;
    if (bgCountTime) {
        // A tween left on the ring would go on changing fillAmount beside the new drain, so it is
        // killed before the ring is filled again.
        engine::Tweens::KillTarget(bgCountTime->gameObject);
        bgCountTime->fillAmount = 1.0f;
        bgCountTime->gameObject->SetActive(true);
    }
    if (clock) clock->SetActive(true);
    // Drains evenly, as Tài Xỉu's does: half the ring is left when the label reads 15.
    if (bgCountTime)
        engine::Tweens::Play(
            engine::Tweens::Fill(bgCountTime, 0.0f, static_cast<float>(BET_SECONDS))->SetEase(engine::Ease::Linear));
    StartPrompting();
    // The coins are fixed before any chip lands.
    DrawCoins();
    // Thirty ticks a second apart take second from 30 to 0, the same 30 s the ring needs to drain.
    RepeatStep(1.0, 1.0, [this] { ClockTick(); });
}

// Each coin is 0 or 1, since the upper bound of Range is exclusive. The random draw is made even
// when a stacked set then replaces it, so a fixed round uses up as many random numbers as a drawn
// one. The first stacked set is removed as it is used, and later rounds take the next.
void GameXocDia::DrawCoins() {
    std::array<int32_t, XocDiaDoors::COINS> coins{};
    for (int32_t& coin : coins) coin = engine::Random::Chance().Range(0, 2);
    if (!stackedCoins.empty()) {
        coins = stackedCoins.front();
        stackedCoins.erase(stackedCoins.begin());
    }
    result1 = coins[0];
    result2 = coins[1];
    result3 = coins[2];
    result4 = coins[3];
    total = XocDiaDoors::CountFace1(coins);
    if (!XucXacBig) return;
    // Bounded by the coins and by the children present; a child without an Image is passed over.
    // Coins 1, 0, 1, 1 load xocdia1, xocdia0, xocdia1, xocdia1.
    for (size_t i = 0; i < coins.size() && static_cast<int>(i) < XucXacBig->ChildCount(); ++i)
        if (auto* picture = XucXacBig->Child(static_cast<int>(i))->GetComponent<engine::Image>())
            picture->SetSprite(Utils::LoadSprite("xocdia" + std::to_string(coins[i] != 0 ? 1 : 0)));
}

// The first tick shows 29 and the last label is 01: at 0 the label is hidden instead of rewritten,
// and the same tick closes the betting.
void GameXocDia::ClockTick() {
    --second;
    // A prompted bettor waits at most 4 s: every prompted bet lands before the close.
    if (second <= PROMPT_STOP_SECONDS) StopPrompting();
    if (second > 0) {
        if (txtTimer) txtTimer->SetText(TwoDigits(second));
        return;
    }
    if (txtTimer) txtTimer->gameObject->SetActive(false);
    if (bgCountTime) {
        engine::Tweens::KillTarget(bgCountTime->gameObject);
        bgCountTime->fillAmount = 1.0f;
        bgCountTime->gameObject->SetActive(false);
    }
    // Betting must close before CloseBowl, which without a bowl calls ApplyResult straight away
    // and shows the result.
    CloseBetting();
    if (clock) clock->SetActive(false);
    CloseBowl();
}

// --- 4. the lift --------------------------------------------------------------------------------

void GameXocDia::CloseBowl() {
    // Ends the repeating ClockTick. Left running, it would take second to -1 and go through the
    // whole close again.
    StopStep();
    if (!batDia) {
        ApplyResult();
        return;
    }
    auto settle = engine::Tweens::Scale(batDia->gameObject, {1, 1, 1}, BOWL_SETTLE_SECONDS);
    settle->OnComplete([this] {
        // Replaces the SettleBowl callback left from the shake; with that one still in place, the
        // end of the lift would open betting again. The lift itself waits another 3 s after the
        // bowl has settled.
        batDia->_callBack = [this] { ApplyResult(); };
        RunStep(LIFT_DELAY, [this] { batDia->OpenDiskShake(); });
    });
    engine::Tweens::Play(settle);
}

// --- 5. the result --------------------------------------------------------------------------------

void GameXocDia::ApplyResult() {
    // 5 s to look at the coins plus 1 s before the gathering: the chips move 6 s after the result.
    // A total of 3 is odd and pulses txtLe; 2 pulses txtChan.
    RunStep(SHOW_COINS_SECONDS + BEFORE_GATHER_SECONDS, [this] { GatherChips(); });
    PulseLabel(XocDiaDoors::IsOdd(total) ? txtLe : txtChan);
    if (xocdiaResult) xocdiaResult->SetResutlSprite(total);
    if (XocDiaRoads* road = XocDiaRoads::Find()) road->Add(total);
    LightDoors(XocDiaDoors::WinningDoors(total));
}

// --- 6. and 7. the chips gather, the seats are settled -------------------------------------------

void GameXocDia::GatherChips() {
    if (HomeDesk* desk = HomeDesk::Of(gameObject)) desk->NotifySymmetrical();
    ChipsToChuBan();
    RunStep(GATHER_SECONDS, [this] { SendResult(); });
}

// --- 8. the next round ------------------------------------------------------------------------

void GameXocDia::AfterSettlement() {
    // The reset waits half a second, and the countdown starts only after it, so the seven seconds
    // pass on a cleared table.
    RunStep(SETTLE_TO_RESET, [this] {
        ResetRound();
        countNextRound = NEXT_ROUND_COUNTDOWN;
        RepeatStep(1.0, 1.0, [this] { NextRoundTick(); });
    });
}

// Counts 6, 5, 4 and so on from 7. The notice appears on the second tick, at 5, and
// isShowStartGame keeps the later ticks from repeating it; the seventh tick reaches 0 and moves on
// to the next round.
void GameXocDia::NextRoundTick() {
    --countNextRound;
    if (countNextRound <= NEXT_ROUND_NOTICE_FROM && !isShowStartGame) {
        if (HomeDesk* desk = HomeDesk::Of(gameObject)) desk->NotifyStartGame();
        isShowStartGame = true;
    }
    if (countNextRound > 0) return;
    // Stops the countdown first, or the next tick would go below 0 and ask for another round.
    StopStep();
    StartNextRoundAfterMessage(true);
}

// Called by both StartGame and AfterSettlement, so it has to stand being run on a table that is
// already reset. It leaves stackedCoins alone: those belong to rounds still to come.
void GameXocDia::ResetRound() {
    StopPulse();
    result1 = result2 = result3 = result4 = 0;
    total = 0;
    isShowStartGame = false;
    // While this is false, PlayerBetting::Play ignores a prompt.
    GameStatic::isStartGame = false;
    // Back at its start position, which also brings it down from the lift.
    if (batDia) batDia->Reset();
    secondOpenBet = 6;
    if (clock) clock->SetActive(false);
    second = BET_SECONDS;
    if (txtTimer) {
        // The hidden label is put back to 30 here, so StartClock can show it at once, a second
        // before the first tick writes to it.
        txtTimer->SetText(std::to_string(BET_SECONDS));
        txtTimer->gameObject->SetActive(false);
    }
    ResetDoors();
    ResetSeatChips();
}
