#include "cards/PlayerSourthCard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/Card.h"
#include "cards/GameNorthCard.h"
#include "cards/SeatAutoPlay.h"
#include "core/ComputerSpeed.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "frame/ComputerLevelSetting.h"
#include "frame/IGame.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"
#include "frame/Wallet.h"
#include "rules/CardId.h"
#include "rules/GoldMath.h"
#include "rules/LevelComputer.h"
#include "rules/SeatView.h"
#include "rules/SelectionCheck.h"
#include "rules/SourthCardUtility.h"
#include "rules/TavikRatio.h"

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
    if (bgCountTime) bgCountTime->SetActive(false);
}

void PlayerSourthCard::Start() { iGame = dynamic_cast<IGame*>(getScene()); }

GameNorthCard* PlayerSourthCard::Table() {
    if (!game) game = dynamic_cast<GameNorthCard*>(getScene());
    return game;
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

engine::Vec3 PlayerSourthCard::AnchorIn(const engine::GameObject* mark, const engine::GameObject* cardsParent) {
    if (!mark || !cardsParent) return {};
    const engine::Vec2 at = mark->WorldPivot();
    const engine::Vec2 origin = cardsParent->WorldPivot();
    const engine::Vec2 scale = cardsParent->WorldScale();
    return {(at.x - origin.x) / (scale.x != 0 ? scale.x : 1), (at.y - origin.y) / (scale.y != 0 ? scale.y : 1), 0};
}

// --- the deal ------------------------------------------------------------------------------

void PlayerSourthCard::AddCard(uint8_t cardId, engine::GameObject* cardObject) {
    if (Card* card = cardObject ? cardObject->GetComponent<Card>() : nullptr) {
        listCardStore[cardId] = card;
        card->holder = this;
        card->_callbackChoosen = [this](uint8_t c) { AddCardForPlay(c); };
        card->_callbackLeftChoosen = [this](uint8_t c) { RemoveCardForPlay(c); };
    }
    listIdCard.push_back(cardId);
    if (listIdCard.size() == static_cast<size_t>(GameNorthCard::HAND)) {
        SortCardById();
        CheckFastWin();
    }
}

void PlayerSourthCard::SortCardById() {
    if (isSort) return;
    isSort = true;
    if (IsComputer()) SourthCardUtility::SortArray(listIdCard);
    ShowCountCard(listIdCard.size());
}

bool PlayerSourthCard::CheckFastWin() {
    if (!computer.CheckFastWin(listIdCard)) return false;
    type_card = TYPE_CARD::QuarterQuarter2;
    isFastWin = true;
    sendDelay = FAST_WIN_DELAY;
    SendForPlayed(listIdCard, TYPE_CARD::QuarterQuarter2, false);
    ShowMessStatePlayer(Helper::GetText("an_trang"));
    return true;
}

// --- turns -----------------------------------------------------------------------------------

bool PlayerSourthCard::StartPlay() {
    if (!CardId::Holds(listIdCard, CardId::THREE_OF_SPADES)) return false;
    std::vector<uint8_t> opening = computer.Check3Bich(listIdCard);
    if (opening.empty()) return false;
    listCardRecevice.reset();
    if (!IsComputer()) {
        isLock = false;
        isStartPlay = true;
        StartCountTime();
        return true;
    }
    StartCountTime();
    if (PlaysAtLevel()) {
        ComputerMove move = LevelMove();
        if (move.kind == MoveKind::Play) {
            type_card = move.type;
            SendForPlayed(move.cards, move.type, false);
            return true;
        }
    }
    type_card = computer.Type_card();
    SendForPlayed(opening, type_card, false);
    return true;
}

void PlayerSourthCard::Play() {
    // Leading: whatever this seat was last asked to answer is no longer on the table.
    listCardRecevice.reset();
    type_card_recevice = TYPE_CARD::Unknow;
    StartCountTime();
    if (!IsComputer()) return;
    if (PlaysAtLevel()) {
        ComputerMove move = LevelMove();
        if (move.kind != MoveKind::Play) return;  // the turn timer decides
        type_card = move.type;
        SendForPlayed(move.cards, move.type, false);
        return;
    }
    computer.isAIEnable = GameStatic::isAIEnable;
    std::vector<uint8_t> lead = computer.CheckPlayFree(listIdCard);
    if (lead.empty()) return;
    type_card = computer.Type_card();
    SendForPlayed(lead, type_card, false);
}

void PlayerSourthCard::Interceptor(const std::vector<uint8_t>& _listCardId, TYPE_CARD type, bool /*isLefturn*/) {
    listCardRecevice = _listCardId;
    type_card_recevice = type;
    if (isQuitInnings) {
        SendPass();
        return;
    }
    if (!IsComputer()) {
        isLock = false;
        if (GameNorthCard* table = Table()) table->EnableButtonQuitInning(true);
        StartCountTime();
        return;
    }
    StartCountTime();
    computer.isAIEnable = GameStatic::isAIEnable;
    GameNorthCard* table = Table();
    const bool isLast2FromLocalSeat = table && table->Hand().IsLast2FromLocalSeat();
    ComputerMove move =
        PlaysAtLevel() ? LevelMove() : computer.FindAnswer(type, _listCardId, listIdCard, isLast2FromLocalSeat);
    switch (move.kind) {
        case MoveKind::Play:
            type_card = move.type;
            SendForPlayed(move.cards, move.type, false);
            break;
        case MoveKind::Pass:
            QuitInnings(true);
            isLock = true;
            SendPass();
            break;
        case MoveKind::Wait:  // no answer to this kind: the turn timer passes for the seat
            break;
    }
}

bool PlayerSourthCard::PlaysAtLevel() const {
    return IsComputer() && ComputerLevelSetting::current != ComputerLevel::Normal;
}

ComputerMove PlayerSourthCard::LevelMove() {
    GameNorthCard* table = Table();
    if (!table || table->Hand().Turn() != id) return {};
    const SeatView view = SeatView::Of(table->Hand(), id, GameStatic::isAIEnable);
    return LevelComputer::Choose(ComputerLevelSetting::current, view, engine::Random::Computer().Next());
}

void PlayerSourthCard::SendPass() {
    SendForPlayed(listCardRecevice.value_or(std::vector<uint8_t>{}), type_card_recevice, true);
}

bool PlayerSourthCard::IsSending() const { return engine::Scheduler::IsScheduled(this, "send"); }

bool PlayerSourthCard::IsTurnRunning() const { return engine::Scheduler::IsScheduled(this, "turn"); }

void PlayerSourthCard::SendForPlayed(const std::vector<uint8_t>& _arrId, TYPE_CARD type, bool isLefturn) {
    // At most one send of a seat is on its way; its turn clock runs on until the send leaves.
    engine::Scheduler::Cancel(this, "send");
    engine::Scheduler::Cancel(this, "autoplay");
    double delay = IsComputer() ? ComputerSpeed::ThinkSeconds(ComputerSpeed::current, engine::Random::Computer()) : 0.0;
    if (!IsComputer() && !isLefturn && isStartPlay && GameNorthCard::playerStartPlayer == -1) {
        // The first hand since the table opened is opened with the three of spades.
        if (!CardId::Holds(_arrId, CardId::THREE_OF_SPADES)) {
            Notice(Helper::GetText("must_choosen_cards_have_3_spades"));
            UnSelectCard();
            return;
        }
        isStartPlay = false;
    }
    if (isLefturn) delay = IsComputer() ? ComputerSpeed::PassSeconds(ComputerSpeed::current) : PASS_DELAY;
    if (sendDelay >= 0) {
        delay = sendDelay;
        sendDelay = -1;
    }
    if (GameNorthCard* table = Table()) {
        table->EnableButtonPlay(false);
        table->EnableButtonQuitInning(false);
        table->EnableButtonUnSelect(false);
    }
    engine::Scheduler::After(this, "send", delay, [this, cards = _arrId, type, isLefturn] {
        if (GameNorthCard::isEndGame) return;  // the hand was won while this seat was thinking
        if (iGame) iGame->Interceptor(cards, id, type, isLefturn);
        if (isLefturn) return;
        // A play the rules refused stays in the hand (the table took it as a pass).
        if (GameNorthCard* table = Table(); table && table->LastPlayRefused()) return;
        MoveCardPlay(cards);
    });
}

engine::Vec3 PlayerSourthCard::TablePosition(size_t k, size_t count, int a, int b) const {
    // The row starts at the drawn spot unless it would run past the play area: then it moves
    // left, and a row longer than the area closes up.
    const float room = 2 * (PLAY_AREA_HALF_WIDTH - CARD_HALF_WIDTH);
    const float gaps = static_cast<float>(count > 1 ? count - 1 : 1);
    const float spacing = std::min(PLAY_SPACING, room / gaps);
    const float right = PLAY_AREA_HALF_WIDTH - CARD_HALF_WIDTH;
    const float start =
        std::max(-right, std::min(static_cast<float>(a), right - spacing * (count > 0 ? count - 1 : 0)));
    return {start + spacing * static_cast<float>(k), static_cast<float>(b), 0};
}

// The card leaves the hand's records; none if the hand does not hold it.
Card* PlayerSourthCard::TakeFromHand(uint8_t cardId) {
    auto it = listCardStore.find(cardId);
    if (it == listCardStore.end()) return nullptr;
    Card* card = it->second;
    listCardStore.erase(it);
    listIdCard.erase(std::remove(listIdCard.begin(), listIdCard.end(), cardId), listIdCard.end());
    return card;
}

// The play leaves the hand for the felt, landing at a scattered spot. A computer's cards turn
// face up as they fly; the player's are face up already and stay locked where they land.
void PlayerSourthCard::MoveCardPlay(const std::vector<uint8_t>& cards) {
    const bool isComputer = IsComputer();
    if (isComputer) EndCountTime();
    // Whatever was on the table is beaten now: it dims, and this play is the one to beat.
    if (GameNorthCard* table = Table()) table->DimPlays();
    engine::RandomStream& scatter = engine::Random::Cosmetic();
    const int a = cards.size() == 1 ? scatter.Range(-250, 250) : scatter.Range(-250, 50);
    const int b = scatter.Range(-38, 18);
    bool moved = false;
    for (size_t k = 0; k < cards.size(); ++k) {
        Card* card = TakeFromHand(cards[k]);
        if (!card) continue;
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
    if (isComputer) {
        ShowCountCard(listIdCard.size());
        CheckWin();
        return;
    }
    if (moved) EndCountTime();
    isLock = true;
    CheckWin();
    listCardPlay.clear();
    Sort();
}

bool PlayerSourthCard::CheckWin() {
    if (!listIdCard.empty()) return false;
    if (iGame) {
        iGame->CheckPlayerWinLose(id, 0, true);
        iGame->EndGame();
    }
    return true;
}

void PlayerSourthCard::StartCountTime() {
    isLock = false;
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
    timer->SetEase(engine::Ease::Linear);
    // The ring moves a step (or, drawn small, a pixel) three times a second and the clock once
    // a second: the window sleeps in between.
    timer->SetLook([ring](float v) { return (ring ? ring->FillLook(RingFill(v)) : 0) * 64 + ClockSeconds(v); });
    tweener = engine::Tweens::Play(timer);
    // The ring only shows the time; the turn ends on the clock, to the step.
    engine::Scheduler::Cancel(this, "turn");
    engine::Scheduler::After(this, "turn", TURN_SECONDS, [this] { TimeOut(); });
    if (!IsComputer() && GameStatic::autoplay) {
        engine::Scheduler::Cancel(this, "autoplay");
        engine::Scheduler::After(this, "autoplay", AUTOPLAY_DELAY, [this] { SeatAutoPlay::TakeTurn(*this); });
    }
}

int PlayerSourthCard::ClockSeconds(float fill) {
    // Whole seconds left, counted up: the last second of a turn still reads 1.
    return std::max(static_cast<int>(std::ceil(fill * static_cast<float>(TURN_SECONDS) - 1e-3f)), 0);
}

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

void PlayerSourthCard::TimeOut() {
    isLock = true;
    // The three-of-spades rule binds the first lead only: left to the clock, it ends with it.
    isStartPlay = false;
    QuitInnings(true);
    if (!IsComputer()) {
        if (GameNorthCard* table = Table()) {
            table->EnableButtonQuitInning(false);
            table->EnableButtonPlay(false);
            table->EnableButtonUnSelect(false);
        }
        UnSelectCard();
    }
    if (iGame) iGame->Interceptor(listCardRecevice.value_or(std::vector<uint8_t>{}), id, type_card_recevice, true);
}

void PlayerSourthCard::EndCountTime() {
    engine::Scheduler::Cancel(this, "turn");
    tweener.Kill(false);
    if (txtClock) txtClock->gameObject->SetActive(false);
    if (!bgCountTime) return;
    if (auto* ring = bgCountTime->GetComponent<engine::Image>()) ring->fillAmount = 1.0f;
    bgCountTime->SetActive(false);
}

void PlayerSourthCard::QuitInnings(bool value) {
    isQuitInnings = value;
    if (!value) {
        if (txtQuitInnings) txtQuitInnings->gameObject->SetActive(false);
        return;
    }
    EndCountTime();
    ShowMessStatePlayer(Helper::GetText("left_turn"));
}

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
    listCardPlay.push_back(idCard);
    if (SelectionCheck::LeavesTwoLast(listIdCard, idCard)) {
        Notice(LAST_TWO_WARNING);
        UnSelectCard();
        return;
    }
    if (GameNorthCard* table = Table()) {
        table->EnableButtonPlay(true);
        table->EnableButtonUnSelect(true);
    }
}

void PlayerSourthCard::RemoveCardForPlay(uint8_t idCard) {
    listCardPlay.erase(std::remove(listCardPlay.begin(), listCardPlay.end(), idCard), listCardPlay.end());
    if (!listCardPlay.empty()) return;
    if (GameNorthCard* table = Table()) {
        table->EnableButtonPlay(false);
        table->EnableButtonUnSelect(false);
    }
}

void PlayerSourthCard::UnSelectCard() {
    for (uint8_t cardId : listCardPlay) {
        auto it = listCardStore.find(cardId);
        if (it != listCardStore.end()) it->second->QuitInnings();
    }
    listCardPlay.clear();
}

void PlayerSourthCard::SortCard() {
    if (GameNorthCard::isStartGame) Sort();
    else Notice(Helper::GetText("wait_for_game_start"));
}

void PlayerSourthCard::Sort() {
    SourthCardUtility::SortArray(listIdCard);
    for (size_t k = 0; k < listIdCard.size(); ++k) {
        auto it = listCardStore.find(listIdCard[k]);
        if (it == listCardStore.end()) continue;
        Card* card = it->second;
        const engine::Vec3 anchor = HandAnchor(card->gameObject->Parent());
        card->PlaceAt({anchor.x + handSpacing * static_cast<float>(k), anchor.y, 0});
        card->gameObject->SetAsLastSibling();
    }
}

void PlayerSourthCard::PlayCard() {
    if (isLock) return;
    const SelectionCheck::Verdict verdict =
        listCardRecevice ? SelectionCheck::CheckInterceptor(*listCardRecevice, type_card_recevice, listCardPlay)
                         : SelectionCheck::CheckPlayerPlay(listCardPlay);
    switch (verdict.kind) {
        case SelectionCheck::Verdict::Send:
            type_card = verdict.type;
            SendForPlayed(verdict.cards, verdict.type, false);
            break;
        case SelectionCheck::Verdict::Notice:
            Notice(Helper::GetText(verdict.noticeKey));
            break;
        case SelectionCheck::Verdict::Pass:  // nothing beats three 2s
            QuitInnings(true);
            isLock = true;
            SendPass();
            break;
        case SelectionCheck::Verdict::Nothing:
            break;
    }
    if (listIdCard.size() <= AI_HAND) GameStatic::isAIEnable = true;
}

void PlayerSourthCard::LeftTurn() {
    if (isLock || isQuitInnings) {
        Notice(Helper::GetText("wait_for_your_turn"));
        return;
    }
    QuitInnings(true);
    isLock = true;
    // A lead given up ends the three-of-spades rule as a lead played does.
    isStartPlay = false;
    SendPass();
    UnSelectCard();
}

// --- rounds and hands -------------------------------------------------------------------------

void PlayerSourthCard::Reset() {
    UnSelectCard();
    listCardRecevice.reset();
    type_card = TYPE_CARD::Unknow;
    type_card_recevice = TYPE_CARD::Unknow;
    for (Card* card : listCardPlayed) card->gameObject->SetActive(false);
    if (objLit) objLit->SetActive(false);
    QuitInnings(false);
    EndCountTime();
    isLock = true;
}

void PlayerSourthCard::ResetPlayer() {
    engine::Scheduler::Cancel(this, "send");
    engine::Scheduler::Cancel(this, "autoplay");
    listCardPlay.clear();
    listCardStore.clear();
    listIdCard.clear();
    listCardRecevice.reset();
    type_card = TYPE_CARD::Unknow;
    type_card_recevice = TYPE_CARD::Unknow;
    isLock = true;
    QuitInnings(false);
    EndCountTime();
    isSort = false;
    isStartPlay = false;
    isFastWin = false;
    sendDelay = -1;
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
    std::vector<uint8_t> cards = listIdCard;
    SourthCardUtility::SortArray(cards);
    const float start = revealToLeft ? -REVEAL_SPACING * static_cast<float>(cards.empty() ? 0 : cards.size() - 1) : 0;
    for (size_t k = 0; k < cards.size(); ++k) {
        auto it = listCardStore.find(cards[k]);
        if (it == listCardStore.end()) continue;
        Card* card = it->second;
        const engine::Vec3 anchor = RevealAnchor(card->gameObject->Parent());
        card->PlaceAt({anchor.x + start + REVEAL_SPACING * static_cast<float>(k), anchor.y, 0});
        card->gameObject->SetAsLastSibling();
        card->OpenCard();
    }
}

// --- money ----------------------------------------------------------------------------------

int64_t PlayerSourthCard::GetMoneyLose() {
    return TavikRatio::SourthCardRatio::MoneyLose(listIdCard, GameStatic::goldBet);
}

void PlayerSourthCard::TightCard(int64_t money, bool isTightenCard) {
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
    if (!isFastWin) ShowMessStatePlayer(Helper::GetText("win"));
    if (GameNorthCard::isEndGame) {
        engine::Scheduler::CancelAll(this);
        EndCountTime();
    }
    Gold(IsComputer() ? GoldMath::Add(gold, money_win) : Wallet::Add(money_win));
    UpdateViewGold();
    ShowNotify("+" + TavikUtility::ConvertMoney(money_win));
    if (IsComputer()) {
        OpenCardWhenFinish();
    } else {
        if (LoginResult::win < std::numeric_limits<int32_t>::max()) LoginResult::win += 1;
        PlayerStats::RecordHand(money_win, isFastWin);
    }
    Wallet::Commit();
}

void PlayerSourthCard::Lose(int64_t money_lose) {
    if (txtCountCard) txtCountCard->gameObject->SetActive(false);
    if (GameNorthCard::isEndGame) {
        engine::Scheduler::CancelAll(this);
        EndCountTime();
    }
    ShowMessStatePlayer(Helper::GetText("lose"));
    Gold(IsComputer() ? GoldMath::Sub(gold, money_lose) : Wallet::Take(money_lose));
    Leave();
    ShowNotify("-" + TavikUtility::ConvertMoney(money_lose));
    if (IsComputer()) OpenCardWhenFinish();
    UpdateViewGold();
    if (!IsComputer()) {
        if (LoginResult::lose < std::numeric_limits<int32_t>::max()) LoginResult::lose += 1;
        PlayerStats::RecordHand(-money_lose, false);
    }
    Wallet::Commit();
}
