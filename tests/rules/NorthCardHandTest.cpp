// The hand model on its own: whose turn it is, what a pass does, the round's end, cuts and
// their fines, the fast wins and what everybody pays. Deals are fixed card by card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "HandNotation.h"
#include "TestDraw.h"
#include "rules/NorthCardHand.h"
#include "rules/TavikRatio.h"

namespace {

using Kind = HandEvent::Kind;
// The first number is the gold a held card costs before its ratio, the second the entry gold that
// fines multiply: a fine of five entries is 200 * 5 = 1000.
constexpr NorthCardHand::Stake STAKE{50, 200};

// The deal order giving seat s the cards hands[s]; cards not named go, ascending, round the
// seats still short of thirteen.
std::vector<uint8_t> Stacked(const std::array<std::string, 4>& hands) {
    std::array<std::vector<uint8_t>, 4> seat;
    std::set<uint8_t> used;
    for (size_t s = 0; s < 4; ++s) {
        seat[s] = Hand(hands[s]);
        used.insert(seat[s].begin(), seat[s].end());
    }
    // The named cards must be distinct, and at most thirteen to a seat. The cards left over then
    // fill the free places exactly: CUT_DEAL names 6 + 2 + 3 + 5 = 16, so 36 are left for 7 + 11 +
    // 10 + 8 places.
    std::vector<uint8_t> rest;
    for (uint8_t id = CardId::FIRST; id <= CardId::LAST; ++id)
        if (!used.count(id)) rest.push_back(id);
    size_t next = 0;
    for (size_t s = 0; next < rest.size(); s = (s + 1) % 4)
        if (seat[s].size() < 13) seat[s].push_back(rest[next++]);
    // Dealing goes round the table, so the hands are interleaved: place 4 * k + s holds card k of
    // seat s. Seat 2's first card is at place 2, its second at 6.
    std::vector<uint8_t> deck;
    for (size_t k = 0; k < 13; ++k)
        for (size_t s = 0; s < 4; ++s) deck.push_back(seat[s][k]);
    return deck;
}

// The order from Stacked decides who holds what, so these tests do not hang on the seed. With
// firstHand left false the opening play need not contain 3♠.
NorthCardHand Dealt(const std::array<std::string, 4>& hands, bool firstHand = false) {
    NorthCardHand hand(STAKE, firstHand);
    hand.Deal(TestDraw(1), Stacked(hands));
    return hand;
}

// Moves in turn order from whoever's turn it is: cards to play, or "-" to pass.
std::vector<HandEvent> Moves(NorthCardHand& hand, const std::vector<std::string>& moves) {
    std::vector<HandEvent> all;
    for (const std::string& move : moves) {
        // The seat is read from the hand before each move, so a list must also give a move for
        // passed seats that are asked again. It has to stop when the hand ends, as Turn() is then
        // -1.
        const int seat = hand.Turn();
        const auto events = move == "-" ? hand.Pass(seat) : hand.Play(seat, Hand(move));
        // A refusal is reported but does not stop the list. The turn stays where it was and the
        // same seat tries the next move, so the first failure is the one to read.
        EXPECT_NE(events.front().kind, Kind::Refused) << "seat " << seat << " " << move;
        all.insert(all.end(), events.begin(), events.end());
    }
    return all;
}

std::vector<HandEvent> Only(const std::vector<HandEvent>& events, Kind kind) {
    std::vector<HandEvent> out;
    for (const HandEvent& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

// Seats 0..3 hold these; seat 0 has 3♠ and opens.
const std::array<std::string, 4> CUT_DEAL = {"3s 9s 9c 9d 9h Js", "5s Qs", "2d 2h 7s", "6s 6c 6d 6h 8s"};

TEST(NorthCardHand, TheDealGivesEverySeatThirteenAndTheThreeOfSpadesOpens) {
    NorthCardHand hand(STAKE, true);
    const auto events = hand.Deal(TestDraw(42));
    ASSERT_EQ(Only(events, Kind::Dealt).size(), 4u);
    std::set<uint8_t> all(hand.DealOrder().begin(), hand.DealOrder().end());
    EXPECT_EQ(all.size(), 52u);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(hand.Hand(s).size(), 13u);
        // The Dealt events come first and in seat order, so events[s] is the hand seat s was
        // dealt. Its card k must be place 4 * k + s of the deal order, the rule Stacked builds by.
        for (size_t k = 0; k < 13; ++k) EXPECT_EQ(events[static_cast<size_t>(s)].cards[k], hand.DealOrder()[4 * k + s]);
    }
    EXPECT_EQ(hand.Turn(), hand.Opener());
    EXPECT_NE(std::find(hand.Hand(hand.Opener()).begin(), hand.Hand(hand.Opener()).end(), CardId::THREE_OF_SPADES),
              hand.Hand(hand.Opener()).end());
}

TEST(NorthCardHand, TheFirstHandIsOpenedWithTheThreeOfSpades) {
    struct Case {
        const char* name;
        bool firstHand;
        const char* opening;
        bool allowed;
    };
    const Case cases[] = {
        {"first hand, without 3♠", true, "9s", false},
        {"first hand, with 3♠", true, "3s", true},
        {"a later hand, anything", false, "9s", true},
    };
    for (const Case& c : cases) {
        NorthCardHand hand = Dealt(CUT_DEAL, c.firstHand);
        const auto events = hand.Play(0, Hand(c.opening));
        EXPECT_EQ(events.front().kind == Kind::Played, c.allowed) << c.name;
        EXPECT_EQ(hand.Turn(), c.allowed ? 1 : 0) << c.name;
    }
    // The opener may pass instead; the next seat then leads without the three of spades.
    NorthCardHand passed = Dealt(CUT_DEAL, true);
    Moves(passed, {"-"});
    EXPECT_EQ(passed.Play(1, Hand("Qs")).front().kind, Kind::Played);
}

TEST(NorthCardHand, OnlyTheSeatWhoseTurnItIsMovesAndOnlyWithAllowedPlays) {
    NorthCardHand hand = Dealt(CUT_DEAL);
    // A refused move leaves the hand as it was, so these can follow one another: seat 0 still has
    // the turn when Moves plays its 3♠.
    EXPECT_EQ(hand.Play(1, Hand("5s")).front().kind, Kind::Refused) << "out of turn";
    EXPECT_EQ(hand.Pass(2).front().kind, Kind::Refused) << "out of turn";
    EXPECT_EQ(hand.Play(0, Hand("5s")).front().kind, Kind::Refused) << "a card seat 0 does not hold";
    Moves(hand, {"3s"});
    EXPECT_EQ(hand.Play(1, Hand("Qs 5s")).front().kind, Kind::Refused) << "no pair on a single";
    EXPECT_EQ(hand.Hand(1).size(), 13u);
    EXPECT_EQ(Only(Moves(hand, {"5s"}), Kind::Played).front().type, TYPE_CARD::Single);
    EXPECT_EQ(hand.TableCards(), Hand("5s"));
}

TEST(NorthCardHand, ThreePassesEndTheRoundAndTheLastToPlayLeads) {
    NorthCardHand hand = Dealt(CUT_DEAL);
    // Seat 0 leads 3♠, seat 1 beats it, seats 2 and 3 pass, seat 0 plays 9♠ and seat 1 Q♠. These
    // later plays do not wipe the passes, and the turn goes on to seat 2 although it has passed.
    Moves(hand, {"3s", "5s", "-", "-", "9s", "Qs"});
    EXPECT_EQ(hand.Passes(), (std::vector<int32_t>{2, 3}));
    // Seats 2 and 3 are out: asked again they pass again, which does not count a second time.
    auto events = Moves(hand, {"-", "-"});
    EXPECT_EQ(hand.Passes(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Only(events, Kind::Passed).back().other, 1);
    EXPECT_TRUE(Only(events, Kind::RoundEnded).empty());
    // Seat 0 is the third different seat to pass, which closes the round: the table is cleared and
    // seat 1, whose Q♠ was not beaten, leads.
    events = Moves(hand, {"-"});
    ASSERT_EQ(Only(events, Kind::RoundEnded).size(), 1u) << "seats 2, 3 and 0 passed";
    EXPECT_EQ(Only(events, Kind::RoundEnded).front().seat, 1);
    EXPECT_EQ(hand.Turn(), 1);
    EXPECT_EQ(hand.TableType(), TYPE_CARD::Unknow);
    EXPECT_TRUE(hand.TableCards().empty());
    EXPECT_TRUE(hand.Passes().empty());
}

TEST(NorthCardHand, CutsAreFinedWhenTheirRoundEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> moves;
        int cuts;
        int payer;  // -1: no fine
        int receiver;
        int64_t money;  // entry gold 200
    };
    // Seats move in order from 0. In the first case seat 3's sixes cut seat 2's 2♥, so seat 2 pays
    // seat 3. In the second seat 0's nines cut those sixes: two cuts but one fine, paid by seat 3,
    // whose four was cut last, while seat 2 pays nothing.
    const Case cases[] = {
        {"a 2 of hearts cut by a four", {"3s", "5s", "2h", "6s 6c 6d 6h", "-", "-", "-"}, 1, 2, 3, 200 * 5},
        {"a four cut by a higher four",
         {"3s", "5s", "2d", "6s 6c 6d 6h", "9s 9c 9d 9h", "-", "-", "-"},
         2,
         3,
         0,
         200 * 4},
        {"a 2 left standing is no cut", {"3s", "5s", "2d", "-", "-", "-"}, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        NorthCardHand hand = Dealt(CUT_DEAL);
        // The filler cards could hand a seat a fast win; this makes sure the case is an ordinary
        // hand.
        ASSERT_EQ(hand.FastWinner(), -1) << c.name;
        std::vector<HandEvent> events = Moves(hand, c.moves);
        EXPECT_EQ(Only(events, Kind::Cut).size(), static_cast<size_t>(c.cuts)) << c.name;
        const auto fines = Only(events, Kind::Fined);
        ASSERT_EQ(fines.size(), c.payer < 0 ? 0u : 1u) << c.name;
        if (c.payer >= 0) {
            EXPECT_EQ(fines.front().seat, c.payer) << c.name;
            EXPECT_EQ(fines.front().other, c.receiver) << c.name;
            EXPECT_EQ(fines.front().money, c.money) << c.name;
        }
        // The fine comes with the end of the round, never before.
        ASSERT_FALSE(Only(events, Kind::RoundEnded).empty()) << c.name;
        EXPECT_EQ(events.back().kind, Kind::RoundEnded) << c.name;
    }
}

// A caller may keep one list for the events: each move appends to it exactly what the move would
// have returned, a refusal, a cut and a fine included.
TEST(NorthCardHand, MovesIntoAKeptListAppendWhatTheyWouldReturn) {
    // After the nines seat 1 passes, seat 2 tries a 3♠ it does not hold, is refused and then
    // passes. Seat 3's pass ends the round with the fine, and seat 0 leads J♠.
    const std::vector<std::string> moves = {"3s", "5s", "2d", "6s 6c 6d 6h", "9s 9c 9d 9h", "-", "3s", "-", "-", "Js"};
    NorthCardHand returned = Dealt(CUT_DEAL), kept = Dealt(CUT_DEAL);
    HandEvent held;
    // No seat has the number 9, so the held event can be recognised at the end.
    held.seat = 9;
    std::vector<HandEvent> list{held};
    for (const std::string& move : moves) {
        const int seat = returned.Turn();
        const size_t before = list.size();
        const auto events = move == "-" ? returned.Pass(seat) : returned.Play(seat, Hand(move));
        if (move == "-") kept.Pass(seat, list);
        else kept.Play(seat, Hand(move), list);
        // The loop below reads list[before + k], so a wrong count must stop the test first.
        ASSERT_EQ(list.size() - before, events.size()) << move;
        for (size_t k = 0; k < events.size(); ++k) {
            const HandEvent& a = events[k];
            const HandEvent& b = list[before + k];
            EXPECT_TRUE(std::tie(a.kind, a.seat, a.other, a.type, a.cards, a.money) ==
                        std::tie(b.kind, b.seat, b.other, b.type, b.cards, b.money))
                << move << ", event " << k;
        }
    }
    EXPECT_EQ(list.front().seat, 9) << "what the list held stays";
    EXPECT_EQ(Only(list, Kind::Refused).size(), 2u);  // the one held and seat 2's 3♠
    EXPECT_EQ(Only(list, Kind::Fined).size(), 1u);
    EXPECT_EQ(kept.Turn(), returned.Turn());
    for (int seat = 0; seat < NorthCardHand::SEATS; ++seat) EXPECT_EQ(kept.Hand(seat), returned.Hand(seat));
}

TEST(NorthCardHand, FourTwosAtTheDealWinAtOnceAndEveryOtherSeatPaysForThirteen) {
    NorthCardHand hand = Dealt({"3s", "", "2s 2c 2d 2h", ""});
    ASSERT_EQ(hand.FastWinner(), 2);
    // A wrong claim changes nothing: seat 2 can still claim after it, and may do so although seat
    // 0 has the turn.
    EXPECT_EQ(hand.ClaimFastWin(1).front().kind, Kind::Refused);
    const auto events = hand.ClaimFastWin(2);
    ASSERT_EQ(Only(events, Kind::Won).size(), 1u);
    EXPECT_EQ(Only(events, Kind::Won).front().type, TYPE_CARD::QuarterQuarter2);
    const int64_t thirteen = 50 * TavikRatio::SourthCardRatio::THUA_CONG * 13;
    EXPECT_EQ(Only(events, Kind::Won).front().money, 3 * thirteen);
    for (const HandEvent& paid : Only(events, Kind::Paid)) {
        EXPECT_EQ(paid.money, thirteen) << "seat " << paid.seat;
        EXPECT_EQ(paid.other, 2);
    }
    EXPECT_TRUE(hand.IsOver());
    EXPECT_EQ(hand.Turn(), -1);
    EXPECT_EQ(hand.Play(0, Hand("3s")).front().kind, Kind::Refused) << "the hand is over";
    EXPECT_EQ(hand.ClaimFastWin(2).front().kind, Kind::Refused) << "paid once";

    // Seat 1 holds the four twos and has the turn after 3♠, so the refusal comes from the hand
    // being open, not from a move out of turn.
    NorthCardHand opened = Dealt({"3s", "2s 2c 2d 2h", "", ""});
    Moves(opened, {"3s"});
    EXPECT_EQ(opened.ClaimFastWin(1).front().kind, Kind::Refused) << "only before the hand is opened";
}

TEST(NorthCardHand, TheDragonStraightEndsTheHandAtOnce) {
    // In a first hand the opening must contain 3♠, and this straight does. Played as an ordinary
    // move, it needs neither a claim nor the others' passes to end the hand.
    NorthCardHand hand = Dealt({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s", "", "", ""}, /*firstHand=*/true);
    const auto events = Moves(hand, {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s"});
    ASSERT_EQ(Only(events, Kind::Won).size(), 1u);
    EXPECT_EQ(Only(events, Kind::Won).front().type, TYPE_CARD::ThirteenWire);
    EXPECT_EQ(Only(events, Kind::Paid).size(), 3u);
    EXPECT_EQ(hand.Winner(), 0);
}

TEST(NorthCardHand, TheSeatThatEmptiesItsHandWinsAndTheOthersPayForWhatTheyHold) {
    // Seat 0 sheds twelve cards in one straight, then its last card after three passes.
    NorthCardHand hand = Dealt({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 3h", "", "", ""});
    Moves(hand, {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", "-", "-", "-"});
    const auto events = Moves(hand, {"3h"});
    ASSERT_EQ(hand.Winner(), 0);
    int64_t pot = 0;
    for (const HandEvent& paid : Only(events, Kind::Paid)) {
        // The losers keep their cards when the hand ends, so the price can be worked out again
        // from what they hold.
        EXPECT_EQ(paid.money, TavikRatio::SourthCardRatio::MoneyLose(hand.Hand(paid.seat), 50));
        pot += paid.money;
    }
    EXPECT_EQ(Only(events, Kind::Won).front().money, pot);
    EXPECT_EQ(hand.Settlement().size(), 4u);
}

}  // namespace
