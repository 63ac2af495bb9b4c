// The hint for the local seat: the finder's play when the seat takes it, else the smallest play
// the seat takes, else a pass; never a selection the seat would refuse.
#include <gtest/gtest.h>

#include <string>

#include "HandNotation.h"
#include "TestDraw.h"
#include "rules/ComputerChooser.h"
#include "rules/HintFinder.h"
#include "rules/NorthCardHand.h"
#include "rules/SelectionCheck.h"

namespace {

// The computer's move for seat 0 holding `t.hand` on `t`'s table, as the table's chooser gives it.
std::vector<uint8_t> ChooserMove(const HintFinder::Table& t, bool opening) {
    // The other hands and the played cards are left at their defaults, so the choice rests on what
    // the hint's table tells plus `opening`.
    NorthCardHand::Position p;
    p.hands[0] = t.hand;
    p.turn = 0;
    p.opened = !opening;
    if (t.tableCards) p.tableCards = *t.tableCards;
    p.tableType = t.tableType;
    // Whether the hand is opened and whether its first play needs 3♠ are separate settings: a hand
    // may be unopened without the rule applying.
    const NorthCardHand hand = NorthCardHand::Resume({50, 200}, t.mustHoldThreeOfSpades, p);
    const ComputerMove move = ComputerChooser().Choose(hand, 0);
    // Pass and Wait both come back as an empty choice, which leaves the finder to look for a play
    // by itself.
    return move.kind == MoveKind::Play ? move.cards : std::vector<uint8_t>{};
}

// `opening` goes only to the chooser's position, while `mustHoldThreeOfSpades` also goes into the
// table that the finder reads.
struct Case {
    const char* name;
    const char* hand;
    const char* table;  // "-" while the seat leads
    TYPE_CARD tableType;
    bool opening;
    bool mustHoldThreeOfSpades;
    const char* expect;  // the cards to raise, "pass", or "*" for any accepted play
};

class Hint : public ::testing::TestWithParam<Case> {};

TEST_P(Hint, RaisesWhatTheSeatAccepts) {
    const Case& c = GetParam();
    HintFinder::Table t;
    t.hand = Hand(c.hand);
    if (std::string(c.table) != "-") t.tableCards = Hand(c.table);
    t.tableType = c.tableType;
    t.mustHoldThreeOfSpades = c.mustHoldThreeOfSpades;
    // The choice is filled in last, because ChooserMove reads the hand, the table and the 3♠ rule
    // out of `t`.
    t.choice = ChooserMove(t, c.opening);
    const HintFinder::Hint hint = HintFinder::Find(t);
    const std::string expect = c.expect;
    if (expect == "pass") {
        EXPECT_TRUE(hint.pass) << c.name << ": hinted " << Notation(hint.cards);
        return;
    }
    ASSERT_FALSE(hint.pass) << c.name;
    // A "*" case skips only this comparison; the checks below still have to accept the cards.
    if (expect != "*") {
        EXPECT_EQ(Notation(hint.cards), Notation(Hand(c.expect))) << c.name;
    }
    // The seat's own judge sends it, card by card raised.
    for (uint8_t id : hint.cards) EXPECT_FALSE(SelectionCheck::LeavesTwoLast(t.hand, id)) << c.name;
    // An answer is judged against the table and a lead on its own cards, and both must name the
    // same type as the hint.
    const auto verdict = t.tableCards ? SelectionCheck::CheckInterceptor(*t.tableCards, t.tableType, hint.cards)
                                      : SelectionCheck::CheckPlayerPlay(hint.cards);
    EXPECT_EQ(verdict.kind, SelectionCheck::Verdict::Send) << c.name;
    EXPECT_EQ(verdict.type, hint.type) << c.name;
}

using T = TYPE_CARD;
// Three cases turn on the last-2 rule. With 9c 2h facing 7c, 9c would win but leave the 2 as the
// last card, so 2h is expected. With 2s 2h, raising either leaves the other 2 behind, so the hint
// is a pass. With 9c Jd 2h another card stays whichever goes, so any accepted play will do. For
// pairs, 8d 8h answers 6s 6c because both are red, while 8s 8h mixes colours.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hint,
    ::testing::Values(
        Case{"free lead", "4s 5s 6s 9c Kd Ah", "-", T::Unknow, false, false, "*"},
        Case{"opening holds the three of spades", "3s 7c 8d 9h Kc", "-", T::Unknow, true, true, "*"},
        Case{"answering a single, same suit", "5h 9h Kc", "7h", T::Single, false, false, "9h"},
        Case{"a single with no card of its suit above it", "3h 5d 9c", "7h", T::Single, false, false, "pass"},
        Case{"answering a pair", "3c 8d 8h Kc", "6s 6c", T::Pair, false, false, "8d 8h"},
        Case{"a pair of mixed colours is no answer", "8s 8h Kc", "6s 6c", T::Pair, false, false, "pass"},
        Case{"answering a straight", "3h 7c 8c 9c Qd", "4d 5d 6d", T::ThirdWire, false, false, "7c 8c 9c"},
        Case{"nothing beats the 2", "3s 4c 5d Ah", "2h", T::Single2, false, false, "pass"},
        Case{"nothing beats three 2s", "3s 4c 5d 6h", "2s 2c 2d", T::Triangle2, false, false, "pass"},
        Case{"a four of a kind cuts the 2", "5s 5c 5d 5h 9c", "2d", T::Single2, false, false, "5s 5c 5d 5h"},
        Case{"last-2 rule: the 2 leads before the last card", "9c 2h", "-", T::Unknow, false, false, "2h"},
        Case{"last-2 rule: the 2 answers, not the last card", "9c 2h", "7c", T::Single, false, false, "2h"},
        Case{"last-2 rule: nothing but 2s left may be raised", "2s 2h", "7c", T::Single, false, false, "pass"},
        Case{"the 2 goes while another card stays", "9c Jd 2h", "8c", T::Single, false, false, "*"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // The same replacement turns "free lead" into "free_lead"; the cast keeps isalnum defined
        // for bytes above 127.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(HintOpening, TheFirstHandsOpeningHoldsTheThreeOfSpades) {
    HintFinder::Table t;
    // A full hand of 13 with 3♠ in it, offering many other leads, so a hint that ignored the rule
    // would have plenty to choose from.
    t.hand = Hand("3s 4h 5h 6h 9c 9s Jd Qd Kd Ac 2d 2c 7s");
    t.mustHoldThreeOfSpades = true;
    t.choice = ChooserMove(t, true);
    const HintFinder::Hint hint = HintFinder::Find(t);
    ASSERT_FALSE(hint.pass);
    // The whole play is searched, so the check does not depend on the order of the hinted cards.
    EXPECT_NE(std::find(hint.cards.begin(), hint.cards.end(), CardId::THREE_OF_SPADES), hint.cards.end())
        << Notation(hint.cards);
}

// Seeded hands played out with the hint for every seat: every hint is a move the hand model
// takes, and the hands end.
TEST(HintPlayout, EveryHintIsAMoveTheHandTakes) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Odd seeds play with the 3♠ opening rule and even seeds without it, so both kinds of
        // opening are covered.
        NorthCardHand hand({50, 200}, seed % 2 == 1);
        hand.Deal(TestDraw(seed));
        int moves = 0;
        // The limit of 400 moves turns a hand that never ends into a failure at the IsOver check
        // below instead of an endless loop.
        while (!hand.IsOver() && moves < 400) {
            const int seat = hand.Turn();
            if (hand.HasPassed(seat)) {  // out of the round: the table only asks it to pass again
                hand.Pass(seat);
                ++moves;
                continue;
            }
            HintFinder::Table t;
            t.hand = hand.Hand(seat);
            if (!hand.TableCards().empty()) t.tableCards = hand.TableCards();
            t.tableType = hand.TableType();
            // IsOpening alone is not enough: on even seeds the hand has no 3♠ rule, and demanding
            // the card would narrow the hint for no reason.
            t.mustHoldThreeOfSpades = ComputerChooser::IsOpening(hand, seat) && seed % 2 == 1;
            // A new chooser for each move has never been told of a local play, so the plain
            // answers stay off throughout.
            const ComputerMove choice = ComputerChooser().Choose(hand, seat);
            // On a Pass or Wait the choice keeps its default, and the finder must manage without a
            // suggestion.
            if (choice.kind == MoveKind::Play) t.choice = choice.cards;
            const HintFinder::Hint hint = HintFinder::Find(t);
            const auto events = hint.pass ? hand.Pass(seat) : hand.Play(seat, hint.cards);
            // A refusal shows up as the first event returned. The test stops there, since later
            // moves would no longer follow from an accepted one.
            ASSERT_NE(events.front().kind, HandEvent::Kind::Refused)
                << "seed " << seed << " seat " << seat << " hinted " << Notation(hint.cards);
            ++moves;
        }
        EXPECT_TRUE(hand.IsOver()) << "seed " << seed;
    }
}

}  // namespace
