// One chooser for every computer move: the computer seats, --autoplay, the hint's first choice
// and the simulator ask it the same position and get the same answer.
#include <gtest/gtest.h>

#include <string>

#include "HandNotation.h"
#include "TestDraw.h"
#include "rules/BeatRule.h"
#include "rules/ComputerChooser.h"
#include "rules/HandPlayout.h"
#include "rules/HintFinder.h"

namespace {

// Seat 0 holding `hand`, at its turn, on `table` ("-": it leads).
NorthCardHand Position(const char* hand, const char* table, TYPE_CARD type, bool opened, bool passed = false) {
    // Seats 2 and 3 keep the hand a default Position gives them. Only seat 0's cards, the table
    // and the flags differ from case to case, so a changed answer comes from one of those.
    NorthCardHand::Position p;
    if (passed) p.passes = {0};
    p.hands[0] = Hand(hand);
    p.hands[1] = Hand("Kd");
    p.turn = 0;
    p.opened = opened;
    // On a lead neither table field is set, so `type` is ignored there and the cases pass Unknow.
    if (std::string(table) != "-") {
        p.tableCards = Hand(table);
        p.tableType = type;
    }
    // The second argument switches on the rule that the first play holds 3♠. It is the reverse of
    // `opened`, so the rule is on in just those positions where the hand has yet to be opened.
    return NorthCardHand::Resume({50, 200}, !opened, p);
}

struct Case {
    const char* name;
    const char* hand;
    const char* table;
    TYPE_CARD type;
    bool opened;
    bool plain;          // the local seat has played with six cards or fewer
    const char* expect;  // the cards, "pass", "wait", "*" for any play, "3s…" for one holding 3♠
};

class Chooses : public ::testing::TestWithParam<Case> {};

// The move's kind is checked first, then its type against the referee, and its cards last, so even
// a "*" case proves that the play is legal on this table.
TEST_P(Chooses, TheMoveOfThePosition) {
    const Case& c = GetParam();
    ComputerChooser chooser;
    // This has to come before Choose, because the chooser keeps the switch as its own state and
    // the position does not carry it.
    if (c.plain) chooser.LocalSeatPlays(ComputerChooser::PLAIN_ANSWERS_HAND);
    const NorthCardHand hand = Position(c.hand, c.table, c.type, c.opened);
    const ComputerMove move = chooser.Choose(hand, 0);
    const std::string expect = c.expect;
    // Pass and Wait are told apart here: a seat that waits where "pass" is expected fails the
    // case.
    if (expect == "pass" || expect == "wait") {
        EXPECT_EQ(move.kind, expect == "pass" ? MoveKind::Pass : MoveKind::Wait) << c.name << Notation(move.cards);
        return;
    }
    ASSERT_EQ(move.kind, MoveKind::Play) << c.name;
    EXPECT_EQ(BeatRule::Judge(hand.TableType(), hand.TableCards(), move.cards), move.type) << c.name;
    if (expect == "*") return;
    // 3♠ has the lowest id of the deck, so in a play listed in ascending order it stands in front,
    // whether it goes alone or as part of a larger shape.
    if (expect == "3s…") EXPECT_EQ(move.cards.front(), CardId::THREE_OF_SPADES) << c.name;
    else EXPECT_EQ(Notation(move.cards), Notation(Hand(c.expect))) << c.name;
}

using T = TYPE_CARD;
// The careful and plain cases share one position: 3c 4d 5s 6c 9h facing 7h. 9h is the only heart
// above the 7, so the careful seat passes while the plain one plays it. In the suit case both 8h
// and Kh would beat 7h, and the lower one is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, Chooses,
    ::testing::Values(
        Case{"the opener opens with the three of spades", "3s 5d 9c Jh Kc", "-", T::Unknow, false, false, "3s…"},
        Case{"a free lead", "4s 5s 9c Jh", "-", T::Unknow, true, false, "*"},
        Case{"a single is answered in its suit", "3c 4d 5s 8h 9s Kc Kh", "7h", T::Single, true, false, "8h"},
        Case{"careful: the last cards are kept back", "3c 4d 5s 6c 9h", "7h", T::Single, true, false, "pass"},
        Case{"plain: the first card that beats it goes", "3c 4d 5s 6c 9h", "7h", T::Single, true, true, "9h"},
        Case{"a triple is never answered", "3c 4d 4s 4c 4h 9h", "7h 7s 7d", T::Triangle, true, false, "pass"},
        Case{"three 2s: the clock decides", "3c 4d 4s 4c 4h 9h", "2s 2c 2d", T::Triangle2, true, false, "wait"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // gtest takes only letters, digits and underscores in a parameter name, so "a free lead"
        // becomes "a_free_lead". Names must also stay distinct after this, so two cases may not
        // differ in punctuation alone.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ComputerChooser, SixCardsTurnThePlainAnswersOnUntilTheNextHand) {
    ComputerChooser chooser;
    // One card above the limit is the nearest size that must leave the switch off; the limit
    // itself turns it on.
    chooser.LocalSeatPlays(ComputerChooser::PLAIN_ANSWERS_HAND + 1);
    EXPECT_FALSE(chooser.PlainAnswers());
    chooser.LocalSeatPlays(ComputerChooser::PLAIN_ANSWERS_HAND);
    EXPECT_TRUE(chooser.PlainAnswers());
    chooser.LocalSeatPlays(13);
    EXPECT_TRUE(chooser.PlainAnswers()) << "once on, on for the hand";
    chooser.NewHand();
    EXPECT_FALSE(chooser.PlainAnswers());
}

TEST(ComputerChooser, ALevelThinksExceptForAPassedSeatAndAMissingOpening) {
    ComputerChooser chooser;
    int asked = 0;
    ComputerMove passes;
    passes.kind = MoveKind::Pass;
    const ComputerChooser::Thinker pass = [&](const SeatView&) {
        ++asked;
        return passes;
    };
    // The level is asked, hence the count of 1, but its pass cannot stand here: the hand is
    // unopened and the seat holds 3♠, so the chooser supplies a play itself.
    const NorthCardHand opening = Position("3s 5d 9c", "-", T::Unknow, false);
    const ComputerMove open = chooser.Choose(opening, 0, pass);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(open.kind, MoveKind::Play) << "the opening is played even when the level finds none";
    EXPECT_EQ(open.cards.front(), CardId::THREE_OF_SPADES);

    // 8h would beat 7h, so the pass expected here is the level's own decision and not the lack of
    // an answer.
    const NorthCardHand answer = Position("3c 8h 9s", "7h", T::Single, true);
    EXPECT_EQ(chooser.Choose(answer, 0, pass).kind, MoveKind::Pass) << "elsewhere the level's pass stands";
    EXPECT_EQ(asked, 2);

    // Asked again after it passed this round: it passes again, without thinking.
    const NorthCardHand passed = Position("3c 8h 9s", "7h", T::Single, true, true);
    ASSERT_TRUE(passed.HasPassed(0));
    EXPECT_EQ(chooser.Choose(passed, 0, pass).kind, MoveKind::Pass);
    EXPECT_EQ(asked, 2) << "a seat out of the round is not asked to think";
    EXPECT_EQ(chooser.Choose(passed, 0).kind, MoveKind::Pass) << "nor is a Normal seat's finder";
}

// Seeded hands of the simulator, replayed: every move it made is the chooser's move for that
// position, and the hint offers that same move first whenever the seat's own checks take it.
TEST(ComputerChooser, TheSimulatorAndTheHintMakeTheChoosersMove) {
    // `compared` counts plays only, not passes; `hinted` counts those among them that the seat's
    // checks accept.
    int compared = 0, hinted = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const HandPlayout::Result r = HandPlayout::PlayHand(TestDraw(seed));
        ASSERT_EQ(r.error, "") << "seed " << seed;
        if (r.fastWin) continue;
        NorthCardHand replay({50, 200}, true);
        // A second TestDraw with the same seed deals the same cards again, so the recorded events
        // fit this hand turn by turn.
        replay.Deal(TestDraw(seed));
        // One chooser serves the whole hand, since the plain answers must carry over from move to
        // move, and a new one for the next seed starts with them off.
        ComputerChooser chooser;
        for (const HandEvent& e : r.events) {
            // Other kinds of event are not moves to choose; the replayed hand works out their
            // effects from the plays and passes.
            if (e.kind != HandEvent::Kind::Played && e.kind != HandEvent::Kind::Passed) continue;
            ASSERT_EQ(e.seat, replay.Turn()) << "seed " << seed;
            const ComputerMove move = chooser.Choose(replay, e.seat);
            if (e.kind == HandEvent::Kind::Passed) {
                // A recorded pass may come from a Wait as well as a Pass, so the test demands only
                // that the chooser does not play.
                EXPECT_NE(move.kind, MoveKind::Play) << "seed " << seed << " seat " << e.seat;
                replay.Pass(e.seat);
                continue;
            }
            ASSERT_EQ(move.kind, MoveKind::Play) << "seed " << seed << " seat " << e.seat;
            EXPECT_EQ(Notation(move.cards), Notation(e.cards)) << "seed " << seed << " seat " << e.seat;
            ++compared;

            HintFinder::Table t;
            t.hand = replay.Hand(e.seat);
            // The optional stays empty on a lead, which is how the finder tells leading from
            // answering.
            if (!replay.TableCards().empty()) t.tableCards = replay.TableCards();
            t.tableType = replay.TableType();
            t.mustHoldThreeOfSpades = ComputerChooser::IsOpening(replay, e.seat);
            t.choice = move.cards;
            // The chooser may pick cards the local seat's checks refuse. Those moves are left out,
            // because the hint then has to offer something else.
            if (HintFinder::Accepts(t, move.cards)) {
                EXPECT_EQ(Notation(HintFinder::Find(t).cards), Notation(move.cards)) << "seed " << seed;
                ++hinted;
            }
            replay.Play(e.seat, e.cards);
            // The size is read after Play, so it is the number of cards left, and the chooser
            // learns it before the next move is compared. Reporting it earlier would turn the
            // plain answers on at a different move.
            if (e.seat == 0) chooser.LocalSeatPlays(replay.Hand(0).size());
        }
        EXPECT_TRUE(replay.IsOver()) << "seed " << seed;
    }
    // These floors keep the test from passing on nothing, should the hands end early or the checks
    // refuse most moves.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(hinted, compared / 2);
}

}  // namespace
