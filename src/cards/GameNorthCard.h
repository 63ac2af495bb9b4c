#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
class GameNorthCard : public Game {
public:
    // --- shared by the whole run ---
    static inline int32_t playerStartPlayer = -1;  // winner of the last hand; -1 until one is won
    static inline int32_t playerId_just2 = -1;     // 0 when the 2s on the table are the local player's
    static inline bool isEndGame = false;          // a hand has been won and not yet reset
    static inline bool isStartGame = false;        // the run's first deal is complete; never cleared

    static constexpr int SEATS = 4;
    static constexpr int HAND = 13;
    static constexpr double DEAL_FIRST = 1.0;
    static constexpr double DEAL_EVERY = 0.2;
    static constexpr float DEAL_MOVE = 0.3f;
    static constexpr double OPENING_WAIT = 3.0;
    static constexpr double NEXT_HAND_WAIT = 10.0;
    static constexpr double LEAD_WAIT = 0.1;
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
    void Interceptor(const std::vector<uint8_t>& listCardId, int32_t indexPlayed, TYPE_CARD type,
                     bool isLeftturn) override;

    // --- the hand ---
    void CreateId();
    void SetActiveAllCard();
    void ChiaBai();
    void ProcessCard();
    void CheckPlayerStartPlay();
    void NewGame();
    void ResetGame();
    // The round is over: the fines of its cuts change hands, and `leader` leads the next.
    void CheckTightenCard(const std::vector<HandEvent>& events);
    void ResetAllPlayer(int leader);

    // --- buttons ---
    void EnableButtonPlay(bool isEnable);
    void EnableButtonSort(bool isEnable);
    void EnableButtonUnSelect(bool isEnable);
    void EnableButtonQuitInning(bool isEnable);
    void DisableAllButton();
    void OnReadyClick();
    void OnPlayClick();
    void OnSortClick();
    void OnUnSelectClick();
    void OnQuitInningsClick();
    void OnNavigatorClick();
    void OnSettingClick();
    void Navigator();

    PlayerSourthCard* Seat(int index) const;
    // Every play on the table is an older one now (a new play is landing).
    void DimPlays();
    // A new run of the program starts from the class defaults (tests boot several in one process).
    static void ResetRun();
    // Hands dealt since the table opened (ready pressed and dealt).
    int HandsStarted() const { return handsStarted; }
    bool IsSettled() const { return isSettled; }
    // What happens in the hand on the table; the seats and the autoplay ask it too.
    const NorthCardHand& Hand() const { return hand; }
    // The plays, passes and payments of the hand on the table (or just ended), as its events said.
    const HandRecord& Record() const { return record; }
    // Moves of a seat that the hand model refused (each logged); none in a sound game.
    int RefusedMoves() const { return refusedMoves; }
    // The last play sent to Interceptor was refused and taken as the seat's pass.
    bool LastPlayRefused() const { return lastPlayRefused; }

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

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
    int refusedMoves = 0;
    bool lastPlayRefused = false;
    void Refused(int32_t seat, const std::vector<uint8_t>& cards, bool isPass);
    void AskNext();
    bool isSettled = false;  // this hand's money has changed hands
    int handsStarted = 0;
};
