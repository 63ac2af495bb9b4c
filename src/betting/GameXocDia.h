#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "betting/GameBetting.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BatDia;
class XocDiaResult;

// The Xóc Đĩa table (four coins under a bowl on a plate). A round, as timed steps:
//  1. reset; the bowl grows to twice its size and shakes;  2. it settles back, betting opens;
//  3. 30 s of betting (coins drawn first, bettors prompted until 5 s remain);
//  4. the bowl settles, 3 s later it is lifted;  5. the result: lit doors, pulsing even/odd
//     label, one more cell on the history strip;  6. 6 s later the chips gather at the dealer
//     spot;  7. 3 s later every seat is settled;  8. 0.5 s later a reset and a 7 s countdown,
//     announced once on the table's banner when 5 s remain.
class GameXocDia : public GameBetting {
public:
    static constexpr float BOWL_GROW_SCALE = 2.0f;
    static constexpr float BOWL_GROW_SECONDS = 0.4f;
    static constexpr float BOWL_SETTLE_SECONDS = 0.3f;
    static constexpr int32_t BET_SECONDS = 30;
    static constexpr int32_t PROMPT_STOP_SECONDS = 5;
    static constexpr double LIFT_DELAY = 3.0;
    static constexpr double SHOW_COINS_SECONDS = 5.0;
    static constexpr double BEFORE_GATHER_SECONDS = 1.0;
    static constexpr double GATHER_SECONDS = 3.0;
    static constexpr double SETTLE_TO_RESET = 0.5;
    static constexpr int32_t NEXT_ROUND_COUNTDOWN = 7;
    static constexpr int32_t NEXT_ROUND_NOTICE_FROM = 5;

    // --- layout ---
    engine::GameObject* clock = nullptr;
    engine::Image* bgCountTime = nullptr;
    engine::Text* txtTimer = nullptr;
    engine::GameObject* XucXacBig = nullptr;  // the four coins, children 0..3
    engine::Text* txtChan = nullptr;
    engine::Text* txtLe = nullptr;
    BatDia* batDia = nullptr;
    engine::GameObject* popupThongKe = nullptr;  // optional; this table has no statistics popup

    // --- state ---
    std::vector<int32_t> listResult;
    int32_t minute = 0, second = BET_SECONDS;
    int32_t secondOpenBet = 6;
    int32_t total = 0, result1 = 0, result2 = 0, result3 = 0, result4 = 0;
    XocDiaResult* xocdiaResult = nullptr;
    bool isShowStartGame = false;
    int32_t countNextRound = 0;
    // The coins of the next rounds fixed in advance (tests, a reported round); used up in order.
    std::vector<std::array<int32_t, 4>> stackedCoins;

    void StartGame() override;
    int64_t RoundsStarted() const { return roundsStarted; }

    void Bind(engine::Binder& b) override;
    void OnEnable() override;
    void Start() override;

protected:
    std::vector<int32_t> DoorRatios() const override;
    const char* StatsKey() const override { return "xocdia"; }
    void AfterSettlement() override;
    float LeaveBarSeconds() const override { return 0; }

private:
    void ResetRound();
    void SettleBowl();
    void StartClock();
    void ClockTick();
    void DrawCoins();
    void CloseBowl();
    void ApplyResult();
    void GatherChips();
    void NextRoundTick();
    int64_t roundsStarted = 0;
};
