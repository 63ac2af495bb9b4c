#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "betting/GameBetting.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BatDia;

// The Tài Xỉu table (big/small, three dice under a bowl). A round, as timed steps:
//  1. reset; the bowl shakes;            2. it parks at the corner, betting opens;
//  3. 59 s of betting (dice drawn first, bettors prompted until 5 s remain);
//  4. the bowl comes back, 3 s later it is lifted;  5. the result: lit doors, pulsing label;
//  6. the sum for 5 s;  7. a countdown 05..00, then the chips gather at the dealer spot;
//  8. 3 s later every seat is settled;  9. 0.5 s later a reset and a 10 s countdown to the next.
class GameTaiXiu : public GameBetting {
public:
    static constexpr int32_t BET_SECONDS = 59;
    static constexpr int32_t PROMPT_STOP_SECONDS = 5;
    static constexpr int32_t OPEN_COUNTDOWN = 6;
    static constexpr int32_t NEXT_ROUND_COUNTDOWN = 10;
    static constexpr int32_t NEXT_ROUND_NOTICE_FROM = 5;
    static constexpr float PARK_SCALE = 0.4f;
    static constexpr float PARK_SCALE_SECONDS = 0.25f;
    static constexpr float PARK_MOVE_SECONDS = 0.3f;
    static constexpr float RETURN_SECONDS = 0.3f;
    static constexpr double LIFT_DELAY = 3.0;
    static constexpr double SUM_SECONDS = 5.0;
    static constexpr double GATHER_SECONDS = 3.0;
    static constexpr double SETTLE_TO_RESET = 0.5;
    // Once the dice are revealed, the plate and the sum move up beside the history strip, so
    // they no longer cover the middle sum doors while the winners are lit.
    static constexpr float ASIDE_SECONDS = 0.4f;
    static constexpr float DICE_ASIDE_SCALE = 0.55f;
    static constexpr float RESULT_ASIDE_SCALE = 0.8f;

    // --- layout ---
    engine::GameObject* clock = nullptr;
    engine::Image* bgCountTime = nullptr;
    engine::Text* txtTimer = nullptr;
    engine::Text* txtTimerOpen = nullptr;
    engine::GameObject* bgOpentTimer = nullptr;
    engine::GameObject* XucXacBig = nullptr;
    engine::Text* txtTai = nullptr;
    engine::Text* txtXiu = nullptr;
    BatDia* batDia = nullptr;
    engine::GameObject* popupThongKe = nullptr;  // optional; reached through TaiXiuThongKe::Of
    engine::Vec2 bowlPark{335, 335};
    engine::Vec2 diceAside{-62, 335};   // where the dice plate rests while the result shows
    engine::Vec2 resultAside{78, 335};  // and the sum beside it

    // --- state ---
    std::vector<int32_t> listResult;
    int32_t minute = 0, second = 60;
    int32_t minuteOpenBet = 0, secondOpenBet = OPEN_COUNTDOWN;
    int32_t total = 0, result1 = 0, result2 = 0, result3 = 0;
    int32_t countNextRound = 0;
    // The dice of the next rounds fixed in advance (tests, a reported round); used up in order.
    std::vector<std::array<int32_t, 3>> stackedDice;

    void StartGame() override;
    int64_t RoundsStarted() const { return roundsStarted; }

    void Bind(engine::Binder& b) override;
    void OnEnable() override;
    void Start() override;

protected:
    std::vector<int32_t> DoorRatios() const override;
    const char* StatsKey() const override { return "taixiu"; }
    void AfterSettlement() override;
    std::function<void()> OpenStatistics() override;
    // The statistics too, when they are open.
    std::vector<DialogHandler*> BackKeyCloses() const override;

private:
    void ResetRound();
    void ParkBowl();
    void StartClock();
    void ClockTick();
    void DrawDice();
    void BringBowlBack();
    void ApplyResult();
    void ShowSum();
    void OpenCountdownTick();
    void Settle();
    void NextRoundTick();
    engine::TweenHandle ringFill;
    void MoveResultAside();
    void BringResultHome();
    bool homesKnown = false;
    engine::Vec2 diceHome, resultHome;  // the layout's places, where the dice are revealed
    int64_t roundsStarted = 0;
};
