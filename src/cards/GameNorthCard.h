#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cards/NorthCardTurns.h"
#include "cards/TypeCardCaption.h"
#include "engine/Layout.h"
#include "engine/Math.h"
#include "frame/Game.h"
#include "rules/HandEvent.h"
#include "rules/HandRecord.h"
#include "rules/NorthCardHand.h"
#include "rules/TypeCard.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class Card;
class PlayerSourthCard;
class PopupExitGame;
class PopupHandReview;
class PopupNavigator;
class PopupNotifi;
class PopupNotifiSystem;
class PopupSetting;

// The Tiến lên table as the player sees it. What happens in the hand (the deal, whose turn it
// is, passes and rounds, cuts and fines, the win and the payments) is the hand model's answer;
// the table shows it: the cards' flights, the caption of the last play, the seats' amounts, the
// waits between turns, the player's buttons and the table's popups. Seat 0 is the local player.
class GameNorthCard : public Game, public NorthCardTurns::Table {
public:
    static constexpr int SEATS = 4;
    static constexpr int HAND = 13;
    static constexpr double DEAL_FIRST = 1.0;
    static constexpr double DEAL_EVERY = 0.2;
    static constexpr float DEAL_MOVE = 0.3f;
    static constexpr double OPENING_WAIT = 3.0;
    static constexpr double NEXT_HAND_WAIT = 10.0;
    static constexpr float DEAL_SPACING_COMPUTER = 0.3f;
    // The pile, in the cards' own space, where every hand starts from.
    static constexpr engine::Vec2 PILE{0, -33};
    // The table entered with no tile clicked plays at the lowest tier's stake.
    static constexpr int64_t DEFAULT_GOLD_BET = 50;
    static constexpr int64_t DEFAULT_GOLD_ENTER = 200;
    static constexpr const char* DEFAULT_TABLE_ID = "A001";

    // --- layout ---
    engine::Button* btnNavigator = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Button* btnSortCard = nullptr;
    engine::Button* btnUnSelectCard = nullptr;
    engine::Button* btnQuitInnings = nullptr;
    engine::Button* btnReady = nullptr;
    engine::Button* btnSetting = nullptr;
    PopupNavigator* popupNavigation = nullptr;
    PopupNotifi* popupNotify = nullptr;
    PopupSetting* popupSetting = nullptr;
    PopupNotifiSystem* popupSystemNotify = nullptr;
    PopupExitGame* popupExit = nullptr;
    engine::Text* txtShowTypeCard = nullptr;
    engine::GameObject* captionPlate = nullptr;  // the plate behind the caption; optional
    PopupHandReview* popupReview = nullptr;      // the last hand told again; optional
    engine::Prefab cardPrefab;
    engine::GameObject* cardsRoot = nullptr;  // the card objects live here; (0, 0) is the felt's centre

    // --- state ---
    // The winner of the last hand at this table, who leads the next; -1 until one is won here
    // (a table opened again starts over with the three of spades).
    int32_t playerStartPlayer = -1;
    bool isEndGame = false;    // a hand has been won and not yet reset
    bool isStartGame = false;  // this table's first deal is complete
    std::vector<int32_t> listPlayerQuitInnings;
    std::vector<uint8_t> listId;  // the cards still to deal, in the order they are dealt
    std::vector<Card*> arrCardStore;
    std::vector<uint8_t> listCardClientPlay;
    int32_t countPlayerQuitInnings = 0;
    int32_t playerWinId = -1;
    int32_t indexChia = 0;
    int32_t countChia = 1;
    bool isChiaBai = false;
    int32_t i = 0;
    // A deal fixed in advance (tests, replays of a reported hand): the ids in the order they are
    // dealt, seat 0 first. Used up by the next deal; cards it lacks are drawn at random.
    std::vector<uint8_t> stackedDeck;

    // --- SceneBase ---
    void ShowNotifySystem(const std::string& msg) override;
    void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                         bool isCloseParent) override;

    // --- Game / IGame ---
    void StartGame() override {}
    void EndGame() override;
    void CheckPlayerWinLose(int32_t _playerId, int64_t gold, bool isWin) override;
    void CreateGame() override;
    // A play or pass of a seat, put to the hand model; what it made happen is shown.
    void Interceptor(const std::vector<uint8_t>& listCardId, int32_t indexPlayed, TYPE_CARD type,
                     bool isLeftturn) override;

    // --- the hand ---
    void CreateId();
    void SetActiveAllCard();
    void ChiaBai();
    void ProcessCard();
    void NewGame();
    void ResetGame();
    // The round is over: the fines of its cuts change hands, and `leader` leads the next.
    void CheckTightenCard(const std::vector<HandEvent>& events);
    void ResetAllPlayer(int leader);

    // --- buttons ---
    void EnableButtonPlay(bool isEnable) override;
    void EnableButtonSort(bool isEnable);
    void EnableButtonUnSelect(bool isEnable) override;
    void EnableButtonQuitInning(bool isEnable) override;
    void DisableAllButton();
    void OnReadyClick();
    void OnPlayClick();
    void OnSortClick();
    void OnUnSelectClick();
    void OnQuitInningsClick();
    void OnNavigatorClick();
    void OnSettingClick();
    void Navigator();

    PlayerSourthCard* Seat(int index) const override;
    // Every play on the table is an older one now (a new play is landing).
    void DimPlays() override;
    bool IsEndGame() const override { return isEndGame; }
    void SeatWon(int seat) override;
    // Hands dealt since the table opened (ready pressed and dealt).
    int HandsStarted() const { return handsStarted; }
    bool IsSettled() const { return isSettled; }
    // What happens in the hand on the table; the seats and the autoplay ask it too.
    const NorthCardHand& Hand() const override { return hand; }
    // Whose turn it is and what each seat is asked.
    NorthCardTurns& Turns() { return turns; }
    const NorthCardTurns& Turns() const { return turns; }
    // The plays, passes and payments of the hand on the table (or just ended), as its events said.
    const HandRecord& Record() const { return record; }
    // Moves of a seat that the hand model refused (each logged); none in a sound game.
    int RefusedMoves() const { return turns.RefusedMoves(); }
    bool LastPlayRefused() const override { return lastPlayRefused; }

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<DialogHandler*> BackKeyCloses() const override;
    // The navigator opens, or folds again.
    void NothingToClose() override { Navigator(); }

private:
    void MakeCards();
    void LabelButtons();
    void ScheduleAutoReady(double seconds);
    bool TryReady();
    TypeCardCaption caption;
    NorthCardHand hand;
    HandRecord record;
    NorthCardTurns turns{*this, *this};
    bool lastPlayRefused = false;
    bool isSettled = false;  // this hand's money has changed hands
    int handsStarted = 0;
};
