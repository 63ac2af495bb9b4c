/*
 * Plays one hand from the deal to the winner, keeping its events and counts in a result. After the
 * deal and any fast win, the seat the model names takes each turn, until the hand is over or an
 * error is set. A turn turns the chooser's move into a play or a pass on the model, and the events
 * that come back go through Apply before the next operation.
 */
#include "rules/HandPlayout.h"

#include <algorithm>
#include <iterator>

#include "rules/CardId.h"
#include "rules/ComputerChooser.h"

namespace {

class Playout {
public:
    Playout(NorthCardHand::Stake stake, const HandPlayout::Question& question, const HandPlayout::Step& step,
            const HandPlayout::Seats& _seats)
        : hand(stake, true), onQuestion(question), onStep(step), seats(_seats) {}

    HandPlayout::Result Run(const NorthCardHand::Draw& draw) {
        result.events.reserve(EVENTS_HELD);
        step = hand.Deal(draw);
        Apply(step);
        const int fast = hand.FastWinner();
        if (fast >= 0) {
            result.fastWin = true;
            step = hand.ClaimFastWin(fast);
            Apply(step);
        }
        while (!hand.IsOver() && result.error.empty()) {
            // The deal and a fast win are not counted, so an error there reads "step 0". Turn 4000
            // is still played; the next count, 4001, gives up and stays in the result.
            if (++result.steps > HandPlayout::STEP_LIMIT) {
                result.error = "the hand did not end";
                break;
            }
            TakeTurn(hand.Turn());
        }
        result.winner = hand.Winner();
        if (result.error.empty() && result.winner < 0) result.error = "the hand ended without a winner";
        return std::move(result);
    }

private:
    // Room for the events of all but the longest hands, so the record is seldom moved.
    static constexpr size_t EVENTS_HELD = 128;

    NorthCardHand hand;
    ComputerChooser chooser;
    HandPlayout::Question onQuestion;
    HandPlayout::Step onStep;
    const HandPlayout::Seats& seats;
    HandPlayout::Result result;
    std::vector<HandEvent> step;  // what the latest operation made happen

    void Ask(bool isLead, int seat) {
        // Filled by position, so the values must keep the field order of Position. It runs before
        // the chooser moves, so the caller sees the state the answer is made from.
        if (onQuestion)
            onQuestion({isLead, hand.TableType(), hand.TableCards(), hand.Hand(seat), hand.IsLast2FromLocalSeat(),
                        chooser.PlainAnswers(), seat});
    }

    // Counts the step's events, shows them to the caller and moves them into the record, leaving
    // the step empty for the next operation.
    void Apply(std::vector<HandEvent>& events) {
        for (const HandEvent& e : events) {
            switch (e.kind) {
                case HandEvent::Kind::Refused:
                    // Replaces any error this turn has already set, and ends the loop in Run.
                    result.error = "step " + std::to_string(result.steps) + ": the model refused seat " +
                                   std::to_string(e.seat) + "'s move";
                    break;
                case HandEvent::Kind::Played:
                    result.playsByType[static_cast<size_t>(e.type)] += 1;
                    result.dragon = result.dragon || e.type == TYPE_CARD::ThirteenWire;
                    break;
                case HandEvent::Kind::Cut:
                    result.cuts += 1;
                    break;
                case HandEvent::Kind::Fined:
                    result.fines += 1;
                    break;
                default:
                    break;
            }
        }
        // Must come before the move below, after which the events' card lists can no longer be
        // relied on.
        if (onStep) onStep(hand, events);
        std::move(events.begin(), events.end(), std::back_inserter(result.events));
        events.clear();
    }

    void TakeTurn(int seat) {
        std::vector<uint8_t> play;
        TYPE_CARD kind = TYPE_CARD::Unknow;
        // Without a choose function every seat is played as Normal, whatever its level says.
        const bool isLevel = seats.choose && seats.levels[static_cast<size_t>(seat)] != ComputerLevel::Normal;
        // Out until the round ends: asked again, it passes again.
        if (!hand.HasPassed(seat)) {
            const bool isLead = hand.TableCards().empty();
            Ask(isLead, seat);
            ComputerChooser::Thinker thinker;
            if (isLevel) thinker = [this, seat](const SeatView& view) { return seats.choose(seat, view); };
            ComputerMove move = chooser.Choose(hand, seat, thinker);
            if (move.kind == MoveKind::Play) {
                play = std::move(move.cards);
                kind = move.type;
            } else if (isLevel) {
                // For a seat with a level, any move but a play counts as a pass, even on a lead. A
                // Normal seat with nothing to lead counts as neither a pass nor a wait.
                result.passes += 1;
            } else if (!isLead) {
                result.passes += move.kind == MoveKind::Pass ? 1 : 0;
                result.waits += move.kind == MoveKind::Wait ? 1 : 0;
            }
        }
        if (play.empty()) {
            hand.Pass(seat, step);
            Apply(step);
            return;
        }
        // The error does not stop this play: the turn is finished and recorded, then the loop in
        // Run ends.
        if (!std::is_sorted(play.begin(), play.end())) result.error = "a finder's play is not in ascending order";
        hand.Play(seat, play, step);
        // Compared before Apply, which empties the step. A refused play is not compared, as Apply
        // reports it.
        if (!step.empty() && step.front().kind == HandEvent::Kind::Played && step.front().type != kind)
            result.error = "the finder and the referee disagree on the kind of a play";
        Apply(step);
        // Seat 0 stands in for the local player.
        if (seat == 0) chooser.LocalSeatPlays(hand.Hand(0).size());
    }
};

}  // namespace

HandPlayout::Result HandPlayout::PlayHand(const NorthCardHand::Draw& draw, NorthCardHand::Stake stake,
                                          const Question& onQuestion, const Step& onStep) {
    // The temporary Seats lives until the return expression is done, which covers the whole run
    // that holds a reference to it.
    return PlayHand(draw, stake, onQuestion, onStep, Seats());
}

HandPlayout::Result HandPlayout::PlayHand(const NorthCardHand::Draw& draw, NorthCardHand::Stake stake,
                                          const Question& onQuestion, const Step& onStep, const Seats& seats) {
    return Playout(stake, onQuestion, onStep, seats).Run(draw);
}
