#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "rules/ComputerChooser.h"
#include "rules/NorthCardHand.h"
#include "rules/TypeCard.h"

namespace engine {
class Component;
}
class PlayerSourthCard;

// The turns of a Tiến lên hand, owned by the table: it asks each seat in turn (the opening, a
// lead, an answer), lets a computer seat choose through the hand's ComputerChooser after its
// thinking delay, judges the local player's presses, sends every play or pass to the table,
// passes for a seat whose clock runs out, and takes a refused play as the seat's pass. The seats
// only show what it tells them: the cards, the turn ring, the notices.
class NorthCardTurns {
public:
    // The local seat's pass; a computer thinks and passes at the chosen speed (ComputerSpeed).
    static constexpr double PASS_DELAY = 2.0;
    static constexpr double FAST_WIN_DELAY = 1.0;
    static constexpr double AUTOPLAY_DELAY = 1.0;  // --autoplay: the local seat's own pause
    static constexpr double LEAD_WAIT = 0.1;

    // What the turns need of the table they belong to.
    class Table {
    public:
        virtual ~Table() = default;
        virtual PlayerSourthCard* Seat(int index) const = 0;
        virtual const NorthCardHand& Hand() const = 0;
        // A play or pass reaches the table, which puts it to the hand model.
        virtual void Interceptor(const std::vector<uint8_t>& listCardId, int32_t indexPlayed, TYPE_CARD type,
                                 bool isLeftturn) = 0;
        // The last play sent to Interceptor was refused and taken as the seat's pass.
        virtual bool LastPlayRefused() const = 0;
        // A hand has been won and not yet reset.
        virtual bool IsEndGame() const = 0;
        // The winner's last card has landed.
        virtual void SeatWon(int seat) = 0;
        virtual void DimPlays() = 0;
        virtual void EnableButtonPlay(bool isEnable) = 0;
        virtual void EnableButtonUnSelect(bool isEnable) = 0;
        virtual void EnableButtonQuitInning(bool isEnable) = 0;
    };

    // The turns' timed steps that are not a seat's own run on `owner` (the table).
    NorthCardTurns(Table& table, engine::Component& owner) : table(table), owner(owner) {}

    // A new hand: nobody is asked yet and the plain answers are off.
    void NewHand();
    // The seat's thirteenth card has arrived: four 2s win at once.
    void Dealt(int seat);
    // The deal is complete: the holder of the three of spades opens.
    void Open();
    // The model's next seat is asked: to lead after a short wait, or at once to answer.
    void AskNext();
    // `leader` won the round and leads the next.
    void AskLead(int leader);
    // A move of `seat` the model refused (each logged): a play is taken as the seat's pass, a
    // pass out of turn is ignored.
    void Refused(int seat, const std::vector<uint8_t>& cards, bool isPass);
    // Moves the hand model refused; none in a sound game.
    int RefusedMoves() const { return refusedMoves; }

    // The seat's turn (re)starts: its clock runs, and under --autoplay the local seat plays by
    // itself after a pause.
    void StartTurn(int seat);

    // The local player's presses.
    void PressPlay();
    void PressPass();

    // A play or pass of the seat is on its way to the table.
    bool IsSending(int seat) const;
    // The local seat's first lead of the first hand since the table opened: it must hold 3♠.
    bool IsStartPlay() const { return isStartPlay; }
    // The move a computer would make for `seat` now (the hint's first choice, --autoplay).
    ComputerMove ComputerChoice(int seat) const;

private:
    Table& table;
    engine::Component& owner;
    int refusedMoves = 0;
    ComputerChooser chooser;
    bool isStartPlay = false;
    std::array<double, NorthCardHand::SEATS> sendDelay{-1, -1, -1, -1};  // < 0: by the rules

    bool StartPlay(int seat);
    void Lead(int seat);
    void Answer(int seat);
    void TimeOut(int seat);
    void AutoPlay();
    // The chooser's move for a computer seat, at the level set for the table's computers.
    ComputerMove ComputerMoveOf(int seat) const;
    void Send(int seat, const std::vector<uint8_t>& cards, TYPE_CARD type, bool isPass);
    void SendPass(int seat);
    // The play has been taken: its cards fly from the hand to the felt.
    void Landed(int seat, const std::vector<uint8_t>& cards);
};
