#pragma once
// The Tài Xỉu table booted the way the player meets it (splash, then the table), on the virtual
// clock, with dice that can be fixed round by round.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "betting/Chips.h"
#include "betting/DoorBet.h"
#include "betting/GameTaiXiu.h"
#include "betting/PlayerBetting.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PrefsStore.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "support/Harness.h"

class TaiXiuFixture : public ::testing::Test {
protected:
    static constexpr double STEP = engine::Engine::STEP;
    static constexpr const char* NOTICE = "DiskShake/LayerMessanger/PopupMessanger/Text";

    std::unique_ptr<Harness> h;
    GameTaiXiu* table = nullptr;

    void Open(Harness::Config c = {}) {
        c.scene = "DiskShakeScene";
        h = std::make_unique<Harness>(c);
        ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameTaiXiu*>(SceneBase::Instance) != nullptr; }, 30));
        table = dynamic_cast<GameTaiXiu*>(SceneBase::Instance);
    }
    void OpenWithDice(std::initializer_list<std::array<int32_t, 3>> dice, Harness::Config c = {}) {
        Open(c);
        table->stackedDice.assign(dice.begin(), dice.end());
    }

    PlayerBetting* Seat(int i) const { return table->Seat(static_cast<size_t>(i)); }
    DoorBet* Door(int id) const { return table->Door(id); }
    // Only the local player bets: the simulated bettors draw from no chip values.
    void QuietBettors() {
        for (size_t s = 1; s < table->PlayerCount(); ++s)
            if (PlayerBetting* seat = Seat(static_cast<int>(s))) seat->listValueChip.clear();
    }
    void SetMyGold(int64_t gold) {
        LoginResult::gold = gold;
        table->PlayerInfoUpdate();
    }
    // Seconds of game time until the condition holds (-1 when it never did within max).
    template <class F>
    double SecondsUntil(F condition, double max) {
        const double start = engine::Engine::Time();
        if (!h->AdvanceUntil(condition, max)) return -1;
        return engine::Engine::Time() - start;
    }
    bool UntilBettingOpens(double max = 10) {
        return h->AdvanceUntil([] { return GameStatic::isStartGame; }, max);
    }
    bool UntilSettled(double max = 120) {
        const int64_t before = table->Settlements();
        return h->AdvanceUntil([&] { return table->Settlements() > before; }, max);
    }
    // The local player picks the chip and clicks the door, as the taps would.
    void Bet(int door, int64_t chip) {
        table->ChipValue(chip);
        Door(door)->OnClick();
    }
    std::string Notice() const { return h->Label(NOTICE); }
    bool NoticeShown() const { return h->IsShown("DiskShake/LayerMessanger/PopupMessanger"); }
    int64_t StoredGold() {
        auto store = h->ReopenStore();
        return store ? std::stoll(store->GetString("gold0", "-1")) : -2;
    }
};
