/*
 * Shows one seat and moves its card objects between lists: a dealt card enters listCardStore, a
 * play takes it to listCardPlayed, and the ids the local player has raised wait in listCardPlay.
 * The cards report taps through callbacks set when they are dealt, so the selection grows and
 * shrinks from the cards' side. A turn is a ring tween for show plus a scheduler entry named
 * "turn" that carries the deadline, and both are started and stopped together. Win and Lose drop
 * whatever the seat has scheduled before they settle gold, and ResetPlayer empties the lists for
 * the next hand.
 */
#include "cards/PlayerSourthCard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/Card.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"
#include "frame/Wallet.h"
#include "rules/CardId.h"
#include "rules/GoldMath.h"
#include "rules/SelectionCheck.h"

namespace {
// Reorders the pointers only; nothing moves on screen until a caller places the cards.
void SortById(std::vector<Card*>& cards) {
    std::sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) { return a->id < b->id; });
}
}  // namespace

void PlayerSourthCard::Bind(engine::Binder& b) {
    Player::Bind(b);
    b.Field("bgCountTime", bgCountTime);
    b.Field("posCard", posCard);
    b.Optional("posMid", posMid);
    b.Field("txtQuitInnings", txtQuitInnings);
    b.Optional("txtCountCard", txtCountCard);
    b.Optional("revealToLeft", revealToLeft);
    b.Optional("handSpacing", handSpacing);
    b.Optional("posReveal", posReveal);
    b.Optional("txtClock", txtClock);
    b.Optional("objLit", objLit);
}

void PlayerSourthCard::Awake() {
    Player::Awake();
    // The ring stays hidden until StartCountTime shows it for a turn.
    if (bgCountTime) bgCountTime->SetActive(false);
}

void PlayerSourthCard::Notice(const std::string& msg) {
    if (SceneBase* scene = getScene()) scene->ShowNotifySystem(msg);
}

engine::Vec3 PlayerSourthCard::HandAnchor(const engine::GameObject* cardsParent) const {
    return AnchorIn(posCard, cardsParent);
}

engine::Vec3 PlayerSourthCard::RevealAnchor(const engine::GameObject* cardsParent) const {
    return AnchorIn(posReveal ? posReveal : posCard, cardsParent);
}

// Turns the mark's world position into the parent's local space by subtracting the parent's origin
// and dividing by its scale: a mark at x 300 under a parent at 100 with scale 2 gives 100. A zero
// scale divides by 1 instead, and a null mark or parent gives a default vector.
engine::Vec3 PlayerSourthCard::AnchorIn(const engine::GameObject* mark, const engine::GameObject* cardsParent) {
    if (!mark || !cardsParent) return {};
    const engine::Vec2 at = mark->WorldPivot();
    const engine::Vec2 origin = cardsParent->WorldPivot();
    const engine::Vec2 scale = cardsParent->WorldScale();
    return {(at.x - origin.x) / (scale.x != 0 ? scale.x : 1), (at.y - origin.y) / (scale.y != 0 ? scale.y : 1), 0};
}

// --- the deal ------------------------------------------------------------------------------

void PlayerSourthCard::AddCard(uint8_t cardId, engine::GameObject* cardObject) {
    Card* card = cardObject ? cardObject->GetComponent<Card>() : nullptr;
    // An object without a Card component is ignored, so it never counts as held.
    if (!card) return;
    card->id = cardId;  // the table names the card's face after it arrives
    listCardStore.push_back(card);
    card->holder = this;
    // The callbacks capture this seat, so it must outlive any tap the card can still report.
    card->_callbackChoosen = [this](uint8_t c) { AddCardForPlay(c); };
    card->_callbackLeftChoosen = [this](uint8_t c) { RemoveCardForPlay(c); };
}

Card* PlayerSourthCard::HeldCard(uint8_t cardId) const {
    for (Card* card : listCardStore)
        if (card->id == cardId) return card;
    return nullptr;
}

std::vector<uint8_t> PlayerSourthCard::HeldIds() const {
    std::vector<uint8_t> ids;
    ids.reserve(listCardStore.size());
    for (const Card* card : listCardStore) ids.push_back(card->id);
    return ids;
}

void PlayerSourthCard::SortCardById() {
    // Runs once per hand, until ResetPlayer clears isSort. The local hand is not ordered here;
    // Sort does that when it lays the cards out.
    if (isSort) return;
    isSort = true;
    if (IsComputer()) SortById(listCardStore);
    ShowCountCard(listCardStore.size());
}

engine::Vec3 PlayerSourthCard::TablePosition(size_t k, size_t count, int a, int b) const {
    // The row starts at the drawn spot unless it would run past the play area: then it moves
    // left, and a row longer than the area closes up.
    const float room = 2 * (PLAY_AREA_HALF_WIDTH - CARD_HALF_WIDTH);
    // A single card counts as one gap, which avoids dividing by zero. Thirteen cards have 12 gaps
    // in a room of 500, so the spacing drops from 50 to about 41.7.
    const float gaps = static_cast<float>(count > 1 ? count - 1 : 1);
    const float spacing = std::min(PLAY_SPACING, room / gaps);
    const float right = PLAY_AREA_HALF_WIDTH - CARD_HALF_WIDTH;
    // The inner min keeps the last card inside the right edge and the outer max keeps the first
    // inside the left. Eight cards at spacing 50 span 350, so a drawn start of 0 moves to -100 and
    // the last card lands at 250.
    const float start =
        std::max(-right, std::min(static_cast<float>(a), right - spacing * (count > 0 ? count - 1 : 0)));
    return {start + spacing * static_cast<float>(k), static_cast<float>(b), 0};
}

// The card leaves the hand; none if the hand does not hold it.
Card* PlayerSourthCard::TakeFromHand(uint8_t cardId) {
    auto it =
        std::find_if(listCardStore.begin(), listCardStore.end(), [cardId](const Card* c) { return c->id == cardId; });
    if (it == listCardStore.end()) return nullptr;
    // Only the pointer leaves the list; the card object lives on, and MoveCardPlay files it under
    // listCardPlayed.
    Card* card = *it;
    listCardStore.erase(it);
    return card;
}

// The play leaves the hand for the felt, landing at a scattered spot. A computer's cards turn
// face up as they fly; the player's are face up already and stay locked where they land.
void PlayerSourthCard::MoveCardPlay(const std::vector<uint8_t>& cards) {
    const bool isComputer = IsComputer();
    engine::RandomStream& scatter = engine::Random::Cosmetic();
    // One spot is drawn for the whole play, so its cards form a single row. A row grows to the
    // right from its start, hence the lower upper bound for several cards.
    const int a = cards.size() == 1 ? scatter.Range(-250, 250) : scatter.Range(-250, 50);
    const int b = scatter.Range(-38, 18);
    bool moved = false;
    for (size_t k = 0; k < cards.size(); ++k) {
        Card* card = TakeFromHand(cards[k]);
        // A card that is not held is skipped but keeps its place in the row, since k still counts
        // it.
        if (!card) continue;
        // Each card goes on top of those before it, so the play overlaps in order and covers
        // earlier plays.
        card->gameObject->SetAsLastSibling();
        if (isComputer) {
            card->OpenCard();
            card->MoveCardPlay(TablePosition(k, cards.size(), a, b), COMPUTER_PLAY_SECONDS);
        } else {
            card->MoveCard(TablePosition(k, cards.size(), a, b), PLAY_SECONDS, nullptr);
            card->LockCard();
        }
        listCardPlayed.push_back(card);
        moved = true;
    }
    if (objLit) objLit->SetActive(moved);
    // A computer's seat is finished here; the lock, the selection and the new layout below concern
    // the local hand.
    if (isComputer) {
        ShowCountCard(listCardStore.size());
        return;
    }
    if (moved) EndCountTime();
    isLock = true;
    // Cleared directly, without onSelection, so this step does not itself change the table's
    // buttons.
    listCardPlay.clear();
    Sort();
}

void PlayerSourthCard::StartCountTime(std::function<void()> onTimeOut) {
    isLock = false;
    // The previous tween must stop before it is replaced, or two would drive the same ring.
    tweener.Kill(false);
    engine::Image* ring = bgCountTime ? bgCountTime->GetComponent<engine::Image>() : nullptr;
    if (bgCountTime) bgCountTime->SetActive(true);
    if (ring) ring->fillAmount = 1.0f;
    ShowClock(1.0f);
    auto timer = engine::Tweens::Value(
        1.0f, 0.0f, static_cast<float>(TURN_SECONDS),
        [this, ring](float v) {
            if (ring) ring->fillAmount = RingFill(v);
            ShowClock(v);
        },
        gameObject);
    // ClockSeconds and RingFill read the value as the share of time left, which holds only while
    // it falls evenly.
    timer->SetEase(engine::Ease::Linear);
    // The ring moves a step (or, drawn small, a pixel) three times a second and the clock once
    // a second: the window sleeps in between.
    timer->SetLook([ring](float v) { return (ring ? ring->FillLook(RingFill(v)) : 0) * 64 + ClockSeconds(v); });
    tweener = engine::Tweens::Play(timer);
    // The ring only shows the time; the turn ends on the clock, to the step.
    engine::Scheduler::Cancel(this, "turn");
    // Cancelling the old entry first gives a restarted turn its full 30 seconds and leaves one
    // time-out pending.
    engine::Scheduler::After(this, "turn", TURN_SECONDS, std::move(onTimeOut));
}

bool PlayerSourthCard::IsTurnRunning() const { return engine::Scheduler::IsScheduled(this, "turn"); }

// A fill of 0.51 is 15.3 seconds and reads 16, while 0.5 reads 15. The small subtraction keeps
// float error at a whole second from rounding up to the next one.
int PlayerSourthCard::ClockSeconds(float fill) {
    // Whole seconds left, counted up: the last second of a turn still reads 1.
    return std::max(static_cast<int>(std::ceil(fill * static_cast<float>(TURN_SECONDS) - 1e-3f)), 0);
}

// There are 90 steps to a turn: a fill of 0.504 is 45.36 steps and is drawn as 46/90. The
// tolerance is three times the clock's because a step is a third of a second, so both allow the
// same slip in time.
float PlayerSourthCard::RingFill(float fill) {
    constexpr float STEPS = static_cast<float>(TURN_SECONDS) * 3.0f;
    // Counted up as the seconds are, so a step ends when its second's third does.
    return std::clamp(std::ceil(fill * STEPS - 3e-3f) / STEPS, 0.0f, 1.0f);
}

void PlayerSourthCard::ShowClock(float fill) {
    if (!txtClock) return;
    txtClock->SetText(std::to_string(ClockSeconds(fill)));
    txtClock->gameObject->SetActive(true);
}

// Can be called with no turn running. Cancelling the "turn" entry is what stops the time-out from
// firing after the seat has acted; the rest only hides the ring and clock.
void PlayerSourthCard::EndCountTime() {
    engine::Scheduler::Cancel(this, "turn");
    tweener.Kill(false);
    if (txtClock) txtClock->gameObject->SetActive(false);
    if (!bgCountTime) return;
    if (auto* ring = bgCountTime->GetComponent<engine::Image>()) ring->fillAmount = 1.0f;
    bgCountTime->SetActive(false);
}

// Passing also stops the clock, but clearing the pass does not, so Reset and ResetPlayer call
// EndCountTime themselves.
void PlayerSourthCard::QuitInnings(bool value) {
    isQuitInnings = value;
    if (!value) {
        if (txtQuitInnings) txtQuitInnings->gameObject->SetActive(false);
        return;
    }
    EndCountTime();
    ShowMessStatePlayer(Helper::GetText("left_turn"));
}

// One label carries the pass, win and lose texts, so a later message replaces the earlier one.
void PlayerSourthCard::ShowMessStatePlayer(const std::string& msg) {
    if (!txtQuitInnings) return;
    txtQuitInnings->SetText(msg);
    txtQuitInnings->gameObject->SetActive(true);
}

void PlayerSourthCard::ShowCountCard(size_t count) {
    if (!txtCountCard) return;
    txtCountCard->SetText(std::to_string(count));
    // An empty hand has won: it needs no count beside the winner's badge.
    txtCountCard->gameObject->SetActive(count > 0);
}

// --- the local player's selection -----------------------------------------------------------

void PlayerSourthCard::AddCardForPlay(uint8_t idCard) {
    // Recorded before the check because UnSelectCard lowers just the ids in this list; a card not
    // yet listed would stay raised after a refusal. A refusal drops the whole selection, not only
    // this card.
    listCardPlay.push_back(idCard);
    if (SelectionCheck::LeavesTwoLast(HeldIds(), idCard)) {
        Notice(LAST_TWO_WARNING);
        UnSelectCard();
        return;
    }
    if (onSelection) onSelection(true);
}

void PlayerSourthCard::RemoveCardForPlay(uint8_t idCard) {
    // An id that is not listed removes nothing, yet an empty list is still reported below.
    listCardPlay.erase(std::remove(listCardPlay.begin(), listCardPlay.end(), idCard), listCardPlay.end());
    if (!listCardPlay.empty()) return;
    if (onSelection) onSelection(false);
}

void PlayerSourthCard::UnSelectCard() {
    // The list is walked while the cards are lowered, so Card::QuitInnings must not add to it or
    // remove from it.
    for (uint8_t cardId : listCardPlay)
        if (Card* card = HeldCard(cardId)) card->QuitInnings();
    listCardPlay.clear();
}

void PlayerSourthCard::Sort() {
    SortById(listCardStore);
    for (size_t k = 0; k < listCardStore.size(); ++k) {
        Card* card = listCardStore[k];
        const engine::Vec3 anchor = HandAnchor(card->gameObject->Parent());
        // The anchor is the first card's place: at the default spacing of 40 the third card lies
        // 80 to its right. Raising each card to the last sibling makes it overlap its left
        // neighbour.
        card->PlaceAt({anchor.x + handSpacing * static_cast<float>(k), anchor.y, 0});
        card->gameObject->SetAsLastSibling();
    }
}

// --- rounds and hands -------------------------------------------------------------------------

void PlayerSourthCard::Reset() {
    UnSelectCard();
    // Played cards are hidden but stay in listCardPlayed until ResetPlayer, and the held cards are
    // untouched, so the hand goes on into the next round.
    for (Card* card : listCardPlayed) card->gameObject->SetActive(false);
    if (objLit) objLit->SetActive(false);
    QuitInnings(false);
    EndCountTime();
    // The seat stays locked until StartCountTime opens its next turn.
    isLock = true;
}

void PlayerSourthCard::ResetPlayer() {
    // Clearing these lists only forgets the pointers; it neither hides nor destroys the card
    // objects.
    listCardPlay.clear();
    listCardStore.clear();
    isLock = true;
    QuitInnings(false);
    EndCountTime();
    isSort = false;
    isFastWin = false;
    if (objLit) objLit->SetActive(false);
    listCardPlayed.clear();
    if (txtCountCard) txtCountCard->gameObject->SetActive(false);
    if (txtQuitInnings) txtQuitInnings->gameObject->SetActive(false);
}

void PlayerSourthCard::DimPlays() {
    for (Card* card : listCardPlayed) card->Dim(true);
    if (objLit) objLit->SetActive(false);
}

void PlayerSourthCard::OpenCardWhenFinish() {
    // A copy is sorted, so listCardStore keeps its own order.
    std::vector<Card*> cards = listCardStore;
    SortById(cards);
    // For a row that must end at the anchor, five cards start 4 * 17 = 68 to its left. The empty
    // case is tested because size() - 1 would wrap around on an unsigned zero.
    const float start = revealToLeft ? -REVEAL_SPACING * static_cast<float>(cards.empty() ? 0 : cards.size() - 1) : 0;
    for (size_t k = 0; k < cards.size(); ++k) {
        Card* card = cards[k];
        const engine::Vec3 anchor = RevealAnchor(card->gameObject->Parent());
        card->PlaceAt({anchor.x + start + REVEAL_SPACING * static_cast<float>(k), anchor.y, 0});
        card->gameObject->SetAsLastSibling();
        card->OpenCard();
    }
}

// --- money ----------------------------------------------------------------------------------

void PlayerSourthCard::TightCard(int64_t money, bool isTightenCard) {
    // The amount comes in without a sign and the flag gives the direction: a cut seat paying 500
    // is recorded as -500. The local seat's gold goes through Wallet, a computer's is held by the
    // seat alone.
    if (id == 0) Gold(isTightenCard ? Wallet::Add(money) : Wallet::Take(money));
    else Gold(isTightenCard ? GoldMath::Add(gold, money) : GoldMath::Sub(gold, money));
    ShowNotify((isTightenCard ? "+" : "-") + TavikUtility::ConvertMoney(money));
    UpdateViewGold();
    if (id == 0) {
        PlayerStats::RecordFine(isTightenCard ? money : -money);
        Wallet::Commit();
    }
}

void PlayerSourthCard::Win(int64_t money_win) {
    if (txtCountCard) txtCountCard->gameObject->SetActive(false);
    // An instant win keeps whatever notice the label already shows.
    if (!isFastWin) ShowMessStatePlayer(Helper::GetText("win"));
    // The hand is over: whatever this seat still had on its way is dropped.
    engine::Scheduler::CancelAll(this);
    // CancelAll has already removed the deadline; this also stops the tween and hides the ring and
    // clock.
    EndCountTime();
    Gold(IsComputer() ? GoldMath::Add(gold, money_win) : Wallet::Add(money_win));
    UpdateViewGold();
    ShowNotify("+" + TavikUtility::ConvertMoney(money_win));
    if (IsComputer()) {
        OpenCardWhenFinish();
    } else {
        // The counter stops at the largest 32-bit value instead of overflowing.
        if (LoginResult::win < std::numeric_limits<int32_t>::max()) LoginResult::win += 1;
        // Must follow the Wallet::Add above, so that the recorded balance includes the winnings.
        PlayerStats::RecordHand(money_win, isFastWin, Wallet::Gold());
    }
    Wallet::Commit();
}

void PlayerSourthCard::Lose(int64_t money_lose) {
    if (txtCountCard) txtCountCard->gameObject->SetActive(false);
    engine::Scheduler::CancelAll(this);
    EndCountTime();
    ShowMessStatePlayer(Helper::GetText("lose"));
    Gold(IsComputer() ? GoldMath::Sub(gold, money_lose) : Wallet::Take(money_lose));
    Leave();
    ShowNotify("-" + TavikUtility::ConvertMoney(money_lose));
    if (IsComputer()) OpenCardWhenFinish();
    UpdateViewGold();
    if (!IsComputer()) {
        if (LoginResult::lose < std::numeric_limits<int32_t>::max()) LoginResult::lose += 1;
        // The loss is recorded as a negative amount with the balance left after paying, so
        // Wallet::Take has to come first.
        PlayerStats::RecordHand(-money_lose, false, Wallet::Gold());
    }
    Wallet::Commit();
}
