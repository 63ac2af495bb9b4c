#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "frame/Game.h"
#include "rules/BettingRound.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class AllButtonChips;
class DoorBet;
class PlayerBetting;
class PopupExitGame;
class PopupMenu;
class PopupMessanger;
class PopupNavigator;
class PopupSetting;

// What the two betting tables share around their rounds: the round itself (stakes, close, result
// and settlement, as plain rules), the doors that show it and the dealer spot, the chip the
// player bets with, the prompting of the simulated bettors, the table's popups, and leaving. The
// table's own round is a chain of timed steps under one name ("step"); the prompting repeats
// under its own ("UserAutoBet"), so starting the one never stops or doubles the other.
//
// Gold: every local stake leaves the profile's gold when placed and every payout enters it at
// settlement; the profile is saved after each settlement, when the app is paused or closed, and
// when the player leaves (after the round has been frozen).
class GameBetting : public Game {
public:
    static constexpr double PROMPT_FIRST = 0.2;
    static constexpr double PROMPT_EVERY = 0.1;
    static constexpr int PROMPT_ODDS = 4;  // each bettor answers a prompt with chance 1/4
    // With --autoplay the local seat bets at about one prompt in this many.
    static constexpr int AUTOPLAY_ODDS = 90;
    static constexpr double NEXT_ROUND_FALLBACK = 0.05;  // after the message popup's slide
    // Entered with no stake set (--scene, or the overlay without a tile), the simulated bettors'
    // gold counts from the lowest tier's sit-down gold, as at the card table.
    static constexpr int64_t DEFAULT_GOLD_ENTER = 200;
    static constexpr const char* STEP = "step";
    static constexpr const char* PROMPTING = "UserAutoBet";

    // --- layout ---
    engine::GameObject* chuBan = nullptr;
    std::vector<DoorBet*> arrDoorBet;
    PopupExitGame* popExitGame = nullptr;
    PopupMenu* popupMenu = nullptr;  // optional
    PopupMessanger* popupMessanger = nullptr;
    PopupNavigator* popupNavigator = nullptr;
    PopupSetting* popupSetting = nullptr;
    engine::Button* btnNavigator = nullptr;
    engine::Button* btnLeave = nullptr;        // optional: asks before leaving
    AllButtonChips* allButtonChips = nullptr;  // optional
    std::string tableName;                     // the caption over the table; the card table's stake caption otherwise

    // --- SceneBase ---
    void ShowNotifySystem(const std::string& msg) override;
    // A table has no notice popup: a notice for it (a reward paid while it is shown) comes up
    // in its message popup.
    void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                         bool isCloseParent) override;
    void OnApplicationPause(bool paused) override;

    void ShowNotify(const std::string& msg, bool isAutoFinish);
    void OnOptionClick() { ExitEvent(); }
    void OnLeaveClick();
    void OnNavigatorClick();
    void ShowPopupSetting();
    void OpenPopupExit();

    // Settles every seat against the round's result, saves the profile, then AfterSettlement().
    void SendResult();

    BettingRound& Round() { return round; }
    const BettingRound& Round() const { return round; }
    // The chip the player's door taps bet: the selector's choice, the 10 chip on sitting down.
    int64_t ChipValue() const { return chipValue; }
    void ChipValue(int64_t value) { chipValue = value; }

    PlayerBetting* Seat(size_t index) const;
    DoorBet* Door(int32_t doorId) const;
    int64_t Settlements() const { return settlements; }

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The settings and the profile are drawn over the navigator: the key closes them rather than
    // opening the navigator unseen behind them.
    std::vector<DialogHandler*> BackKeyCloses() const override;
    void NothingToClose() override { OnNavigatorClick(); }
    // The round stops where it is: no door takes a chip, no bettor bets, nothing is settled, so
    // what is saved now is what the lobby will show.
    void BeforeLeaving() override;
    // The table's ratio table, by door id.
    virtual std::vector<int32_t> DoorRatios() const = 0;
    // The table's name in the player's statistics ("taixiu", "xocdia").
    virtual const char* StatsKey() const = 0;
    // The table's next step once every seat is settled.
    virtual void AfterSettlement() {}
    // The navigator's statistics row; none leaves the row out.
    virtual std::function<void()> OpenStatistics() { return nullptr; }

    // The round's one timed step: replaces whatever step is pending.
    void RunStep(double seconds, std::function<void()> f);
    void RepeatStep(double first, double every, std::function<void()> f);
    void StopStep();
    // The pre-round countdown is over: the message popup slides out and the next round starts
    // once it is gone. `waitWhenHidden`: a popup not showing is still given its slide's time.
    void StartNextRoundAfterMessage(bool waitWhenHidden);
    void StartPrompting();
    void StopPrompting();
    // Betting opens: a new round that takes stakes until CloseBetting.
    void OpenBetting();
    // Betting has closed (or the table is left): the round takes no more stakes, and they are
    // the table's now, in one commit, before the result can be seen.
    void CloseBetting();
    // The round's result: the winning doors are lit in order; an id without a door lights nothing.
    void LightDoors(const std::vector<int32_t>& doors);
    // No stake, no result, every door's labels empty.
    void ResetDoors();
    void ChipsToChuBan();
    void ResetSeatChips();
    void SaveProfile();
    // The stakes placed so far are the table's: one commit.
    void CommitStakes();
    // The winning side's label beats until the table resets; one label at a time.
    void PulseLabel(engine::Text* label);
    void StopPulse();
    // Clock and countdown figures: "05", "59".
    static std::string TwoDigits(int32_t value);

private:
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr float PULSE_SECONDS = 0.2f;
    engine::Text* pulsing = nullptr;
    void PromptBettors();
    void AutoMeBet();
    void StartNextRoundOnce();
    BettingRound round;
    int64_t chipValue = 0;
    bool waitingNextRound = false;
    int64_t settlements = 0;
};
