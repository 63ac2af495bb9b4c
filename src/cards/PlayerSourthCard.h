#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Tweens.h"
#include "frame/Player.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Card;

// One seat at the Tiến lên table, the local player's (id 0) or a computer's, as it is shown: the
// card objects of its hand and of its plays, the player's selection, the turn ring, the notice
// over the seat and its gold. The table's turns tell it what to show; the hand itself is the
// hand model's. At the end of a hand it pays or collects, and a computer seat shows its cards.
class PlayerSourthCard : public Player {
public:
    static constexpr double TURN_SECONDS = 30.0;
    static constexpr float HAND_SPACING = 40.0f;
    static constexpr float REVEAL_SPACING = 17.0f;  // a shown hand keeps to its own place
    // Where the played cards land: the Parts' scatter, kept inside this half-width of the felt
    // so a long straight or a fast win's thirteen cards never run onto a seat.
    static constexpr float PLAY_AREA_HALF_WIDTH = 300.0f;
    static constexpr float CARD_HALF_WIDTH = 50.0f;
    static constexpr float PLAY_SPACING = 50.0f;
    static constexpr float PLAY_SECONDS = 0.2f;           // the player's cards to the felt
    static constexpr float COMPUTER_PLAY_SECONDS = 0.3f;  // a computer's, turning as they go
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
    std::vector<uint8_t> listCardPlay;  // the player's selection, in tap order
    std::vector<Card*> listCardStore;   // the hand's card objects, in the order they lie
    std::vector<Card*> listCardPlayed;  // on the table this hand
    bool isQuitInnings = false;
    engine::TweenHandle tweener;
    bool isSort = false;
    bool isFastWin = false;
    // The player's selection became empty (false) or not (true): the table's buttons follow it.
    std::function<void(bool hasSelection)> onSelection;

    bool IsQuitInnings() const { return isQuitInnings; }
    void QuitInnings(bool value);
    bool IsComputer() const { return id != 0; }

    // --- the hand's card objects ---
    // A dealt card arrives: its id and the card object on the table.
    void AddCard(uint8_t id, engine::GameObject* card);
    // The card object of `cardId` while this seat holds it; none otherwise.
    Card* HeldCard(uint8_t cardId) const;
    // The ids of the held cards, in the order they lie.
    std::vector<uint8_t> HeldIds() const;
    size_t HeldCount() const { return listCardStore.size(); }
    // A computer's hand is kept in order once dealt; every hand shows its count.
    void SortCardById();
    void Sort();
    void UnSelectCard();
    void AddCardForPlay(uint8_t idCard);
    void RemoveCardForPlay(uint8_t idCard);
    // The play leaves the hand for the felt.
    void MoveCardPlay(const std::vector<uint8_t>& cards);

    // --- the turn ring ---
    // The seat's turn runs: the ring fills and empties over TURN_SECONDS, then `onTimeOut`.
    void StartCountTime(std::function<void()> onTimeOut);
    void EndCountTime();
    bool IsTurnRunning() const;

    // --- what is said over the seat ---
    void ShowMessStatePlayer(const std::string& msg);
    void Notice(const std::string& msg);
    // A newer play has come: this seat's cards on the table dim and its plate goes out. The
    // seat that made the newer play lights its own plate as its cards land.
    void DimPlays();
    void ShowCountCard(size_t count);
    void OpenCardWhenFinish();

    // --- rounds, hands and money ---
    // The round is over: its plays leave the felt.
    void Reset();
    void ResetPlayer() override;
    // The seat cut (isTightenCard) or was cut, and gains or pays `money`.
    void TightCard(int64_t money, bool isTightenCard);
    void Win(int64_t money_win) override;
    void Lose(int64_t money_lose) override;

    // posCard in the space of the card objects' parent.
    engine::Vec3 HandAnchor(const engine::GameObject* cardsParent) const;
    // posReveal (or posCard) in the same space: where the shown hand starts or ends.
    engine::Vec3 RevealAnchor(const engine::GameObject* cardsParent) const;

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    Card* TakeFromHand(uint8_t cardId);
    engine::Vec3 TablePosition(size_t k, size_t count, int a, int b) const;
    static engine::Vec3 AnchorIn(const engine::GameObject* mark, const engine::GameObject* cardsParent);
    void ShowClock(float fill);
    static int ClockSeconds(float fill);
    // The ring's fill as drawn: whole steps of a third of a second, so a waiting table wakes
    // three times a second rather than at every pixel of the ring's edge (a step is 4 degrees
    // of the turn: a clock's tick, not a jerk).
    static float RingFill(float fill);
};
