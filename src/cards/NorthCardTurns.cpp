#include "cards/NorthCardTurns.h"

#include <algorithm>

#include "cards/PlayerSourthCard.h"
#include "cards/SeatAutoPlay.h"
#include "core/ComputerSpeed.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "frame/ComputerLevelSetting.h"
#include "rules/CardId.h"
#include "rules/LevelComputer.h"
#include "rules/SelectionCheck.h"

void NorthCardTurns::NewHand() {
    // Whatever a seat still had on its way belongs to the hand just ended.
    for (int seat = 0; seat < NorthCardHand::SEATS; ++seat) {
        if (PlayerSourthCard* s = table.Seat(seat)) {
            engine::Scheduler::Cancel(s, "send");
            engine::Scheduler::Cancel(s, "autoplay");
        }
    }
    chooser.NewHand();
    isStartPlay = false;
    sendDelay.fill(-1);
}

// --- asking the seats -------------------------------------------------------------------------

void NorthCardTurns::Dealt(int seat) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s || table.Hand().FastWinner() != seat) return;
    s->isFastWin = true;
    sendDelay[static_cast<size_t>(seat)] = FAST_WIN_DELAY;
    Send(seat, s->HeldIds(), TYPE_CARD::QuarterQuarter2, false);
    s->ShowMessStatePlayer(Helper::GetText("an_trang"));
}

void NorthCardTurns::Open() {
    for (int s = 0; s < NorthCardHand::SEATS; ++s)
        if (StartPlay(s)) return;
}

bool NorthCardTurns::StartPlay(int seat) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s || table.Hand().Opener() != seat) return false;
    if (!s->IsComputer()) {
        s->isLock = false;
        isStartPlay = true;
        StartTurn(seat);
        return true;
    }
    StartTurn(seat);
    const ComputerMove move = ComputerMoveOf(seat);
    if (move.kind == MoveKind::Play) Send(seat, move.cards, move.type, false);
    return true;
}

void NorthCardTurns::AskNext() {
    const NorthCardHand& hand = table.Hand();
    const int next = hand.Turn();
    if (!table.Seat(next)) return;
    if (hand.TableCards().empty()) {
        engine::Scheduler::Restart(&owner, "next", LEAD_WAIT, [this, next] { Lead(next); });
        return;
    }
    engine::Scheduler::Restart(&owner, "next", 0, [this, next] { Answer(next); });
}

void NorthCardTurns::AskLead(int leader) {
    if (table.Seat(leader)) engine::Scheduler::Restart(&owner, "next", LEAD_WAIT, [this, leader] { Lead(leader); });
}

void NorthCardTurns::Lead(int seat) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s) return;
    StartTurn(seat);
    if (!s->IsComputer()) return;
    const ComputerMove move = ComputerMoveOf(seat);
    if (move.kind != MoveKind::Play) return;  // the turn timer decides
    Send(seat, move.cards, move.type, false);
}

void NorthCardTurns::Answer(int seat) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s) return;
    if (table.Hand().HasPassed(seat)) {
        SendPass(seat);
        return;
    }
    if (!s->IsComputer()) {
        s->isLock = false;
        table.EnableButtonQuitInning(true);
        StartTurn(seat);
        return;
    }
    StartTurn(seat);
    const ComputerMove move = ComputerMoveOf(seat);
    switch (move.kind) {
        case MoveKind::Play:
            Send(seat, move.cards, move.type, false);
            break;
        case MoveKind::Pass:
            s->QuitInnings(true);
            s->isLock = true;
            SendPass(seat);
            break;
        case MoveKind::Wait:  // no answer to this kind: the turn timer passes for the seat
            break;
    }
}

ComputerMove NorthCardTurns::ComputerChoice(int seat) const { return chooser.Choose(table.Hand(), seat); }

ComputerMove NorthCardTurns::ComputerMoveOf(int seat) const {
    const ComputerLevel::Level level = ComputerLevelSetting::current;
    if (level == ComputerLevel::Normal) return chooser.Choose(table.Hand(), seat);
    const NorthCardHand& hand = table.Hand();
    // A level's seed is drawn from the computers' stream only when it is really asked.
    return chooser.Choose(hand, seat, [&hand, seat, level](const SeatView& view) {
        if (hand.Turn() != seat) return ComputerMove{};
        return LevelComputer::Choose(level, view, engine::Random::Computer().Next());
    });
}

void NorthCardTurns::StartTurn(int seat) {
    PlayerSourthCard* s = table.Seat(seat);
    s->StartCountTime([this, seat] { TimeOut(seat); });
    if (!s->IsComputer() && GameStatic::autoplay) {
        engine::Scheduler::Cancel(s, "autoplay");
        engine::Scheduler::After(s, "autoplay", AUTOPLAY_DELAY, [this] { AutoPlay(); });
    }
}

bool NorthCardTurns::IsSending(int seat) const {
    const PlayerSourthCard* s = table.Seat(seat);
    return s && engine::Scheduler::IsScheduled(s, "send");
}

// --- the local player's presses ---------------------------------------------------------------

void NorthCardTurns::PressPlay() {
    PlayerSourthCard* me = table.Seat(0);
    if (!me || me->isLock) return;
    const NorthCardHand& hand = table.Hand();
    const SelectionCheck::Verdict verdict =
        hand.TableCards().empty()
            ? SelectionCheck::CheckPlayerPlay(me->listCardPlay)
            : SelectionCheck::CheckInterceptor(hand.TableCards(), hand.TableType(), me->listCardPlay);
    switch (verdict.kind) {
        case SelectionCheck::Verdict::Send:
            Send(0, verdict.cards, verdict.type, false);
            break;
        case SelectionCheck::Verdict::Notice:
            me->Notice(Helper::GetText(verdict.noticeKey));
            break;
        case SelectionCheck::Verdict::Pass:  // nothing beats three 2s
            me->QuitInnings(true);
            me->isLock = true;
            SendPass(0);
            break;
        case SelectionCheck::Verdict::Nothing:
            break;
    }
    chooser.LocalSeatPlays(hand.Hand(0).size());
}

void NorthCardTurns::PressPass() {
    PlayerSourthCard* me = table.Seat(0);
    if (!me) return;
    if (me->isLock || me->isQuitInnings) {
        me->Notice(Helper::GetText("wait_for_your_turn"));
        return;
    }
    me->QuitInnings(true);
    me->isLock = true;
    // A lead given up ends the three-of-spades rule as a lead played does.
    isStartPlay = false;
    SendPass(0);
    me->UnSelectCard();
}

void NorthCardTurns::AutoPlay() {
    PlayerSourthCard* me = table.Seat(0);
    if (!me || me->IsComputer() || me->isLock || me->isQuitInnings || table.IsEndGame()) return;
    me->UnSelectCard();
    const ComputerMove move = ComputerChoice(0);
    if (move.kind == MoveKind::Play && !move.cards.empty() && SeatAutoPlay::Raise(*me, move.cards)) {
        PressPlay();
        if (IsSending(0)) return;
    }
    if (!me->isLock && !me->isQuitInnings) {
        me->UnSelectCard();
        PressPass();
    }
}

// --- sends, time-outs and refusals ------------------------------------------------------------

void NorthCardTurns::SendPass(int seat) { Send(seat, table.Hand().TableCards(), table.Hand().TableType(), true); }

void NorthCardTurns::Send(int seat, const std::vector<uint8_t>& cards, TYPE_CARD type, bool isPass) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s) return;
    // At most one send of a seat is on its way; its turn clock runs on until the send leaves.
    engine::Scheduler::Cancel(s, "send");
    engine::Scheduler::Cancel(s, "autoplay");
    const bool isComputer = s->IsComputer();
    double delay = isComputer ? ComputerSpeed::ThinkSeconds(ComputerSpeed::current, engine::Random::Computer()) : 0.0;
    if (!isComputer && !isPass && isStartPlay && table.Hand().OpensWithThreeOfSpades()) {
        // The first hand since the table opened is opened with the three of spades.
        if (!CardId::Holds(cards, CardId::THREE_OF_SPADES)) {
            s->Notice(Helper::GetText("must_choosen_cards_have_3_spades"));
            s->UnSelectCard();
            return;
        }
        isStartPlay = false;
    }
    if (isPass) delay = isComputer ? ComputerSpeed::PassSeconds(ComputerSpeed::current) : PASS_DELAY;
    double& fixed = sendDelay[static_cast<size_t>(seat)];
    if (fixed >= 0) {
        delay = fixed;
        fixed = -1;
    }
    table.EnableButtonPlay(false);
    table.EnableButtonQuitInning(false);
    table.EnableButtonUnSelect(false);
    engine::Scheduler::After(s, "send", delay, [this, seat, cards, type, isPass] {
        if (table.IsEndGame()) return;  // the hand was won while this seat was thinking
        table.Interceptor(cards, seat, type, isPass);
        if (isPass) return;
        // A play the rules refused stays in the hand (the table took it as a pass).
        if (table.LastPlayRefused()) return;
        Landed(seat, cards);
    });
}

void NorthCardTurns::Landed(int seat, const std::vector<uint8_t>& cards) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s) return;
    if (s->IsComputer()) s->EndCountTime();
    // Whatever was on the table is beaten now: it dims, and this play is the one to beat.
    table.DimPlays();
    s->MoveCardPlay(cards);
    // The last card of the winner has landed: the hand is settled.
    if (s->HeldCount() == 0) table.SeatWon(seat);
}

void NorthCardTurns::TimeOut(int seat) {
    PlayerSourthCard* s = table.Seat(seat);
    if (!s) return;
    s->isLock = true;
    if (!s->IsComputer()) {
        // The three-of-spades rule binds the first lead only: left to the clock, it ends with it.
        isStartPlay = false;
    }
    s->QuitInnings(true);
    if (!s->IsComputer()) {
        table.EnableButtonQuitInning(false);
        table.EnableButtonPlay(false);
        table.EnableButtonUnSelect(false);
        s->UnSelectCard();
    }
    // Copied: the pass may end the round and clear the table it answers.
    const std::vector<uint8_t> cards = table.Hand().TableCards();
    table.Interceptor(cards, seat, table.Hand().TableType(), true);
}

void NorthCardTurns::Refused(int seat, const std::vector<uint8_t>& cards, bool isPass) {
    ++refusedMoves;
    if (isPass) {
        engine::Log("Tiến lên: a pass of seat " + std::to_string(seat) + " out of turn was ignored");
        return;
    }
    std::string ids;
    for (uint8_t id : cards) ids += " " + std::to_string(id);
    engine::Log("Tiến lên: seat " + std::to_string(seat) + " played" + ids +
                ", which the rules refuse; taken as a pass");
    if (PlayerSourthCard* s = table.Seat(seat)) s->QuitInnings(true);
}
