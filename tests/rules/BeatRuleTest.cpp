/*
 * Puts plays before the referee and compares its verdicts with a table of expected ones. Each row
 * is turned from card notation into ids by Hand, then judged against what lies on the table; the
 * answer is the kind of the play, or no value when it is refused. A second test feeds in ids
 * outside the deck, which the notation cannot express.
 */
#include <gtest/gtest.h>

#include <optional>

#include "HandNotation.h"
#include "rules/BeatRule.h"

namespace {

using T = TYPE_CARD;

// One question to the referee. The kind on the table is given apart from its cards, so a row can
// also describe a table whose kind and cards do not fit together, such as a single with no cards.
struct JudgeCase {
    const char* name;
    T tableType;
    const char* table;
    const char* play;
    // The kind the play is accepted as, which may differ from the table's: a 2 on an ace is
    // accepted as Single2, and that is what the next play must then beat.
    std::optional<T> verdict;
};

// Judge gives no reason for a refusal, so a wrong shape, a lower card and a finished hand all look
// the same here.
const std::optional<T> REFUSED = std::nullopt;

TEST(BeatRule, WhatBeatsWhat) {
    // Ids are rank times four plus suit, with spades 0, clubs 1, diamonds 2 and hearts 3. So 7♦ 7♥
    // (26, 27) beats 7♠ 7♣ (24, 25) by its top card, and 9♥ 10♥ J♥ with top 43 beats 9♠ 10♠ J♠
    // with top 40. Singles are stricter: 7♥ (27) is above 7♠ (24) but is refused because the suit
    // differs. A straight must also match the length on the table, so four cards do not beat
    // three.
    const JudgeCase cases[] = {
        // A new round takes any combination.
        {"lead single", T::Unknow, "", "7♥", T::Single},
        {"lead single two", T::Unknow, "", "2♣", T::Single2},
        {"lead pair", T::Unknow, "", "9♦ 9♥", T::Pair},
        {"lead pair of twos", T::Unknow, "", "2♠ 2♣", T::Pair2},
        {"lead two-coloured pair", T::Unknow, "", "9♠ 9♥", REFUSED},
        {"lead triple of mixed colours", T::Unknow, "", "9♠ 9♦ 9♥", T::Triangle},
        {"lead three twos", T::Unknow, "", "2♠ 2♦ 2♥", T::Triangle2},
        {"lead four of a kind", T::Unknow, "", "J♠ J♣ J♦ J♥", T::QuarterQuarter},
        {"lead four twos", T::Unknow, "", "2♠ 2♣ 2♦ 2♥", T::QuarterQuarter},
        {"lead straight in any order", T::Unknow, "", "5♦ 3♦ 4♦", T::ThirdWire},
        {"lead straight ending on a two", T::Unknow, "", "K♥ A♥ 2♥", T::ThirdWire},
        {"lead twelve-card straight", T::Unknow, "", "3♣ 4♣ 5♣ 6♣ 7♣ 8♣ 9♣ 10♣ J♣ Q♣ K♣ A♣", T::TwelveWire},
        {"lead dragon straight", T::Unknow, "", "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠", T::ThirteenWire},
        {"lead straight of two suits", T::Unknow, "", "3♠ 4♠ 5♥", REFUSED},
        {"lead consecutive pairs", T::Unknow, "", "3♠ 3♣ 4♠ 4♣", REFUSED},
        {"lead nothing", T::Unknow, "", "", REFUSED},
        {"lead the same card twice", T::Unknow, "", "7♥ 7♥", REFUSED},
        // Singles follow suit; any 2 tops them.
        {"higher single of the suit", T::Single, "7♠", "9♠", T::Single},
        {"higher single of another suit", T::Single, "7♠", "7♥", REFUSED},
        {"lower single", T::Single, "7♠", "6♠", REFUSED},
        {"two on a single", T::Single, "A♥", "2♠", T::Single2},
        {"pair on a single", T::Single, "7♠", "9♠ 9♣", REFUSED},
        // 2s: a higher 2, or a cut by four of a kind.
        {"higher two", T::Single2, "2♠", "2♦", T::Single2},
        {"lower two", T::Single2, "2♦", "2♣", REFUSED},
        {"ace on a two", T::Single2, "2♠", "A♥", REFUSED},
        {"cut a two", T::Single2, "2♥", "3♠ 3♣ 3♦ 3♥", T::QuarterQuarter},
        {"four and a king on a two", T::Single2, "2♥", "7♠ 7♣ 7♦ 7♥ K♠", REFUSED},
        {"red twos over black", T::Pair2, "2♠ 2♣", "2♦ 2♥", T::Pair2},
        {"cut a pair of twos", T::Pair2, "2♦ 2♥", "5♠ 5♣ 5♦ 5♥", T::QuarterQuarter},
        {"nothing tops red twos but a four", T::Pair2, "2♦ 2♥", "A♦ A♥", REFUSED},
        // Pairs by their higher card, any colour.
        {"higher pair of the other colour", T::Pair, "7♦ 7♥", "9♠ 9♣", T::Pair},
        {"same rank, higher top", T::Pair, "7♠ 7♣", "7♦ 7♥", T::Pair},
        {"not a pair", T::Pair, "7♦ 7♥", "9♠ 9♦", REFUSED},
        {"pair of twos on a pair", T::Pair, "A♦ A♥", "2♠ 2♣", T::Pair2},
        {"lower pair", T::Pair, "9♠ 9♣", "8♦ 8♥", REFUSED},
        // Triples, fours.
        {"higher triple", T::Triangle, "5♠ 5♦ 5♥", "6♠ 6♣ 6♦", T::Triangle},
        {"three twos on a triple", T::Triangle, "A♠ A♦ A♥", "2♠ 2♣ 2♦", T::Triangle2},
        {"straight on a triple", T::Triangle, "5♠ 5♦ 5♥", "9♠ 10♠ J♠", REFUSED},
        {"nothing on three twos", T::Triangle2, "2♠ 2♦ 2♥", "3♠ 3♣ 3♦ 3♥", REFUSED},
        {"higher four", T::QuarterQuarter, "5♠ 5♣ 5♦ 5♥", "9♠ 9♣ 9♦ 9♥", T::QuarterQuarter},
        {"lower four", T::QuarterQuarter, "9♠ 9♣ 9♦ 9♥", "5♠ 5♣ 5♦ 5♥", REFUSED},
        {"straight on a four", T::QuarterQuarter, "5♠ 5♣ 5♦ 5♥", "9♠ 10♠ J♠ Q♠", REFUSED},
        // Straights by length and top card, any suit.
        {"higher straight of another suit", T::ThirdWire, "9♠ 10♠ J♠", "10♥ J♥ Q♥", T::ThirdWire},
        {"straight with a lower top", T::ThirdWire, "9♥ 10♥ J♥", "8♠ 9♠ 10♠", REFUSED},
        {"same ranks, higher suit", T::ThirdWire, "9♠ 10♠ J♠", "9♥ 10♥ J♥", T::ThirdWire},
        {"longer straight", T::ThirdWire, "9♠ 10♠ J♠", "10♥ J♥ Q♥ K♥", REFUSED},
        {"triple on a straight", T::ThirdWire, "9♠ 10♠ J♠", "Q♠ Q♣ Q♦", REFUSED},
        {"four on a four-card straight", T::FourWire, "3♠ 4♠ 5♠ 6♠", "9♠ 9♣ 9♦ 9♥", REFUSED},
        {"seven-card straight", T::SevenWire, "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠", "4♦ 5♦ 6♦ 7♦ 8♦ 9♦ 10♦", T::SevenWire},
        // The hand is over: nothing goes on these.
        {"after the dragon straight", T::ThirteenWire, "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠", "2♥", REFUSED},
        {"after a fast win", T::QuarterQuarter2, "2♠ 2♣ 2♦ 2♥", "3♠", REFUSED},
        {"table kind with no cards", T::Single, "", "2♥", REFUSED},
        {"stored kind out of range", static_cast<T>(33), "7♠", "9♠", REFUSED},
    };
    for (const auto& c : cases) {
        // The trace puts the row's name into a failure message, since the cards alone do not say
        // which rule was meant.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BeatRule::Judge(c.tableType, Hand(c.table), Hand(c.play)), c.verdict);
    }
}

// The deck runs from 8 (3♠) to 59 (2♥), so 7 and 60 are the nearest ids outside it and 255 is the
// largest a byte can hold. All must give no value, whether the cards are classified alone or
// judged against a table.
TEST(BeatRule, CardsOutsideTheDeckAreNeverAllowed) {
    EXPECT_EQ(BeatRule::Classify({7}), std::nullopt);
    EXPECT_EQ(BeatRule::Classify({60}), std::nullopt);
    EXPECT_EQ(BeatRule::Judge(T::Single, Hand("7♠"), {255}), std::nullopt);
}

}  // namespace
