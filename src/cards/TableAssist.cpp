/*
 * Gives the local player a hint and a look back at the finished hand, working from the table's
 * live state. Update polls that state and sets the buttons, so no other code has to announce that
 * a turn or hand has ended. A hint click checks the turn again, asks HintFinder for a move, then
 * clicks the cards or lights the pass button; passLit remembers the light for Update to put out.
 */
#include "cards/TableAssist.h"

#include <algorithm>
#include <array>

#include "cards/Card.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "cards/PopupHandReview.h"
#include "core/SceneBase.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

void TableAssist::Bind(engine::Binder& b) {
    b.Field("btnHint", btnHint);
    b.Field("btnReview", btnReview);
    b.Field("popupReview", popupReview);
}

void TableAssist::Awake() {
    if (btnHint) btnHint->AddListener([this] { OnHintClick(); });
    if (btnReview) {
        btnReview->AddListener([this] { OnReviewClick(); });
        btnReview->gameObject->SetActive(false);
    }
}

// Null when the current scene is not the card table, so callers test it.
GameNorthCard* TableAssist::Table() const { return dynamic_cast<GameNorthCard*>(SceneBase::Instance); }

bool TableAssist::IsMyTurn() {
    GameNorthCard* table = Table();
    PlayerSourthCard* me = table ? table->Seat(0) : nullptr;
    // A running clock is not enough: a move already being sent also rules the seat out, so a hint
    // cannot disturb its selection.
    return me && !table->isEndGame && !me->isLock && !me->isQuitInnings && me->IsTurnRunning() &&
           !table->Turns().IsSending(0) && me->HeldCount() > 0;
}

HintFinder::Hint TableAssist::FindHint() {
    GameNorthCard* table = Table();
    PlayerSourthCard* me = table ? table->Seat(0) : nullptr;
    if (!me) return {};
    const NorthCardHand& hand = table->Hand();
    HintFinder::Table t;
    t.hand = me->HeldIds();
    const bool leads = hand.TableCards().empty();
    if (!leads) t.tableCards = hand.TableCards();
    t.tableType = hand.TableType();
    // The seat's own first-hand rule, as its send checks it.
    t.mustHoldThreeOfSpades = leads && table->Turns().IsStartPlay() && hand.OpensWithThreeOfSpades();
    const ComputerMove choice = table->Turns().ComputerChoice(0);
    // When the computer would not play, choice stays empty and HintFinder works from the rest.
    if (choice.kind == MoveKind::Play) t.choice = choice.cards;
    return HintFinder::Find(t);
}

void TableAssist::OnHintClick() {
    if (!IsMyTurn()) return;
    PlayerSourthCard* me = Table()->Seat(0);
    const HintFinder::Hint hint = FindHint();
    // The old selection is lowered first, so the hint's cards end up as the only ones raised.
    me->UnSelectCard();
    if (GameNorthCard* table = Table()) {
        // Both buttons start off; a card raised below reports a selection again through the seat's
        // onSelection.
        table->EnableButtonPlay(false);
        table->EnableButtonUnSelect(false);
    }
    if (hint.pass) {
        LightPass(true);
        return;
    }
    LightPass(false);
    // Raised as taps raise them, so the seat keeps its own record of the selection.
    for (uint8_t id : hint.cards)
        if (Card* card = me->HeldCard(id); card && !card->isChooen) card->OnClick();
}

void TableAssist::LightPass(bool on) {
    passLit = on;
    GameNorthCard* table = Table();
    engine::GameObject* button = table && table->btnQuitInnings ? table->btnQuitInnings->gameObject : nullptr;
    if (!button) return;
    engine::GameObject* glow = button->Find(PASS_GLOW);
    // The glow is built the first time it is lit and found by name afterwards; putting out a light
    // that never existed creates nothing.
    if (!glow && on) {
        glow = button->CreateChild(PASS_GLOW);
        glow->anchorMin = {0, 0};
        glow->anchorMax = {1, 1};
        glow->sizeDelta = {18, 18};
        auto* frame = glow->AddComponent<engine::Image>();
        frame->SetSprite("focus_frame");
        frame->slice = 18;
        // Keeps the frame from catching presses meant for the button.
        frame->raycastTarget = false;
    }
    if (glow) glow->SetActive(on);
}

void TableAssist::OnReviewClick() {
    GameNorthCard* table = Table();
    if (!table || !popupReview || !table->Record().IsComplete()) return;
    std::array<std::string, 4> names;
    // Names are filed by seat number, and an absent seat leaves its name empty.
    for (int s = 0; s < 4; ++s)
        if (PlayerSourthCard* seat = table->Seat(s)) names[static_cast<size_t>(s)] = seat->UserName();
    popupReview->Show();
    popupReview->Fill(table->Record(), names);
}

void TableAssist::Update() {
    GameNorthCard* table = Table();
    if (!table) return;
    const bool myTurn = IsMyTurn();
    if (btnHint) {
        PlayerSourthCard* me = table->Seat(0);
        const bool holding = me && me->HeldCount() > 0 && table->isStartGame && !table->isEndGame;
        // State is compared before it is set, so an unchanged button is left alone on each update.
        if (btnHint->gameObject->ActiveSelf() != holding) btnHint->gameObject->SetActive(holding);
        if (btnHint->Interactable() != myTurn) btnHint->SetInteractable(myTurn);
    }
    // However the turn ended, by a press or by the clock, the pass light goes out here.
    if (passLit && !myTurn) LightPass(false);
    const bool complete = table->Record().IsComplete();
    if (btnReview && btnReview->gameObject->ActiveSelf() != complete) btnReview->gameObject->SetActive(complete);
    // A new deal ends the review of the hand before it.
    if (popupReview && !complete && popupReview->IsShown()) popupReview->Close();
}
