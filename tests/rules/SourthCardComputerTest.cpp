/*
 * Pins down which cards the finder picks when it opens, leads a round or answers a single, a pair
 * or a straight, along with its smaller checks on 2s and fours. Most tests walk a table of hands,
 * call one method and compare both the cards returned and the kind left in Type_card(). That kind
 * is state kept inside the finder and a search that finds nothing does not touch it, so rows that
 * compare it each build a new finder. Cards are compared as notation text, which makes their order
 * part of the result.
 */
#include <gtest/gtest.h>

#include "HandNotation.h"
#include "rules/SourthCardComputer.h"

namespace {

using T = TYPE_CARD;

// A play the finder must make: the cards, in the order it gives them, and their kind. An empty
// `cards` means it gives nothing and must leave its kind as it was.
struct FinderCase {
    const char* name;
    const char* hand;
    const char* cards;
    T type;
};

// Takes the finder by reference, so the kind is read after the search in the caller's argument
// list has run. The expected text goes through Hand and Notation as well, so both sides end up in
// the same spelling.
void ExpectFound(SourthCardComputer& finder, const std::vector<uint8_t>& found, const FinderCase& c) {
    EXPECT_EQ(Notation(found), Notation(Hand(c.cards)));
    EXPECT_EQ(finder.Type_card(), c.type);
}

// The order of choice is three or four 3s, then the longest straight in spades from the 3, then
// the black pair, then the 3 alone. So 3♠ 3♣ 4♠ 5♠ gives up its pair for the straight. Here a 2
// may end the straight, which makes the thirteen-card one possible, and without the three of
// spades nothing is found.
TEST(SourthCardComputer, OpeningWithTheThreeOfSpades) {
    const FinderCase cases[] = {
        {"three 3s before a straight", "3♠ 3♣ 3♦ 4♠ 5♠ 9♥", "3♠ 3♣ 3♦", T::Triangle},
        {"four 3s", "3♠ 3♣ 3♦ 3♥ 4♠ 5♠", "3♠ 3♣ 3♦ 3♥", T::QuarterQuarter},
        {"straight before a lone 3", "3♠ 3♦ 4♠ 5♠ 6♠ 9♥", "3♠ 4♠ 5♠ 6♠", T::FourWire},
        {"straight before the black pair", "3♠ 3♣ 4♠ 5♠ K♥", "3♠ 4♠ 5♠", T::ThirdWire},
        {"black pair of 3s", "3♠ 3♣ 7♥ 9♦", "3♠ 3♣", T::Pair},
        {"3♦ is of the other colour", "3♠ 3♦ 5♠ 6♠", "3♠", T::Single},
        {"hand not yet sorted", "9♥ 5♠ 3♠ 4♠", "3♠ 4♠ 5♠", T::ThirdWire},
        {"dragon straight", "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠", "3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠",
         T::ThirteenWire},
        {"no three of spades", "3♣ 3♦ 3♥ 4♠", "", T::Unknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourthCardComputer finder;
        ExpectFound(finder, finder.Check3Bich(Hand(c.hand)), c);
    }
}

// The 2s go first when the other cards form one combination that could go out next; beside 7♣ the
// red pair leaves and 2♠ stays. Otherwise the lead is built from the lowest card, trying a
// straight in its suit before cards of its rank. Four of a kind goes out whole only when it is the
// entire hand; with other cards beside it, three are led. In the row from 9♦ to A♦ six cards stand
// beside the 2, a straight longer than CheckQuan2Cuoi accepts, and the straight leads.
TEST(SourthCardComputer, LeadOfANewRound) {
    const FinderCase cases[] = {
        {"2s first when one card is left beside them", "7♣ 2♠ 2♦ 2♥", "2♦ 2♥", T::Pair2},
        {"2s first beside a straight", "9♥ 10♥ J♥ Q♥ 2♠", "2♠", T::Single2},
        {"only 2s of two colours", "2♠ 2♥", "2♠", T::Single2},
        {"only three 2s", "2♠ 2♦ 2♥", "2♠ 2♦ 2♥", T::Triangle2},
        {"straight breaks on the wrong suit", "5♦ 6♠ 6♦ 7♦ 9♣ J♥", "5♦", T::Single},
        {"straight from the lowest card", "5♠ 5♦ 6♠ 7♠ 9♥ K♣", "5♠ 6♠ 7♠", T::ThirdWire},
        {"a 2 never extends the straight", "9♦ 10♦ J♦ Q♦ K♦ A♦ 2♦", "9♦ 10♦ J♦ Q♦ K♦ A♦", T::SixWire},
        {"four 9s among other cards", "9♠ 9♣ 9♦ 9♥ J♥ K♠", "9♠ 9♣ 9♦", T::Triangle},
        {"exactly four 9s", "9♠ 9♣ 9♦ 9♥", "9♠ 9♣ 9♦ 9♥", T::QuarterQuarter},
        {"red pair", "4♦ 4♥ 8♣ 9♠", "4♦ 4♥", T::Pair},
        {"two-coloured 4s lead one", "4♠ 4♥ 8♣ 9♠", "4♠", T::Single},
        {"unsorted hand", "K♣ 4♥ 8♣ 4♦", "4♦ 4♥", T::Pair},
        {"empty hand", "", "", T::Unknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourthCardComputer finder;
        ExpectFound(finder, finder.CheckPlayFree(Hand(c.hand)), c);
    }
}

// True needs at least one 2 and at least one other card, and the others must form exactly one
// combination: a single, a pair of one colour, three or four of a rank, or a straight in one suit
// of three to five cards. Six in a row already fails, as does 5♠ 5♦ for its mixed colours.
TEST(SourthCardComputer, CheckQuan2CuoiWantsOneCombinationBesideTheTwos) {
    const std::pair<const char*, bool> cases[] = {
        {"5♠ 2♥", true},
        {"9♠ 2♣ 2♦ 2♥", true},
        {"5♠ 5♣ 2♥", true},
        {"5♠ 5♦ 2♥", false},
        {"5♠ 6♦ 2♥", false},
        {"5♠ 5♦ 5♥ 2♣", true},
        {"5♠ 6♠ 7♠ 2♣", true},
        {"5♠ 5♣ 5♦ 5♥ 2♣", true},
        {"5♠ 6♠ 7♠ 8♠ 2♣", true},
        {"5♠ 6♠ 7♠ 8♠ 9♠ 2♣", true},
        {"5♠ 6♠ 7♠ 8♠ 10♠ 2♣", false},
        {"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 2♣", false},
        {"2♠ 2♥", false},
        {"5♠ 6♠", false},
        {"2♥", false},
    };
    // One finder serves all the rows because only the returned value is compared, not the kind it
    // keeps.
    SourthCardComputer finder;
    for (const auto& [hand, expected] : cases) {
        SCOPED_TRACE(hand);
        EXPECT_EQ(finder.CheckQuan2Cuoi(Hand(hand)), expected);
    }
}

// Red 2s push the black ones out of the result, so 2♣ 2♦ 2♥ gives 2♦ 2♥; black ones come back only
// when there is no red. Other cards are ignored, and a hand without 2s gives an empty list.
TEST(SourthCardComputer, CheckPlay2KeepsTheRedTwosIfAny) {
    const std::pair<const char*, const char*> cases[] = {
        {"5♠ 2♠ 2♦", "2♦"}, {"2♠ 2♣", "2♠ 2♣"}, {"2♣ 2♦ 2♥", "2♦ 2♥"}, {"7♥ 2♠", "2♠"}, {"7♥", ""},
    };
    SourthCardComputer finder;
    for (const auto& [hand, twos] : cases) {
        SCOPED_TRACE(hand);
        EXPECT_EQ(Notation(finder.CheckPlay2(Hand(hand))), twos);
    }
}

struct SingleCase {
    const char* name;
    // False is the careful play of the row names, true the plain one.
    bool isAIEnable;
    const char* table;
    const char* hand;
    const char* answer;  // "" for 0
    T type;
};

// An ordinary answer must match the table card's suit. Careful play, used from five cards up, also
// wants two cards behind the one played and no card of the same rank right after it. Against 5♥,
// the hand 3♠ 4♣ 6♦ 8♥ K♠ has only K♠ behind 8♥, so careful passes and plain plays it; against 5♦,
// careful leaves 8♦ alone because 8♥ follows. The 2s are free of both limits.
TEST(SourthCardComputer, AnsweringASingle) {
    const SingleCase cases[] = {
        {"careful plays a card with two behind it", false, "5♥", "3♠ 8♥ 9♣ K♠ 2♠", "8♥", T::Single},
        {"careful passes on the second-to-last card", false, "5♥", "3♠ 4♣ 6♦ 8♥ K♠", "", T::Unknow},
        {"plain takes the same card", true, "5♥", "3♠ 4♣ 6♦ 8♥ K♠", "8♥", T::Single},
        {"fewer than five cards is plain", false, "5♥", "3♠ 6♦ 8♥ K♠", "8♥", T::Single},
        {"careful plays the top of a rank group", false, "5♥", "8♦ 8♥ 9♣ J♠ K♠", "8♥", T::Single},
        {"careful will not break a group for its lower card", false, "5♦", "8♦ 8♥ 9♣ J♠ K♠", "", T::Unknow},
        {"plain takes the lower card of the group", true, "5♦", "8♦ 8♥ 9♣ J♠ K♠", "8♦", T::Single},
        {"careful still plays a 2", false, "A♠", "3♠ 4♣ 6♦ 8♥ 2♣", "2♣", T::Single2},
        {"careful tops a 2 with a higher 2", false, "2♦", "3♠ 4♣ 6♦ 8♥ 2♥", "2♥", T::Single2},
        {"a lower 2 does not answer a 2", false, "2♦", "3♠ 4♣ 6♦ 8♥ 2♣", "", T::Unknow},
        {"plain takes the first card in hand order", true, "K♥", "3♠ A♥ 2♠", "A♥", T::Single},
        {"plain falls back to a 2", true, "A♥", "3♠ K♥ 2♠", "2♠", T::Single2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourthCardComputer finder;
        finder.isAIEnable = c.isAIEnable;
        const uint8_t found = finder.CheckSingle(Card(c.table), Hand(c.hand));
        // CheckSingle returns one card, with 0 for none, so the result is wrapped in a list that
        // stays empty for 0 and prints as an empty text.
        EXPECT_EQ(Notation(found == 0 ? std::vector<uint8_t>{} : std::vector<uint8_t>{found}), c.answer);
        EXPECT_EQ(finder.Type_card(), c.type);
    }
}

struct AnswerCase {
    const char* name;
    const char* table;
    const char* hand;
    const char* cards;
    T type;
};

// The search stops at the first higher pair of one colour: against 7♠ 7♣ the red 9s end it, even
// though black jacks follow. Mixed neighbours such as 9♠ 9♦ do not count as a pair and are passed
// over. A pair that ends the hand is not found either, which is why the successful rows carry
// another card behind it.
TEST(SourthCardComputer, AnsweringAPairKeepsToTheTablesColour) {
    const AnswerCase cases[] = {
        {"first higher pair is red", "7♠ 7♣", "3♠ 9♦ 9♥ J♠ J♣ K♦", "", T::Unknow},
        {"black on black", "7♠ 7♣", "3♠ 9♠ 9♣ K♦", "9♠ 9♣", T::Pair},
        {"red on red", "7♦ 7♥", "3♠ 9♦ 9♥ K♦", "9♦ 9♥", T::Pair},
        {"mixed neighbours are no pair", "7♠ 7♣", "9♠ 9♦ 10♠ 10♣ K♦", "10♠ 10♣", T::Pair},
        {"the last card is never the upper one", "7♠ 7♣", "3♠ 5♦ 9♠ 9♣", "", T::Unknow},
        {"black 2s", "A♠ A♣", "3♠ 2♠ 2♣ 2♦", "2♠ 2♣", T::Pair2},
        {"nothing higher", "K♦ K♥", "3♠ 3♣ 9♦ 9♥ J♠", "", T::Unknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourthCardComputer finder;
        // ExpectFound takes a FinderCase, so the row is repacked without its table cards.
        ExpectFound(finder, finder.CheckDoi(Hand(c.table), Hand(c.hand)), {c.name, c.hand, c.cards, c.type});
    }
}

// A four is found only with at least one card behind it in the hand, so the same four 7s succeed
// before K♠ and fail after 3♠.
TEST(SourthCardComputer, CheckTuQuyNeverUsesTheLastCard) {
    const FinderCase cases[] = {
        {"four with a card after", "7♠ 7♣ 7♦ 7♥ K♠", "7♠ 7♣ 7♦ 7♥", T::QuarterQuarter},
        {"four ending the hand", "3♠ 7♠ 7♣ 7♦ 7♥", "", T::Unknow},
        {"only four cards", "7♠ 7♣ 7♦ 7♥", "", T::Unknow},
        {"three of a kind", "3♠ 7♠ 7♣ 7♦ 9♥", "", T::Unknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourthCardComputer finder;
        ExpectFound(finder, finder.CheckTuQuy(Hand(c.hand), 0), c);
    }
}

struct StraightCase {
    const char* name;
    // Highest card of the straight on the table; only it and the length are passed on, not the
    // whole straight.
    const char* top;
    int length;
    const char* hand;
    const char* cards;
    T type;
};

// The run must be followed by two more cards: 9♥ 10♥ J♥ fails before K♠ alone and succeeds before
// K♠ A♦. A run longer than needed is compared from its second card on, so with length 5 against 7♠
// the run 4♦ to 9♦ gives 5♦ to 9♦, although 4♦ to 8♦ would also be higher. Equal ranks are settled
// by suit, which lets 7♥ top 7♠. Cards of a rank already in the run are stepped over, but a 2 ends
// it.
TEST(SourthCardComputer, AnsweringAStraight) {
    const StraightCase cases[] = {
        {"compares from the run's next card on", "7♠", 3, "4♥ 5♥ 6♥ 7♥ 8♥ 9♠ K♦", "5♥ 6♥ 7♥", T::ThirdWire},
        {"run reaching the end is never judged", "7♠", 3, "9♥ 10♥ J♥", "", T::Unknow},
        {"run needs two cards after it", "7♠", 3, "9♥ 10♥ J♥ K♠", "", T::Unknow},
        {"run broken with a card to spare", "7♠", 3, "9♥ 10♥ J♥ K♠ A♦", "9♥ 10♥ J♥", T::ThirdWire},
        {"exact run too low", "Q♠", 3, "9♥ 10♥ J♥ K♠ A♦", "", T::Unknow},
        {"same-rank cards are stepped over", "7♠", 3, "8♠ 8♥ 9♠ 9♦ 10♠ K♣ A♦", "8♠ 9♠ 10♠", T::ThirdWire},
        {"a 2 breaks the run", "K♠", 3, "Q♦ K♦ A♦ 2♦ 2♥", "Q♦ K♦ A♦", T::ThirdWire},
        {"run grows past a breaking card", "8♣", 3, "4♥ 5♥ 6♥ 7♥ 8♠ 8♥ K♠ A♠", "6♥ 7♥ 8♥", T::ThirdWire},
        {"too short for the length", "7♠", 5, "9♥ 10♥ J♥ K♠ A♦", "", T::Unknow},
        {"five-card answer", "7♠", 5, "4♦ 5♦ 6♦ 7♦ 8♦ 9♦ J♣ K♠", "5♦ 6♦ 7♦ 8♦ 9♦", T::FiveWire},
        {"length below three", "7♠", 1, "9♥ 10♥ J♥ K♠ A♦", "", T::Unknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourthCardComputer finder;
        ExpectFound(finder, finder.CheckDay(Card(c.top), c.length, Hand(c.hand)), {c.name, c.hand, c.cards, c.type});
    }
}

// The finder is shared on purpose: the last check needs the kind left by the call for 13, because
// lengths 2 and 14 must change nothing.
TEST(SourthCardComputer, CheckTypeCardForWireCoversThreeToThirteen) {
    SourthCardComputer finder;
    finder.CheckTypeCardForWire(3);
    EXPECT_EQ(finder.Type_card(), T::ThirdWire);
    finder.CheckTypeCardForWire(12);
    EXPECT_EQ(finder.Type_card(), T::TwelveWire);
    finder.CheckTypeCardForWire(13);
    EXPECT_EQ(finder.Type_card(), T::ThirteenWire);
    finder.CheckTypeCardForWire(2);
    finder.CheckTypeCardForWire(14);
    EXPECT_EQ(finder.Type_card(), T::ThirteenWire);
}

// The failing hand comes first, while the kind is still Unknow, to show that three 2s leave it
// alone. The second hand swaps 3♠ for 2♥ in the first place, so the 2s must be counted wherever
// they lie.
TEST(SourthCardComputer, FastWinNeedsAllFourTwos) {
    SourthCardComputer finder;
    EXPECT_FALSE(finder.CheckFastWin(Hand("3♠ 4♦ 5♣ 6♥ 7♠ 8♠ 9♠ 10♦ J♣ Q♥ 2♠ 2♣ 2♦")));
    EXPECT_EQ(finder.Type_card(), T::Unknow);
    EXPECT_TRUE(finder.CheckFastWin(Hand("2♥ 4♦ 5♣ 6♥ 7♠ 8♠ 9♠ 10♦ J♣ Q♥ 2♠ 2♣ 2♦")));
    EXPECT_EQ(finder.Type_card(), T::QuarterQuarter2);
}

}  // namespace
