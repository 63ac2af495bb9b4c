/*
 * Runs a card table with the local player in seat 0 and computer players in the seats after it,
 * while a NorthCardHand judges the moves and works out the money. Ready starts CreateGame, which
 * shuffles and deals on a timer; after that each play or pass goes through Interceptor, which puts
 * it to the hand, shows the outcome and schedules the next seat. EndGame pays out once, and
 * NewGame clears the table after a wait. Deal, turns and resets are named scheduler jobs of this
 * object, so CancelAll drops whichever are pending.
 */
#include "cards/GameNorthCard.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/PlayerSourthCard.h"
#include "cards/PopupHandReview.h"
#include "core/ComputerSpeed.h"
#include "core/DataManager.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "frame/ComputerLevelSetting.h"
#include "frame/LoginResult.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupNotifiSystem.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"
#include "popups/TableProfile.h"
#include "rules/CardId.h"
#include "rules/SourthCardUtility.h"

void GameNorthCard::Bind(engine::Binder& b) {
    Game::Bind(b);
    b.Field("btnNavigator", btnNavigator);
    b.Field("btnPlay", btnPlay);
    b.Field("btnSortCard", btnSortCard);
    b.Field("btnUnSelectCard", btnUnSelectCard);
    b.Field("btnQuitInnings", btnQuitInnings);
    b.Field("btnReady", btnReady);
    b.Field("btnSetting", btnSetting);
    b.Field("popupNavigation", popupNavigation);
    b.Field("popupPersional", popupPersional);
    b.Field("popupNotify", popupNotify);
    b.Field("popupSetting", popupSetting);
    b.Field("popupSystemNotify", popupSystemNotify);
    b.Field("popupLoadScene", popupLoadScene);
    b.Field("popupExit", popupExit);
    b.Field("progressLoad", progressLoad);
    b.Optional("progressFill", progressFill);
    b.Field("txtShowTypeCard", txtShowTypeCard);
    b.Optional("captionPlate", captionPlate);
    b.Optional("popupReview", popupReview);
    b.Field("cardPrefab", cardPrefab);
    b.Field("cardsRoot", cardsRoot);
}

void GameNorthCard::ResetRun() {
    // With -1 here the next CreateGame counts as the table's first hand again.
    playerStartPlayer = -1;
    playerId_just2 = -1;
    isEndGame = false;
    isStartGame = false;
}

void GameNorthCard::Awake() {
    // Entered straight from the command line, no tile has set a stake: sit at the lowest tier.
    if (GameStatic::goldBet <= 0 && GameStatic::goldEnterTable <= 0) {
        // Reached only when both amounts are unset; a table id that is already there is kept.
        GameStatic::goldBet = DEFAULT_GOLD_BET;
        GameStatic::goldEnterTable = DEFAULT_GOLD_ENTER;
        if (GameStatic::tableId.empty()) GameStatic::tableId = DEFAULT_TABLE_ID;
    }
    Game::Awake();
    MakeCards();
    caption.Attach(txtShowTypeCard, captionPlate);
    auto wire = [](engine::Button* button, std::function<void()> f) {
        if (button) button->AddListener(std::move(f));
    };
    wire(btnPlay, [this] { OnPlayClick(); });
    wire(btnSortCard, [this] { OnSortClick(); });
    wire(btnUnSelectCard, [this] { OnUnSelectClick(); });
    wire(btnQuitInnings, [this] { OnQuitInningsClick(); });
    wire(btnReady, [this] { OnReadyClick(); });
    wire(btnNavigator, [this] { OnNavigatorClick(); });
    wire(btnSetting, [this] { OnSettingClick(); });
}

void GameNorthCard::MakeCards() {
    // The card objects are a pool made once and reused by each hand. Their names number the slot
    // in the pool, not the card: the id is given by Card::Init during the deal.
    if (!arrCardStore.empty() || !cardPrefab || !cardsRoot) return;
    for (int k = 0; k < CardId::LAST - CardId::FIRST + 1; ++k) {
        engine::GameObject* object = cardPrefab.Instantiate(cardsRoot);
        if (!object) break;
        object->name = "Card" + std::to_string(k);
        object->SetActive(false);
        if (Card* card = object->GetComponent<Card>()) arrCardStore.push_back(card);
    }
}

void GameNorthCard::OnEnable() {
    SceneBase::OnEnable();
    LabelButtons();
    caption.Clear();
    SoundManager::isSound = DataManager::IsSound();
    ComputerSpeed::current = ComputerSpeed::Stored();
    ComputerLevelSetting::current = ComputerLevelSetting::Stored();
    CreatePlayer();
    DisableAllButton();
    if (btnReady) btnReady->gameObject->SetActive(true);
    if (GameStatic::autoplay) ScheduleAutoReady(1.0);
}

void GameNorthCard::OnDisable() {
    SceneBase::OnDisable();
    isEndGame = false;
    playerStartPlayer = -1;
}

void GameNorthCard::OnDestroy() {
    SceneBase::OnDestroy();
    GameStatic::isAIEnable = false;
}

void GameNorthCard::LabelButtons() {
    const std::pair<engine::Button*, const char*> captions[] = {{btnPlay, "play_card"},
                                                                {btnSortCard, "sort_card"},
                                                                {btnUnSelectCard, "unselect_card"},
                                                                {btnQuitInnings, "left_turn"},
                                                                {btnReady, "ready"}};
    for (const auto& [button, key] : captions) {
        if (!button) continue;
        // The caption is the button's own label, or the label of its first child.
        if (auto* label = button->gameObject->GetComponent<engine::Text>()) label->SetText(Helper::GetText(key));
        else Utils::SetText(button->gameObject, Helper::GetText(key));
    }
}

void GameNorthCard::Update() {
    if (engine::Engine::Exists() && engine::Engine::Get().GetInput().BackPressed()) NavigatorEvent();
    // The bar's x scale is the progress shown. On the way out the tween in LoadScene drives it
    // until a load exists, then the load's own progress takes over, and the fill copies the scale
    // in both phases.
    if (load && progressLoad) progressLoad->localScale.x = load->progress;
    if (isLeaving && progressFill && progressLoad) progressFill->fillAmount = progressLoad->localScale.x;
}

void GameNorthCard::DimPlays() {
    for (int s = 0; s < SEATS; ++s)
        if (PlayerSourthCard* seat = Seat(s)) seat->DimPlays();
}

PlayerSourthCard* GameNorthCard::Seat(int index) const {
    // The cast gives null for an absent seat and for a player of another type, so callers test the
    // result before using it.
    return dynamic_cast<PlayerSourthCard*>(GetPlayer(static_cast<size_t>(index)));
}

// --- a new hand -------------------------------------------------------------------------------

void GameNorthCard::OnReadyClick() { TryReady(); }

bool GameNorthCard::TryReady() {
    for (int s = 0; s < SEATS; ++s) {
        Player* seat = GetPlayer(static_cast<size_t>(s));
        // An empty seat does not hold up the start; a seated player whose isRemaker is false does.
        if (seat && !seat->isRemaker) {
            ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("wait_full_player"), true, true);
            return false;
        }
    }
    if (btnReady) btnReady->gameObject->SetActive(false);
    CreateGame();
    return true;
}

void GameNorthCard::ScheduleAutoReady(double seconds) {
    engine::Scheduler::After(this, "autoready", seconds, [this] {
        if (btnReady && !btnReady->gameObject->ActiveSelf()) return;  // a hand is already on
        // While a seat is not ready this tries again every second. TryReady hides the ready button
        // on success, which is what ends the chain at the check above.
        if (!TryReady()) ScheduleAutoReady(1.0);
    });
}

void GameNorthCard::CreateGame() {
    ++handsStarted;
    isSettled = false;
    playerWinId = -1;
    // The first hand since the table opened is opened with the three of spades.
    hand = NorthCardHand({GameStatic::goldBet, GameStatic::goldEnterTable}, playerStartPlayer == -1);
    // A stacked deck counts for this one deal, as it is emptied right after.
    hand.Deal([](uint32_t n) { return engine::Random::Chance().Below(n); }, stackedDeck);
    record.Clear();
    stackedDeck.clear();
    CreateId();
    SetActiveAllCard();
    ChiaBai();
}

void GameNorthCard::CreateId() { listId = hand.DealOrder(); }

void GameNorthCard::SetActiveAllCard() {
    // Walking the pool backwards while raising each card leaves arrCardStore[0] on top of the
    // pile, and that is the first card ProcessCard deals.
    for (auto it = arrCardStore.rbegin(); it != arrCardStore.rend(); ++it) {
        engine::GameObject* object = (*it)->gameObject;
        object->SetLocalPosition({PILE.x, PILE.y, 0});
        // MoveGetCard shrinks the cards of computer seats and Card::Reset leaves the scale alone,
        // so full size is restored here.
        object->localScale = {1, 1, 1};
        object->SetActive(true);
        object->SetAsLastSibling();
    }
}

void GameNorthCard::ChiaBai() {
    indexChia = 0;
    countChia = 1;
    i = 0;
    // This has to come before the deal is scheduled, or it would cancel that job too. It clears
    // whatever an earlier hand or the automatic ready still had waiting.
    engine::Scheduler::CancelAll(this);
    engine::Scheduler::Repeat(this, "deal", DEAL_FIRST, DEAL_EVERY, [this] { ProcessCard(); });
}

void GameNorthCard::ProcessCard() {
    isChiaBai = true;
    PlayerSourthCard* seat = Seat(indexChia);
    // Each tick deals one card. Running out of ids, card objects or seats ends the deal here,
    // without scheduling the opening.
    if (listId.empty() || static_cast<size_t>(i) >= arrCardStore.size() || !seat) {
        engine::Scheduler::Cancel(this, "deal");
        isChiaBai = false;
        return;
    }
    Card* card = arrCardStore[static_cast<size_t>(i)];
    const uint8_t id = listId.front();
    listId.erase(listId.begin());
    seat->AddCard(id, card->gameObject);
    card->Init(id);
    const engine::Vec3 anchor = seat->HandAnchor(cardsRoot);
    // countChia starts at 1, so a seat's first card lands on the anchor itself and its fifth lies
    // four spacings along.
    const float step = static_cast<float>(countChia - 1);
    if (indexChia == 0) {
        // Only the local hand is turned face up, and only once the card has arrived.
        card->MoveGetCard({anchor.x + seat->handSpacing * step, anchor.y, 0}, DEAL_MOVE, 0, true,
                          [card] { card->OpenCard(); });
    } else {
        card->MoveGetCard({anchor.x + DEAL_SPACING_COMPUTER * step, anchor.y, 0}, DEAL_MOVE, 0, false, nullptr);
    }
    ++i;
    // The deal goes round the table: indexChia steps through the seats, and countChia goes up when
    // a round is complete. It ends when every seat has had HAND cards.
    if (++indexChia < SEATS) return;
    indexChia = 0;
    if (++countChia <= HAND) return;
    engine::Scheduler::Cancel(this, "deal");
    isChiaBai = false;
    isStartGame = true;
    EnableButtonSort(true);
    // The computers' hands are sorted before anyone is asked to open. Seat 0 is left as dealt, for
    // the player to sort with the button enabled above.
    engine::Scheduler::Restart(this, "opening", OPENING_WAIT, [this] {
        for (int s = 1; s < SEATS; ++s)
            if (PlayerSourthCard* computer = Seat(s)) computer->SortCardById();
        CheckPlayerStartPlay();
    });
}

void GameNorthCard::CheckPlayerStartPlay() {
    // Seats are asked from 0 upwards, and the first whose StartPlay returns true has the opening;
    // the rest are not asked.
    for (int s = 0; s < SEATS; ++s)
        if (PlayerSourthCard* seat = Seat(s); seat && seat->StartPlay()) return;
}

// --- plays, passes and rounds -----------------------------------------------------------------

void GameNorthCard::Interceptor(const std::vector<uint8_t>& listCardId, int32_t indexPlayed, TYPE_CARD type,
                                bool isLeftturn) {
    // Once a hand has been decided, late moves from the seats are dropped until ResetGame clears
    // the flag.
    if (isEndGame) return;
    lastPlayRefused = false;
    std::vector<HandEvent> events;
    if (!isLeftturn) {
        events =
            type == TYPE_CARD::QuarterQuarter2 ? hand.ClaimFastWin(indexPlayed) : hand.Play(indexPlayed, listCardId);
        // The first event tells whether the move was accepted, so the hand must answer with at
        // least one. A refused play is not the end: isLeftturn is set and the same call goes on to
        // pass for that seat.
        if (events.front().kind == HandEvent::Kind::Refused) {
            Refused(indexPlayed, listCardId, false);
            isLeftturn = true;
        }
    }
    if (isLeftturn) {
        // Both a chosen pass and a refused play arrive here. If the pass is refused as well, the
        // call ends with nothing recorded and no new seat asked.
        events = hand.Pass(indexPlayed);
        if (events.front().kind == HandEvent::Kind::Refused) {
            Refused(indexPlayed, {}, true);
            return;
        }
    }
    record.Add(events);
    // These fields mirror the hand's state and are refreshed after each accepted move, so they
    // should not be changed on their own during a round.
    playerId_just2 = hand.IsLast2FromLocalSeat() ? 0 : -1;
    listPlayerQuitInnings = hand.Passes();
    countPlayerQuitInnings = static_cast<int32_t>(listPlayerQuitInnings.size());
    if (hand.IsOver() && (type == TYPE_CARD::QuarterQuarter2 || type == TYPE_CARD::ThirteenWire)) {
        // Four 2s at the deal or the dragon straight: the hand is over at once.
        caption.Show(type, listCardId);
        if (type == TYPE_CARD::QuarterQuarter2) caption.ShowText(Helper::GetText("tu_quy") + " 2");
        playerWinId = indexPlayed;
        // Set before the settlement, so that further moves are turned away by the first check of
        // this method.
        isEndGame = true;
        EndGame();
        return;
    }
    // For a pass this shows the table's combination again.
    if (!listCardId.empty() && !lastPlayRefused) caption.Show(type, listCardId);
    if (isLeftturn) {
        for (const HandEvent& e : events) {
            if (e.kind != HandEvent::Kind::RoundEnded) continue;
            // Fines are paid out when the round closes, before ResetAllPlayer resets the seats.
            CheckTightenCard(events);
            ResetAllPlayer(e.seat);
            // ResetAllPlayer has already scheduled the leader under "next"; going on to AskNext
            // would replace that job.
            return;
        }
    } else {
        // Only an accepted play gets here, so after a pass this still holds the cards played
        // before it.
        listCardClientPlay = listCardId;
    }
    // The last card of the winner: the seat settles the hand as its cards land.
    if (hand.IsOver()) return;
    AskNext();
}

void GameNorthCard::AskNext() {
    PlayerSourthCard* next = Seat(hand.Turn());
    if (!next) return;
    // An empty table means the seat leads, so it is told to play freely after a pause. Otherwise
    // it is handed the combination it has to answer.
    if (hand.TableCards().empty()) {
        engine::Scheduler::Restart(this, "next", LEAD_WAIT, [next] { next->Play(); });
        return;
    }
    // The cards and their type are captured by value, so the seat answers the table as it stood
    // when the job was made. Reusing the name "next" leaves one pending turn at a time.
    engine::Scheduler::Restart(this, "next", 0, [next, cards = hand.TableCards(), type = hand.TableType()] {
        next->Interceptor(cards, type, false);
    });
}

void GameNorthCard::Refused(int32_t seat, const std::vector<uint8_t>& cards, bool isPass) {
    ++refusedMoves;
    if (isPass) {
        engine::Log("Tiến lên: a pass of seat " + std::to_string(seat) + " out of turn was ignored");
        return;
    }
    // Interceptor reads this flag to avoid captioning cards that never reached the table.
    lastPlayRefused = true;
    std::string ids;
    for (uint8_t id : cards) ids += " " + std::to_string(id);
    engine::Log("Tiến lên: seat " + std::to_string(seat) + " played" + ids +
                ", which the rules refuse; taken as a pass");
    // The hand takes the move as a pass, and this brings the seat itself into line with it.
    if (PlayerSourthCard* s = Seat(seat)) s->QuitInnings(true);
}

void GameNorthCard::ResetAllPlayer(int leader) {
    // The seats and the mirrored fields are cleared first and the leader is scheduled last, so the
    // new round begins from an empty table.
    playerId_just2 = -1;
    for (int s = 0; s < SEATS; ++s)
        if (PlayerSourthCard* seat = Seat(s)) seat->Reset();
    listPlayerQuitInnings.clear();
    countPlayerQuitInnings = 0;
    listCardClientPlay.clear();
    // The round's cards are gone from the felt, and so is their caption.
    caption.Clear();
    if (PlayerSourthCard* seat = Seat(leader))
        engine::Scheduler::Restart(this, "next", LEAD_WAIT, [seat] { seat->Play(); });
}

void GameNorthCard::CheckTightenCard(const std::vector<HandEvent>& events) {
    for (const HandEvent& e : events) {
        if (e.kind != HandEvent::Kind::Fined) continue;
        PlayerSourthCard* cut = Seat(e.seat);
        PlayerSourthCard* cutter = Seat(e.other);
        // A fine moves the same amount from e.seat to e.other. If either seat is absent both
        // halves are skipped, so money is never added or taken on one side only.
        if (!cutter || !cut) continue;
        cutter->TightCard(e.money, true);
        cut->TightCard(e.money, false);
    }
}

// --- the end of a hand ------------------------------------------------------------------------

void GameNorthCard::CheckPlayerWinLose(int32_t _playerId, int64_t /*gold*/, bool /*isWin*/) {
    isEndGame = true;
    playerWinId = _playerId;
    // Any seat number here ends the first-hand rule, since CreateGame tests for -1. The gold and
    // win arguments are ignored: the amounts come from the hand's settlement.
    playerStartPlayer = _playerId;
}

void GameNorthCard::EndGame() {
    // A fast win reaches here twice (its caption, then its empty hand): it is paid once.
    if (isSettled || !hand.IsOver()) return;
    // Set before any seat is paid, so a second call during or after the payment stops at the check
    // above.
    isSettled = true;
    playerWinId = hand.Winner();
    DisableAllButton();
    const std::vector<HandEvent>& settlement = hand.Settlement();
    // The first event is read as the winner's, with the seat, the amount and the winning
    // combination, so the settlement must not be empty. The losers are found by their Paid events.
    const HandEvent& won = settlement.front();
    // After four 2s or a dragon straight the caption stays up: it says why the hand ended.
    if (won.type != TYPE_CARD::QuarterQuarter2 && won.type != TYPE_CARD::ThirteenWire) caption.Clear();
    for (const HandEvent& paid : settlement)
        if (paid.kind == HandEvent::Kind::Paid)
            if (PlayerSourthCard* seat = Seat(paid.seat)) seat->Lose(paid.money);
    if (PlayerSourthCard* winner = Seat(won.seat)) winner->Win(won.money);
    NewGame();
}

void GameNorthCard::NewGame() {
    // Drops any turn still waiting, which would otherwise reach a seat after the hand is over. The
    // reset is scheduled afterwards so that it survives.
    engine::Scheduler::CancelAll(this);
    engine::Scheduler::Restart(this, "newgame", NEXT_HAND_WAIT, [this] {
        // The reset comes before the button returns, because it empties the hand and the id list
        // that a new CreateGame fills.
        ResetGame();
        if (btnReady) btnReady->gameObject->SetActive(true);
        if (GameStatic::autoplay) ScheduleAutoReady(0);
    });
}

void GameNorthCard::ResetGame() {
    i = 0;
    // playerStartPlayer is deliberately not among the fields reset here: CreateGame needs it to
    // tell a first hand from a later one.
    isEndGame = false;
    GameStatic::isAIEnable = false;
    for (int s = 0; s < SEATS; ++s)
        if (PlayerSourthCard* seat = Seat(s)) seat->ResetPlayer();
    listId.clear();
    // Card::Reset stops the card's tweens, hides it, shows the back and drops its holder and
    // callbacks, so the last owner's wiring does not follow it into the next deal.
    for (Card* card : arrCardStore) card->Reset();
    countPlayerQuitInnings = 0;
    listPlayerQuitInnings.clear();
    hand = NorthCardHand();
    listCardClientPlay.clear();
    playerId_just2 = -1;
    caption.Clear();
}

// --- buttons --------------------------------------------------------------------------------

void GameNorthCard::EnableButtonPlay(bool isEnable) {
    if (btnPlay) btnPlay->SetInteractable(isEnable);
}
void GameNorthCard::EnableButtonSort(bool isEnable) {
    if (btnSortCard) btnSortCard->SetInteractable(isEnable);
}
void GameNorthCard::EnableButtonUnSelect(bool isEnable) {
    if (btnUnSelectCard) btnUnSelectCard->SetInteractable(isEnable);
}
void GameNorthCard::EnableButtonQuitInning(bool isEnable) {
    if (btnQuitInnings) btnQuitInnings->SetInteractable(isEnable);
}
void GameNorthCard::DisableAllButton() {
    EnableButtonPlay(false);
    EnableButtonSort(false);
    EnableButtonUnSelect(false);
    EnableButtonQuitInning(false);
}

void GameNorthCard::OnPlayClick() {
    if (PlayerSourthCard* me = Seat(0)) me->PlayCard();
}

void GameNorthCard::OnSortClick() {
    if (PlayerSourthCard* me = Seat(0)) me->SortCard();
}

void GameNorthCard::OnUnSelectClick() {
    if (PlayerSourthCard* me = Seat(0)) me->UnSelectCard();
    // With no card selected there is nothing to play or to lower. The pass button keeps its state,
    // since passing needs no selection.
    EnableButtonPlay(false);
    EnableButtonUnSelect(false);
}

void GameNorthCard::OnQuitInningsClick() {
    if (PlayerSourthCard* me = Seat(0)) me->LeftTurn();
    // Sorting stays available, so the player can go on arranging the hand while the others play.
    EnableButtonPlay(false);
    EnableButtonQuitInning(false);
    EnableButtonUnSelect(false);
}

// --- popups and leaving -----------------------------------------------------------------------

void GameNorthCard::OnNavigatorClick() {
    if (!popupExit) return;
    // Leaving happens only through this callback; closing the question in another way does not
    // call LoadScene from here.
    popupExit->_okCallback = [this] { LoadScene(); };
    popupExit->Show();
}

void GameNorthCard::OnSettingClick() {
    if (popupSetting) popupSetting->Show();
}

void GameNorthCard::Navigator() {
    if (popupNavigation) popupNavigation->Toggle(nullptr);
}

void GameNorthCard::NavigatorEvent() {
    // The loading screen covers the table on the way out; there is nothing left to close.
    if (isLeaving) return;
    // One press closes one popup: the chain stops at the first that is shown, in the order below,
    // and the navigator is toggled only when none of them is.
    auto shown = [](const DialogHandler* popup) { return popup && popup->gameObject->ActiveInHierarchy(); };
    if (popupReview && popupReview->IsShown()) {
        popupReview->Close();
    } else if (popupPersional && popupPersional->IsShown()) {
        popupPersional->Close();
    } else if (shown(popupNotify)) {
        popupNotify->Close();
    } else if (shown(popupSystemNotify)) {
        popupSystemNotify->Close();
    } else if (popupSetting && popupSetting->IsShown()) {
        // The settings and the leave question are drawn over the navigator: the key closes
        // them rather than opening the navigator unseen behind them.
        popupSetting->Close();
    } else if (shown(popupExit)) {
        popupExit->Close();  // a "no": the leave is dropped with it
    } else {
        Navigator();
    }
}

void GameNorthCard::LoadScene() {
    // A second call would start another bar and another load, so the first one wins.
    if (isLeaving) return;
    isLeaving = true;
    if (popupLoadScene) popupLoadScene->SetActive(true);
    if (progressLoad) {
        auto grow = engine::Tweens::ScaleX(progressLoad, 1.0f, LEAVE_BAR_SECONDS);
        grow->OnComplete([this] {
            // The timed bar has run its course, so it starts over from zero and Update then fills
            // it with the real load's progress.
            progressLoad->localScale = {0, 1, 1};
            load = engine::Engine::Get().Scenes().LoadAsync(GameConfig::LobbyScene);
        });
        engine::Tweens::Play(grow);
    } else {
        load = engine::Engine::Get().Scenes().LoadAsync(GameConfig::LobbyScene);
    }
    // Runs at once, while the bar may still be growing, and does not wait for the lobby to load.
    SceneBase::LoadScene();
}

void GameNorthCard::ShowNotifySystem(const std::string& msg) {
    if (popupSystemNotify) popupSystemNotify->Present(msg);
}

void GameNorthCard::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                    bool isCloseParent) {
    if (popupNotify) popupNotify->Present(titler, content, isOne, isCloseParent);
}

void GameNorthCard::PlayerInfoUpdate() { TableProfile::RefreshSeat(getMe()); }

void GameNorthCard::PlayerUpdateAvatar() { TableProfile::RefreshAvatar(getMe(), popupPersional); }

void GameNorthCard::ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar, int64_t gold,
                                        int32_t level, int32_t win, int32_t lose, bool isEditName) {
    TableProfile::Show(popupPersional, userName, pathAvatar, gold, level, win, lose, isEditName);
}
