/*
 * Plays out a whole hand and returns what happened in it. The constructor shuffles and deals, then
 * Run looks for a fast win, makes the opening with the three of spades and goes round the seats
 * until one wins or a rule breaks. Whatever a finder offers, as opening, answer or lead, goes
 * through Apply, which alone moves cards from a hand to the table. The table, the passes and the
 * last player carry the state from one turn to the next, and Fail ends the hand by setting the
 * same flag as a win.
 */
#pragma once
// One seeded hand of Tiến lên between four computer seats, played by the finder's dispatch table
// with the referee watching every step. A seat with no move passes, as its turn timer would make
// it. The first broken rule stops the hand and is reported with the step it happened at.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "HandNotation.h"
#include "rules/BeatRule.h"
#include "rules/CardId.h"
#include "rules/SourthCardComputer.h"

class CardPlayout {
public:
    // A question put to a finder: an answer to the table (isLead false) or the lead of a round.
    struct Position {
        bool isLead = false;
        TYPE_CARD tableType = TYPE_CARD::Unknow;
        std::vector<uint8_t> tableCards;
        std::vector<uint8_t> hand;
        // True only while the latest 2 or pair of 2s in the round came from seat 0.
        bool isLast2FromLocalSeat = false;
        bool isAIEnable = false;
    };

    struct Result {
        std::string error;  // empty when every rule held
        int winner = -1;
        // Turns gone round after the opening, including those of seats that have already passed. A
        // failure in the opening is thus reported at step 0.
        int steps = 0;
        bool fastWin = false;
        bool dragon = false;
        int cuts = 0;
        int passes = 0;
        // Answers of kind Wait are counted apart from passes, but they take the seat out of the
        // round just the same.
        int waits = 0;
        // Indexed by the numeric value of TYPE_CARD, so a new kind numbered 21 or more needs a
        // larger array.
        std::array<int, 21> playsByType{};
    };

    // The same seed gives the same deal. The listener is optional and is called just before a
    // finder is asked to answer or lead; the opening is not reported to it.
    static Result PlayHand(uint64_t seed, const std::function<void(const Position&)>& onQuestion = {}) {
        CardPlayout game(seed, onQuestion);
        game.Run();
        return game.result;
    }

private:
    static constexpr int SEATS = 4;
    // Turns a hand that would go round for ever into a reported failure.
    static constexpr int STEP_LIMIT = 4000;

    std::array<std::vector<uint8_t>, SEATS> hands;
    std::array<SourthCardComputer, SEATS> finders;
    std::vector<uint8_t> played;
    TYPE_CARD tableType = TYPE_CARD::Unknow;
    std::vector<uint8_t> tableCards;
    int lastPlayer = -1;
    // 0 after a 2 or pair of 2s from seat 0, otherwise -1. Other plays leave it alone, so it still
    // holds after a cut.
    int playerIdJust2 = -1;
    bool over = false;
    std::function<void(const Position&)> onQuestion;
    Result result;

    CardPlayout(uint64_t seed, const std::function<void(const Position&)>& question) : onQuestion(question) {
        std::vector<uint8_t> deck;
        for (uint8_t id = CardId::FIRST; id <= CardId::LAST; ++id) deck.push_back(id);
        std::mt19937_64 rng(seed);
        // Shuffles by hand, swapping each place from the last down with one at or below it. The
        // output of mt19937_64 is fixed by the standard while that of std::shuffle is not, so a
        // failing seed can be replayed elsewhere.
        for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[rng() % (i + 1)]);
        // Dealt in turn, card k to seat k % 4, which gives 13 cards each.
        for (size_t k = 0; k < deck.size(); ++k) hands[k % SEATS].push_back(deck[k]);
        for (auto& hand : hands) std::sort(hand.begin(), hand.end());
    }

    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& what) {
        result.error = "step " + std::to_string(result.steps) + ": " + what;
        over = true;
        return false;
    }

    void Ask(bool isLead, int seat) {
        if (!onQuestion) return;
        onQuestion({isLead, tableType, tableCards, hands[static_cast<size_t>(seat)], playerIdJust2 == 0,
                    finders[static_cast<size_t>(seat)].isAIEnable});
    }

    // Puts a play on the table after the referee and the hand have both agreed to it.
    bool Apply(int seat, const std::vector<uint8_t>& cards, TYPE_CARD type) {
        const std::string who = "seat " + std::to_string(seat) + " playing " + Notation(cards);
        // The table still holds the previous play here. For an opening or a lead its kind is
        // Unknow, which lets any combination through.
        const auto verdict = BeatRule::Judge(tableType, tableCards, cards);
        if (!verdict) return Fail(who + " on " + Notation(tableCards) + ": refused by the referee");
        if (*verdict != type) return Fail(who + ": finder and referee disagree on the kind");
        if (!std::is_sorted(cards.begin(), cards.end())) return Fail(who + ": not in ascending order");

        auto& hand = hands[static_cast<size_t>(seat)];
        const auto others = hands;
        for (uint8_t id : cards) {
            const auto it = std::find(hand.begin(), hand.end(), id);
            if (it == hand.end()) return Fail(who + ": card not in the hand " + Notation(hand));
            hand.erase(it);
            played.push_back(id);
        }
        for (int s = 0; s < SEATS; ++s) {
            if (s != seat && hands[static_cast<size_t>(s)] != others[static_cast<size_t>(s)]) {
                return Fail(who + ": another hand changed");
            }
        }
        if (!CheckDeck()) return false;

        // Must be worked out before the table is overwritten below. A four that opens a round is
        // no cut, since nothing lies there to be cut.
        const bool isCut = type == TYPE_CARD::QuarterQuarter &&
                           (tableType == TYPE_CARD::Single2 || tableType == TYPE_CARD::Pair2 ||
                            tableType == TYPE_CARD::QuarterQuarter);
        result.cuts += isCut ? 1 : 0;
        result.playsByType[static_cast<size_t>(type)] += 1;
        if (type == TYPE_CARD::Single2 || type == TYPE_CARD::Pair2) playerIdJust2 = seat == 0 ? 0 : -1;
        // Seat 0 stands in for the local player, who turns the plain answers on at six cards.
        if (seat == 0 && hand.size() <= 6) {
            // Switches on all four finders, not just seat 0's, and nothing switches them off again
            // during the hand.
            for (auto& finder : finders) finder.isAIEnable = true;
        }
        tableType = type;
        tableCards = cards;
        lastPlayer = seat;
        if (type == TYPE_CARD::ThirteenWire) result.dragon = true;
        if (hand.empty() || type == TYPE_CARD::ThirteenWire) {
            result.winner = seat;
            over = true;
        }
        return true;
    }

    // The four hands and the played cards are always the 52 cards of the deck, each once.
    bool CheckDeck() {
        std::vector<uint8_t> all = played;
        for (const auto& hand : hands) all.insert(all.end(), hand.begin(), hand.end());
        std::sort(all.begin(), all.end());
        // Once the size is right, sorted card k must be FIRST + k. If 8 were there twice, place 1
        // would hold 8 instead of 9.
        bool whole = all.size() == 52;
        for (size_t k = 0; whole && k < all.size(); ++k) whole = all[k] == CardId::FIRST + k;
        return whole || Fail("the deck is no longer 52 distinct cards");
    }

    bool Lead(int seat) {
        // Clearing the table comes first, because both the question reported and the referee's
        // verdict in Apply read it.
        tableType = TYPE_CARD::Unknow;
        tableCards.clear();
        Ask(true, seat);
        auto& finder = finders[static_cast<size_t>(seat)];
        const auto cards = finder.CheckPlayFree(hands[static_cast<size_t>(seat)]);
        // A leader cannot pass, so an empty answer is an error here.
        if (cards.empty()) return Fail("seat " + std::to_string(seat) + " had no lead");
        // The kind is read from the finder after its search, since CheckPlayFree returns only the
        // cards.
        return Apply(seat, cards, finder.Type_card());
    }

    void Run() {
        for (int s = 0; s < SEATS; ++s) {
            // Seats are tried in order, so the lowest seat wins if several qualify. The hand then
            // ends with no card played and no step counted.
            if (finders[static_cast<size_t>(s)].CheckFastWin(hands[static_cast<size_t>(s)])) {
                result.fastWin = true;
                result.winner = s;
                return;
            }
        }
        int seat = 0;
        // Needs no bound, as the whole deck is dealt and one of the hands must hold the card.
        while (std::find(hands[static_cast<size_t>(seat)].begin(), hands[static_cast<size_t>(seat)].end(),
                         CardId::THREE_OF_SPADES) == hands[static_cast<size_t>(seat)].end()) {
            ++seat;
        }
        const auto opening = finders[static_cast<size_t>(seat)].Check3Bich(hands[static_cast<size_t>(seat)]);
        if (std::find(opening.begin(), opening.end(), CardId::THREE_OF_SPADES) == opening.end()) {
            Fail("the opening lacks the three of spades");
            return;
        }
        if (!Apply(seat, opening, finders[static_cast<size_t>(seat)].Type_card())) return;

        std::array<bool, SEATS> passed{};
        int passCount = 0;
        while (!over) {
            // Counted before passed seats are skipped, so the limit covers those turns too.
            if (++result.steps > STEP_LIMIT) {
                Fail("the hand did not end");
                return;
            }
            seat = (seat + 1) % SEATS;
            if (passed[static_cast<size_t>(seat)]) continue;  // a seat that passed passes again
            Ask(false, seat);
            auto& finder = finders[static_cast<size_t>(seat)];
            // Remembered because a finder keeps its last kind, and an answer without a play must
            // leave it untouched.
            const TYPE_CARD before = finder.Type_card();
            const ComputerMove move =
                finder.FindAnswer(tableType, tableCards, hands[static_cast<size_t>(seat)], playerIdJust2 == 0);
            if (move.kind == MoveKind::Play) {
                if (!Apply(seat, move.cards, move.type)) return;
                continue;
            }
            if (finder.Type_card() != before) {
                Fail("a pass changed the finder's kind");
                return;
            }
            result.passes += move.kind == MoveKind::Pass ? 1 : 0;
            result.waits += move.kind == MoveKind::Wait ? 1 : 0;
            passed[static_cast<size_t>(seat)] = true;
            // If seat 1 plays and seats 2, 3 and 0 then pass, the count reaches 3 and seat 1 is
            // the one left.
            if (++passCount < SEATS - 1) continue;

            // Three passes: the round is over and the one seat still in leads.
            const int leader = static_cast<int>(std::find(passed.begin(), passed.end(), false) - passed.begin());
            // A passed seat stays out until the round ends, so the one left should also be the
            // owner of the cards on the table.
            if (leader != lastPlayer) {
                Fail("the round was left to a seat that did not play last");
                return;
            }
            passed = {};
            passCount = 0;
            // Reset before the lead, or a 2 from the finished round would still colour the
            // questions of the next one.
            playerIdJust2 = -1;
            if (!Lead(leader)) return;
            // The next turn adds one, so the seat after the leader answers first.
            seat = leader;
        }
    }
};
