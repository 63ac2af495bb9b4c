#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Tweens.h"
#include "frame/Player.h"
#include "rules/SourthCardComputer.h"
#include "rules/TypeCard.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Card;
class GameNorthCard;
class IGame;

// One seat at the Tiến lên table, the local player's (id 0) or a computer's. It holds the hand
// and its card objects, runs the 30-second turn timer, judges the player's selection, lets a
// computer seat choose with its finder after a thinking delay, and sends every play or pass to
// the table. At the end of a hand it pays or collects, and a computer seat shows its cards.
class PlayerSourthCard : public Player {
public:
    static constexpr double TURN_SECONDS = 30.0;
    // The local seat's pass; a computer thinks and passes at the chosen speed (ComputerSpeed).
    static constexpr double PASS_DELAY = 2.0;
    static constexpr double FAST_WIN_DELAY = 1.0;
    static constexpr double AUTOPLAY_DELAY = 1.0;  // --autoplay: the local seat's own pause
    static constexpr float HAND_SPACING = 40.0f;
    static constexpr float REVEAL_SPACING = 17.0f;  // a shown hand keeps to its own place
    // Where the played cards land: the Parts' scatter, kept inside this half-width of the felt
    // so a long straight or a fast win's thirteen cards never run onto a seat.
    static constexpr float PLAY_AREA_HALF_WIDTH = 300.0f;
    static constexpr float CARD_HALF_WIDTH = 50.0f;
    static constexpr float PLAY_SPACING = 50.0f;
    static constexpr float PLAY_SECONDS = 0.2f;           // the player's cards to the felt
    static constexpr float COMPUTER_PLAY_SECONDS = 0.3f;  // a computer's, turning as they go
    static constexpr size_t AI_HAND = 6;                  // the computers play looser against a short local hand
    static constexpr const char* LAST_TWO_WARNING = "Bạn không được để quân 2 cuối!";

    // --- layout ---
    engine::GameObject* bgCountTime = nullptr;  // the turn ring; its fill runs from 1 to 0
    engine::GameObject* posCard = nullptr;      // where the hand is laid out from
    engine::GameObject* posMid = nullptr;
    engine::Text* txtQuitInnings = nullptr;  // pass / win / lose / instant win
    engine::Text* txtCountCard = nullptr;    // may be absent
    // Optional: where a computer's cards are shown at the end of a hand (else posCard); the
    // seconds left of a turn beside the ring; the lit rim of the plate while this seat's play
    // is the one to beat.
    engine::GameObject* posReveal = nullptr;
    engine::Text* txtClock = nullptr;
    engine::GameObject* objLit = nullptr;
    // A seat at the right edge shows its cards at the end of a hand in a row that ends at
    // posCard instead of starting there, so the row stays on screen.
    bool revealToLeft = false;
    // How far apart the player's own cards lie in the hand; a phone spreads them wider, so each
    // card shows a strip a finger can pick.
    float handSpacing = HAND_SPACING;

    // --- state ---
    std::vector<uint8_t> listCardPlay;       // the player's selection, in tap order
    std::map<uint8_t, Card*> listCardStore;  // the hand's card objects by id
    std::vector<Card*> listCardPlayed;       // on the table this hand
    std::vector<uint8_t> listIdCard;         // the hand
    bool isQuitInnings = false;
    TYPE_CARD type_card = TYPE_CARD::Unknow;
    TYPE_CARD type_card_recevice = TYPE_CARD::Unknow;
    std::optional<std::vector<uint8_t>> listCardRecevice;  // none while the seat leads
    engine::TweenHandle tweener;
    SourthCardComputer computer;
    bool isSort = false;
    bool isStartPlay = false;
    bool isFastWin = false;

    bool QuitInnings() const { return isQuitInnings; }
    void QuitInnings(bool value);
    bool IsComputer() const { return id != 0; }

    // --- IPlayer ---
    void Play() override;
    void TightCard(int64_t money, bool isTightenCard) override;
    bool CheckFastWin() override;
    int64_t GetMoneyLose() override;
    void PlayCard() override;
    void Interceptor(const std::vector<uint8_t>& _listCardId, TYPE_CARD type, bool isLefturn) override;
    void ResetPlayer() override;
    void Reset() override;
    void AddCard(uint8_t id, engine::GameObject* card) override;
    void UnSelectCard() override;
    void SortCard() override;
    void SortCardById() override;
    bool StartPlay() override;
    void LeftTurn() override;
    bool IsQuitInnings() override { return isQuitInnings; }
    void Win(int64_t money_win) override;
    void Lose(int64_t money_lose) override;

    // --- the local hand ---
    void AddCardForPlay(uint8_t idCard);
    void RemoveCardForPlay(uint8_t idCard);
    void Sort();

    // --- turns ---
    void StartCountTime();
    void EndCountTime();
    void SendForPlayed(const std::vector<uint8_t>& _arrId, TYPE_CARD type, bool isLefturn);
    // A play or pass of this seat is on its way to the table.
    bool IsSending() const;
    bool IsTurnRunning() const;

    void ShowMessStatePlayer(const std::string& msg);
    // A newer play has come: this seat's cards on the table dim and its plate goes out. The
    // seat that made the newer play lights its own plate as its cards land.
    void DimPlays();
    void ShowCountCard(size_t count);
    void OpenCardWhenFinish();

    // posCard in the space of the card objects' parent.
    engine::Vec3 HandAnchor(const engine::GameObject* cardsParent) const;
    // posReveal (or posCard) in the same space: where the shown hand starts or ends.
    engine::Vec3 RevealAnchor(const engine::GameObject* cardsParent) const;
    GameNorthCard* Table();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void Start() override;

private:
    IGame* iGame = nullptr;
    GameNorthCard* game = nullptr;
    double sendDelay = -1;  // a fixed delay for the next send (the fast win); < 0: by the rules

    Card* TakeFromHand(uint8_t cardId);
    void MoveCardPlay(const std::vector<uint8_t>& cards);
    bool CheckWin();
    void SendPass();
    // A computer seat at Easy or Hard: the move of its level, from what this seat can see.
    bool PlaysAtLevel() const;
    ComputerMove LevelMove();
    void Notice(const std::string& msg);
    engine::Vec3 TablePosition(size_t k, size_t count, int a, int b) const;
    static engine::Vec3 AnchorIn(const engine::GameObject* mark, const engine::GameObject* cardsParent);
    void ShowClock(float fill);
    static int ClockSeconds(float fill);
    // The ring's fill as drawn: whole steps of a third of a second, so a waiting table wakes
    // three times a second rather than at every pixel of the ring's edge (a step is 4 degrees
    // of the turn: a clock's tick, not a jerk).
    static float RingFill(float fill);
    void TimeOut();
};
