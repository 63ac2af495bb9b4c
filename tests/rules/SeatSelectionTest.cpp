// What the play button does with the local player's raised cards, before any of it reaches the
// table: sends, notices and silent refusals.
#include <gtest/gtest.h>

#include <string>

#include "HandNotation.h"
#include "rules/SelectionCheck.h"

namespace {

using Verdict = SelectionCheck::Verdict;

// One row for both suites. The table string decides which check runs, and kind decides which of
// the last two fields is compared; the other one is filler.
struct Case {
    const char* name;
    const char* table;  // "" for a lead on an empty table
    TYPE_CARD tableType;
    const char* selection;  // in the order raised
    Verdict::Kind kind;
    TYPE_CARD type;      // when sent
    const char* notice;  // when refused with a notice
};

// Turns the verdict into a word so that a failed comparison prints "send" or "pass" rather than a
// raw enum value.
std::string KindName(Verdict::Kind k) {
    switch (k) {
        case Verdict::Send:
            return "send";
        case Verdict::Notice:
            return "notice";
        case Verdict::Pass:
            return "pass";
        case Verdict::Nothing:
            return "nothing";
    }
    return "?";
}

class Selection : public ::testing::TestWithParam<Case> {};

// An empty table sends the selection to CheckPlayerPlay, which judges it alone; otherwise
// CheckInterceptor judges it against the cards and kind already down.
TEST_P(Selection, IsJudgedByTheSeatsRules) {
    const Case& c = GetParam();
    const std::string table = c.table;
    const Verdict v = table.empty() ? SelectionCheck::CheckPlayerPlay(Hand(c.selection))
                                    : SelectionCheck::CheckInterceptor(Hand(c.table), c.tableType, Hand(c.selection));
    // Stops the row here on a mismatch, since the type and the notice mean something only for
    // their own kind of verdict.
    ASSERT_EQ(KindName(v.kind), KindName(c.kind)) << c.name;
    if (c.kind == Verdict::Send) {
        // Compared as numbers so that a failure shows two readable values.
        EXPECT_EQ(static_cast<int>(v.type), static_cast<int>(c.type)) << c.name;
    }
    if (c.kind == Verdict::Notice) {
        EXPECT_EQ(v.noticeKey, c.notice) << c.name;
    }
}

constexpr auto S = Verdict::Send;
constexpr auto N = Verdict::Notice;
constexpr auto X = Verdict::Nothing;
constexpr auto U = TYPE_CARD::Unknow;

// Answers to cards on the table. In these rows a selection of the wrong count or shape is refused
// silently, even a triple against a straight of three, while one of the right shape that loses or
// has the wrong suit or colour gets a notice. An ordinary single needs the same suit, yet any 2
// may beat it, and the kind sent is then Single2. Four of a kind cuts a 2 or a pair of 2s but not
// an ace. Straights may change suit: 5c to 9c beats 3d to 7d.
INSTANTIATE_TEST_SUITE_P(
    Answers, Selection,
    ::testing::Values(
        Case{"7s answered with 7h: same suit needed", "7s", TYPE_CARD::Single, "7h", N, U, "play_same_card"},
        Case{"7s answered with 6s: too low", "7s", TYPE_CARD::Single, "6s", N, U, "must_play_big_card"},
        Case{"7s answered with 2c", "7s", TYPE_CARD::Single, "2c", S, TYPE_CARD::Single2, ""},
        Case{"7s answered with 9s", "7s", TYPE_CARD::Single, "9s", S, TYPE_CARD::Single, ""},
        Case{"2s answered with 2h", "2s", TYPE_CARD::Single2, "2h", S, TYPE_CARD::Single2, ""},
        Case{"red pair answered across colours", "7d 7h", TYPE_CARD::Pair, "9s 9d", N, U, "card_invalids"},
        Case{"red pair answered with a black pair", "7d 7h", TYPE_CARD::Pair, "9s 9c", S, TYPE_CARD::Pair, ""},
        Case{"black 2s answered with red 2s", "2s 2c", TYPE_CARD::Pair2, "2d 2h", S, TYPE_CARD::Pair2, ""},
        Case{"four 5s answered with four 9s", "5s 5c 5d 5h", TYPE_CARD::QuarterQuarter, "9s 9c 9d 9h", S,
             TYPE_CARD::QuarterQuarter, ""},
        Case{"a 2 cut with four 7s", "2h", TYPE_CARD::Single2, "7s 7c 7d 7h", S, TYPE_CARD::QuarterQuarter, ""},
        Case{"a pair of 2s cut with four 7s", "2s 2c", TYPE_CARD::Pair2, "7s 7c 7d 7h", S, TYPE_CARD::QuarterQuarter,
             ""},
        Case{"four 7s and a king are no cut", "2h", TYPE_CARD::Single2, "7s 7c 7d 7h Ks", X, U, ""},
        Case{"an ordinary single is not cut", "Ah", TYPE_CARD::Single, "7s 7c 7d 7h", X, U, ""},
        Case{"straight raised top first", "9s 10s Js", TYPE_CARD::ThirdWire, "Qh Jh 10h", S, TYPE_CARD::ThirdWire, ""},
        Case{"a triple answers no straight", "9s 10s Js", TYPE_CARD::ThirdWire, "Qs Qc Qd", X, U, ""},
        Case{"a lower straight is refused", "9s 10s Js", TYPE_CARD::ThirdWire, "4h 5h 6h", N, U, "card_invalids"},
        Case{"triple over triple", "8s 8c 8d", TYPE_CARD::Triangle, "Js Jd Jh", S, TYPE_CARD::Triangle, ""},
        Case{"nothing beats three 2s: play passes", "2s 2c 2d", TYPE_CARD::Triangle2, "Ah", Verdict::Pass, U, ""},
        Case{"five-card straight", "3d 4d 5d 6d 7d", TYPE_CARD::FiveWire, "5c 6c 7c 8c 9c", S, TYPE_CARD::FiveWire, ""},
        Case{"wrong count is silent", "7s", TYPE_CARD::Single, "9s 9c", X, U, ""}));

// Leads, where the kind must follow from the selection alone. Cards of one rank 2 get their own
// kinds, but a 2 may also close a straight above the ace, as in Kh Ah 2h. Lengths 3, 12 and 13 are
// covered. A pair must be of one colour, so 8c 8s goes out and 8c 8h is refused. With nothing
// raised the notice asks for cards instead of calling them invalid.
INSTANTIATE_TEST_SUITE_P(
    Leads, Selection,
    ::testing::Values(Case{"nothing raised", "", U, "", N, U, "must_choosen_card"},
                      Case{"a single", "", U, "Kd", S, TYPE_CARD::Single, ""},
                      Case{"a single 2", "", U, "2d", S, TYPE_CARD::Single2, ""},
                      Case{"a pair by colour", "", U, "8c 8s", S, TYPE_CARD::Pair, ""},
                      Case{"no pair across colours", "", U, "8c 8h", N, U, "card_invalids"},
                      Case{"three 2s", "", U, "2s 2d 2h", S, TYPE_CARD::Triangle2, ""},
                      Case{"a four", "", U, "Qs Qc Qd Qh", S, TYPE_CARD::QuarterQuarter, ""},
                      Case{"a straight up to the 2", "", U, "Kh Ah 2h", S, TYPE_CARD::ThirdWire, ""},
                      Case{"twelve in a straight", "", U, "3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac", S,
                           TYPE_CARD::TwelveWire, ""},
                      Case{"the dragon straight ends the hand", "", U, "3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah 2h", S,
                           TYPE_CARD::ThirteenWire, ""},
                      Case{"a broken run", "", U, "3c 4c 6c", N, U, "card_invalids"}));

// The same three cards go through both checks. An answer keeps the raised order, Q J 10, while a
// lead comes back sorted upwards, 10 J Q, so code using the verdict's cards must not assume one
// order for both.
TEST(Selection, AnAnswerGoesOutInTheOrderRaised) {
    const Verdict v = SelectionCheck::CheckInterceptor(Hand("9s 10s Js"), TYPE_CARD::ThirdWire, Hand("Qh Jh 10h"));
    EXPECT_EQ(Notation(v.cards), "Q♥ J♥ 10♥");
    const Verdict lead = SelectionCheck::CheckPlayerPlay(Hand("Qh Jh 10h"));
    EXPECT_EQ(Notation(lead.cards), "10♥ J♥ Q♥");
}

// The first argument is the hand before the play and the second the card leaving it. The result is
// true only when exactly one card stays and it is a 2: 5s 2h without 5s leaves 2h, 5s 2h without
// 2h leaves 5s, and 5s alone leaves nothing. With 5s 6d 2h two cards stay, so the 2 is not yet the
// last.
TEST(Selection, ALastTwoMayNotBeLeftBehind) {
    EXPECT_TRUE(SelectionCheck::LeavesTwoLast(Hand("5s 2h"), Card("5s")));
    EXPECT_FALSE(SelectionCheck::LeavesTwoLast(Hand("5s 2h"), Card("2h")));
    EXPECT_TRUE(SelectionCheck::LeavesTwoLast(Hand("2s 2h"), Card("2s")));
    EXPECT_FALSE(SelectionCheck::LeavesTwoLast(Hand("5s"), Card("5s")));
    EXPECT_FALSE(SelectionCheck::LeavesTwoLast(Hand("5s 6d 2h"), Card("5s")));
}

}  // namespace
