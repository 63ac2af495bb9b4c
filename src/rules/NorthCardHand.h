#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/HandEvent.h"
#include "rules/TightenCard.h"
#include "rules/TypeCard.h"

// One hand of Tiến lên as plain rules: the deal, the opening with the three of spades, the turn
// going round, passes and the end of a round, the cut record fined when a round ends, the fast
// wins, the end of the hand and what each seat pays. It answers "what happens" and returns it as
// events; it knows nothing of seats on a screen or of time. Every play is judged by BeatRule.
// Seats are 0 to 3 and the turn goes 0, 1, 2, 3, 0…; seat 0 is the local player.
class NorthCardHand {
public:
    static constexpr int SEATS = 4;
    static constexpr int HAND = 13;

    struct Stake {
        int64_t goldBet = 0;         // a hand's payments are counted in it
        int64_t goldEnterTable = 0;  // and the fines for cuts in this
    };
    // A number from 0 to n - 1; the table passes its chance stream, a simulator any generator.
    using Draw = std::function<uint32_t(uint32_t n)>;

    NorthCardHand() = default;
    // `openWithThreeOfSpades`: in the first hand since the table opened, the opener's first play
    // must hold the three of spades.
    NorthCardHand(Stake stake, bool openWithThreeOfSpades);

    // One turn as everybody at the table saw it: who acted, on what, and what went down.
    struct TurnSeen {
        int seat = -1;
        bool opened = false;  // the hand had been opened before this turn
        TYPE_CARD tableType = TYPE_CARD::Unknow;
        std::vector<uint8_t> tableCards;  // empty: the seat led
        bool last2FromLocalSeat = false;
        std::vector<uint8_t> cards;  // what it played; empty: it passed
        bool again = false;          // a pass of a seat already out of the round
    };

    // A hand taken up in the middle: what a computer seat imagines when it deals the cards it
    // cannot see to the other seats and plays the rest out. No cut is pending in it.
    struct Position {
        std::array<std::vector<uint8_t>, SEATS> hands;
        std::vector<uint8_t> played;
        int turn = 0;
        TYPE_CARD tableType = TYPE_CARD::Unknow;
        std::vector<uint8_t> tableCards;
        std::vector<int32_t> passes;
        bool last2FromLocalSeat = false;
        bool opened = true;
        std::vector<TurnSeen> turns;  // the turns so far, as Turns() gives them
    };
    // A hand taken up this way records no further turns (see Turns): nobody will ask.
    static NorthCardHand Resume(Stake stake, bool openWithThreeOfSpades, Position position);

    // Shuffles and deals: card k of the deal goes to seat k % 4. `stacked` fixes the deal's first
    // cards in order (tests, a replayed report); a card it names twice, or none, is drawn.
    std::vector<HandEvent> Deal(const Draw& draw, const std::vector<uint8_t>& stacked = {});
    // The 52 ids in the order they were dealt.
    const std::vector<uint8_t>& DealOrder() const { return dealOrder; }

    // Four 2s held at the deal win at once (ăn trắng), before the hand is opened.
    std::vector<HandEvent> ClaimFastWin(int seat);
    // A play of the seat whose turn it is; its kind is the referee's.
    std::vector<HandEvent> Play(int seat, const std::vector<uint8_t>& cards);
    // A pass of the seat whose turn it is. A seat that passed stays out until the round ends
    // and is asked again only to pass again, which counts once.
    std::vector<HandEvent> Pass(int seat);
    // The same two moves with their events appended to `events`, for a caller that plays move
    // after move into one list it keeps (a playout). `cards` is not to be one of `events`' own.
    void Play(int seat, const std::vector<uint8_t>& cards, std::vector<HandEvent>& events);
    void Pass(int seat, std::vector<HandEvent>& events);

    const std::vector<uint8_t>& Hand(int seat) const { return hands[Index(seat)]; }
    // The seat who must act next; -1 before the deal and once the hand is over.
    int Turn() const { return turn; }
    // The holder of the three of spades, who opens; -1 before the deal.
    int Opener() const;
    // The seat holding all four 2s, or -1.
    int FastWinner() const;
    TYPE_CARD TableType() const { return tableType; }
    const std::vector<uint8_t>& TableCards() const { return tableCards; }
    bool HasPassed(int seat) const;
    // The seats that passed this round, in the order they passed.
    const std::vector<int32_t>& Passes() const { return passes; }
    // The single 2 or pair of 2s on the table came from seat 0 (the computers answer it apart).
    bool IsLast2FromLocalSeat() const { return last2FromLocalSeat; }
    bool IsOver() const { return winner >= 0; }
    int Winner() const { return winner; }
    // The Won event and the losers' Paid events, once the hand is over.
    const std::vector<HandEvent>& Settlement() const { return settlement; }
    bool IsOpened() const { return opened; }
    bool OpensWithThreeOfSpades() const { return openWithThreeOfSpades; }
    // Every card put on the table this hand, in the order played: what every seat has seen.
    const std::vector<uint8_t>& Played() const { return playedCards; }
    const Stake& Stakes() const { return stake; }
    // Every play and pass of the hand so far, in order.
    const std::vector<TurnSeen>& Turns() const { return turns; }

private:
    Stake stake;
    bool openWithThreeOfSpades = false;
    std::vector<uint8_t> dealOrder;
    std::array<std::vector<uint8_t>, SEATS> hands;
    std::vector<uint8_t> playedCards;
    std::vector<TurnSeen> turns;
    bool keepsTurns = true;
    TYPE_CARD tableType = TYPE_CARD::Unknow;
    std::vector<uint8_t> tableCards;
    std::vector<int32_t> passes;
    TightenCard cuts;
    bool last2FromLocalSeat = false;
    bool opened = false;
    int turn = -1;
    int winner = -1;
    std::vector<HandEvent> settlement;

    static size_t Index(int seat) { return static_cast<size_t>(seat) % SEATS; }
    static bool IsSeat(int seat) { return seat >= 0 && seat < SEATS; }
    bool MayAct(int seat) const { return !IsOver() && IsSeat(seat) && seat == turn; }
    static void Refuse(int seat, const std::vector<uint8_t>& cards, std::vector<HandEvent>& events);
    void EndRound(std::vector<HandEvent>& events);
    void Win(int seat, TYPE_CARD how, std::vector<HandEvent>& events);
    void Remember(int seat, const std::vector<uint8_t>& cards, bool again);
};
