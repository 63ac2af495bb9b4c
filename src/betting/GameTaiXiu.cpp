/*
 * Plays the rounds of a three-dice table as a chain in which a scheduled step, a tween's
 * completion or the bowl's callback starts the next part. StartGame resets and shakes the bowl,
 * ParkBowl opens betting, and ClockTick closes it when the time runs out. BringBowlBack then leads
 * through ApplyResult, ShowSum and OpenCountdownTick to Settle, and AfterSettlement counts down to
 * StartGame again. The dice are drawn as the clock starts and wait in result1 to result3 and total
 * until the reveal.
 */
#include "betting/GameTaiXiu.h"

#include <utility>

#include "betting/BatDia.h"
#include "betting/HomeDesk.h"
#include "betting/TaiXiuThongKe.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "popups/PopupMessanger.h"
#include "rules/DoorUtil.h"
#include "rules/TaiXiuRule.h"

void GameTaiXiu::Bind(engine::Binder& b) {
    GameBetting::Bind(b);
    b.Field("clock", clock);
    b.Field("bgCountTime", bgCountTime);
    b.Field("txtTimer", txtTimer);
    b.Field("txtTimerOpen", txtTimerOpen);
    b.Field("bgOpentTimer", bgOpentTimer);
    b.Field("XucXacBig", XucXacBig);
    b.Field("txtTai", txtTai);
    b.Field("txtXiu", txtXiu);
    b.Field("batDia", batDia);
    b.Optional("popupThongKe", popupThongKe);
    b.Optional("bowlPark", bowlPark);
    b.Optional("diceAside", diceAside);
    b.Optional("resultAside", resultAside);
}

std::vector<int32_t> GameTaiXiu::DoorRatios() const { return {DoorUtil::arrRatio.begin(), DoorUtil::arrRatio.end()}; }

std::function<void()> GameTaiXiu::OpenStatistics() {
    return [this] {
        if (TaiXiuThongKe* stats = TaiXiuThongKe::Of(gameObject)) stats->Open();
    };
}

std::vector<DialogHandler*> GameTaiXiu::BackKeyCloses() const {
    std::vector<DialogHandler*> popups = GameBetting::BackKeyCloses();
    if (TaiXiuThongKe* stats = TaiXiuThongKe::Of(gameObject)) popups.push_back(stats);
    return popups;
}

void GameTaiXiu::OnEnable() {
    GameBetting::OnEnable();
    if (txtTai) txtTai->SetText(Helper::GetText("tai"));
    if (txtXiu) txtXiu->SetText(Helper::GetText("xiu"));
}

void GameTaiXiu::Start() { StartGame(); }

// --- 1. start and reset -----------------------------------------------------------------------

void GameTaiXiu::StartGame() {
    if (IsLeaving()) return;
    ++roundsStarted;
    ResetRound();
    // Without a bowl the chain ends here, because the bowl's callback is what leads to the next
    // step.
    if (!batDia) return;
    batDia->gameObject->SetActive(true);
    // The bowl's one callback slot is used twice a round: for ParkBowl after the shake here, and
    // for ApplyResult after the lift in BringBowlBack.
    batDia->_callBack = [this] { ParkBowl(); };
    batDia->LacBat();
}

void GameTaiXiu::ResetRound() {
    StopStep();
    StopPrompting();
    StopPulse();
    total = result1 = result2 = result3 = 0;
    listResult.clear();
    if (bgOpentTimer) bgOpentTimer->SetActive(false);
    if (XucXacBig) XucXacBig->SetActive(false);
    BringResultHome();
    GameStatic::isStartGame = false;
    if (batDia) {
        batDia->gameObject->SetActive(true);
        batDia->Reset();
        batDia->gameObject->localScale = {1, 1, 1};
    }
    secondOpenBet = OPEN_COUNTDOWN;
    if (clock) clock->SetActive(false);
    second = 60;
    if (txtTimer) txtTimer->SetText("60");
    ResetDoors();
    ResetSeatChips();
}

// --- 2. park the bowl, 3. betting ---------------------------------------------------------------

void GameTaiXiu::ParkBowl() {
    if (!batDia || IsLeaving()) return;
    engine::GameObject* bowl = batDia->gameObject;
    engine::Tweens::Play(engine::Tweens::Scale(bowl, {PARK_SCALE, PARK_SCALE, 1}, PARK_SCALE_SECONDS));
    auto move = engine::Tweens::LocalMove(bowl, {bowlPark.x, bowlPark.y, 0}, PARK_MOVE_SECONDS);
    // BeforeLeaving cancels scheduled steps, not this tween, so the completion checks IsLeaving
    // for itself; otherwise it could reopen betting after the stakes were committed.
    move->OnComplete([this] {
        if (IsLeaving()) return;
        OpenBetting();
        SoundManager::PlaySound(batDia->Sound());
        if (HomeDesk* desk = HomeDesk::Of(gameObject)) desk->NotifyStartBet();
        StartClock();
    });
    engine::Tweens::Play(move);
}

void GameTaiXiu::StartClock() {
    minute = 0;
    second = BET_SECONDS;
    if (clock) clock->SetActive(true);
    if (bgCountTime) {
        // Full again every round, then running down over the betting time.
        ringFill.Kill(false);
        bgCountTime->fillAmount = 1;
        ringFill = engine::Tweens::Play(
            engine::Tweens::Fill(bgCountTime, 0, static_cast<float>(BET_SECONDS))->SetEase(engine::Ease::Linear));
    }
    StartPrompting();
    // The faces are set while the dice plate is still hidden; they come into view once
    // BringBowlBack activates it.
    DrawDice();
    RepeatStep(1.0, 1.0, [this] { ClockTick(); });
}

void GameTaiXiu::DrawDice() {
    std::array<int32_t, 3> dice{};
    if (!stackedDice.empty()) {
        dice = stackedDice.front();
        stackedDice.erase(stackedDice.begin());
    }
    // Zeros fail the range check, so with nothing stacked each die is drawn; a stacked {3, 0, 7}
    // keeps the 3 and draws the other two from 1 to 6.
    for (int32_t& d : dice)
        if (d < 1 || d > 6) d = engine::Random::Chance().Range(1, 7);
    result1 = dice[0];
    result2 = dice[1];
    result3 = dice[2];
    total = result1 + result2 + result3;
    if (!XucXacBig) return;
    for (int i = 0; i < 3 && i < XucXacBig->ChildCount(); ++i)
        if (auto* image = XucXacBig->Child(i)->GetComponent<engine::Image>())
            image->SetSprite(Utils::LoadSprite(std::to_string(dice[static_cast<size_t>(i)])));
}

void GameTaiXiu::ClockTick() {
    --second;
    // Prompts stop after 54 of the 59 ticks. The remaining ticks cancel again, which changes
    // nothing.
    if (second <= PROMPT_STOP_SECONDS) StopPrompting();
    if (second <= 0) {
        StopStep();
        CloseBetting();
        if (clock) clock->SetActive(false);
        BringBowlBack();
        return;
    }
    if (txtTimer) txtTimer->SetText(TwoDigits(second));
}

// --- 4. the bowl comes back and is lifted, 5. the result -----------------------------------------

void GameTaiXiu::BringBowlBack() {
    if (!batDia) return;
    engine::GameObject* bowl = batDia->gameObject;
    engine::Tweens::Play(engine::Tweens::LocalMove(bowl, {batDia->oldPos.x, batDia->oldPos.y, 0}, RETURN_SECONDS));
    auto scale = engine::Tweens::Scale(bowl, {1, 1, 1}, RETURN_SECONDS);
    // Both tweens last RETURN_SECONDS, so the end of the scaling stands for the end of the move
    // too.
    scale->OnComplete([this] {
        if (IsLeaving()) return;
        batDia->_callBack = [this] { ApplyResult(); };
        // The plate is in place under the bowl for the 3 s before the lift uncovers it.
        if (XucXacBig) XucXacBig->SetActive(true);
        RunStep(LIFT_DELAY, [this] { batDia->OpenDiskShake(); });
    });
    engine::Tweens::Play(scale);
}

void GameTaiXiu::ApplyResult() {
    if (IsLeaving()) return;
    if (bgOpentTimer) bgOpentTimer->SetActive(true);
    RunStep(0, [this] { ShowSum(); });
    MoveResultAside();
    PulseLabel(TaiXiuRule::IsBig(total) ? txtTai : txtXiu);
    if (TaiXiuThongKe* stats = TaiXiuThongKe::Of(gameObject)) stats->ViewXucxac(result1, result2, result3);
    // Also hands the round the result that Settle needs about 14 s after the sum appears: 5 s of
    // sum, 6 s of countdown and 3 s of gathering.
    LightDoors(TaiXiuRule::WinningDoors(result1, result2, result3));
}

void GameTaiXiu::MoveResultAside() {
    BringResultHome();  // the layout's places are known from here on
    const auto aside = [](engine::GameObject* object, engine::Vec2 to, float scale) {
        if (!object) return;
        engine::Tweens::Play(engine::Tweens::LocalMove(object, {to.x, to.y, 0}, ASIDE_SECONDS));
        engine::Tweens::Play(engine::Tweens::Scale(object, {scale, scale, 1}, ASIDE_SECONDS));
    };
    aside(XucXacBig, diceAside, DICE_ASIDE_SCALE);
    aside(bgOpentTimer, resultAside, RESULT_ASIDE_SCALE);
}

// Back where the layout has them, at full size, for the next reveal under the bowl.
void GameTaiXiu::BringResultHome() {
    // The homes are read once, at the first reset, before anything has moved aside; a later
    // reading could take a shifted place for the layout's own.
    if (!homesKnown) {
        if (XucXacBig) diceHome = XucXacBig->anchoredPosition;
        if (bgOpentTimer) resultHome = bgOpentTimer->anchoredPosition;
        homesKnown = true;
    }
    for (auto [object, home] : {std::pair{XucXacBig, diceHome}, std::pair{bgOpentTimer, resultHome}}) {
        if (!object) continue;
        // An aside tween still running would go on writing position and scale, undoing the two
        // lines below.
        engine::Tweens::KillTarget(object);
        object->anchoredPosition = home;
        object->localScale = {1, 1, 1};
    }
}

// --- 6. the sum, 7. the countdown, 8. settlement, 9. the next round ------------------------------

void GameTaiXiu::ShowSum() {
    if (txtTimerOpen) txtTimerOpen->SetText(std::to_string(total));
    RunStep(SUM_SECONDS, [this] {
        secondOpenBet = OPEN_COUNTDOWN;
        RepeatStep(1.0, 1.0, [this] { OpenCountdownTick(); });
    });
}

void GameTaiXiu::OpenCountdownTick() {
    // Counting starts from 6, so the first tick shows 05 and the sixth shows 00 and moves on to
    // the chips. Until that first tick the text still holds the sum.
    --secondOpenBet;
    if (txtTimerOpen) txtTimerOpen->SetText(TwoDigits(secondOpenBet));
    if (secondOpenBet > 0) return;
    StopStep();
    if (batDia) batDia->gameObject->SetActive(false);
    if (bgOpentTimer) bgOpentTimer->SetActive(false);
    if (XucXacBig) XucXacBig->SetActive(false);
    if (HomeDesk* desk = HomeDesk::Of(gameObject)) desk->NotifySymmetrical();
    ChipsToChuBan();
    RunStep(GATHER_SECONDS, [this] { Settle(); });
}

void GameTaiXiu::Settle() { SendResult(); }

void GameTaiXiu::AfterSettlement() {
    RunStep(SETTLE_TO_RESET, [this] {
        // ResetRound stops the pending step, so the countdown must be started after it. StartGame
        // resets once more; this earlier reset clears the table for the 10 s wait.
        ResetRound();
        countNextRound = NEXT_ROUND_COUNTDOWN;
        RepeatStep(1.0, 1.0, [this] { NextRoundTick(); });
    });
}

void GameTaiXiu::NextRoundTick() {
    --countNextRound;
    // The ticks run from 9 to 0 and notices begin at 5, so six are requested, the last one saying
    // 0.
    if (countNextRound <= NEXT_ROUND_NOTICE_FROM)
        ShowNotify(Helper::GetText("game_start_after") + " " + std::to_string(countNextRound) + " " +
                       Helper::GetText("second"),
                   false);
    if (countNextRound > 0) return;
    StopStep();
    // The notice for 0 was requested just above, so a popup on show slides out first; without one,
    // passing false starts the round at once.
    StartNextRoundAfterMessage(false);
}
