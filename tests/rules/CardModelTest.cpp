/*
 * Pins down the card ids and the small helpers built on them. The notation helper is checked first
 * because many later tables are written with it. The combination checks come next, each answering
 * 0 when the cards do not form its combination, and then the sorting and the texts shown for cards
 * and plays. Some checks answer with a rank and others with a card id, so their results cannot be
 * swapped for one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandNotation.h"
#include "rules/Algorithm.h"
#include "rules/CardId.h"
#include "rules/SourthCardUtility.h"
#include "rules/TypeCard.h"

namespace {

TEST(HandNotation, MatchesTheIdLayout) {
    // An id is rank * 4 + suit, with ranks from 2 (the three) to 14 (the two): 7♥ is 6 * 4 + 3 =
    // 27. Suit letters and symbols mean the same, and a repeated card is kept, not dropped.
    EXPECT_EQ(Hand("3♠ 3s 7♥ 10h Th K♦ 2♥"), (std::vector<uint8_t>{8, 8, 27, 39, 39, 50, 59}));
    EXPECT_EQ(Notation(Hand("A♣ 2♦")), "A♣ 2♦");
    EXPECT_THROW(Hand("3x"), std::invalid_argument);
    EXPECT_THROW(Hand("1♠"), std::invalid_argument);
}

struct PairCase {
    const char* name;
    const char* cards;
    // The rank from 2 to 14, or 0 when the cards are not such a pair.
    uint8_t rank;
};

// Colour is what decides: 24 and 25 are the black sevens, 26 and 27 the red ones. 7♠ 7♦ shares a
// rank but mixes colours and gives 0.
TEST(Algorithm, CheckDoiGivesTheRankOfASingleColourPair) {
    const PairCase cases[] = {
        {"black and red sevens", "7♠ 7♦", 0},  {"red sevens", "7♦ 7♥", 6},  {"black sevens", "7♠ 7♣", 6},
        {"order does not matter", "7♣ 7♠", 6}, {"black twos", "2♠ 2♣", 14}, {"different ranks", "7♠ 8♠", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ids = Hand(c.cards);
        EXPECT_EQ(Algorithm::CheckDoi(ids[0], ids[1]), c.rank);
    }
}

// Unlike the pair check this returns an id, 27 for 7♥ and not the rank 6. The last line swaps in
// 28, which is 8♠, so the ranks no longer agree.
TEST(Algorithm, CheckSamCoGivesTheHighestIdWhateverTheColours) {
    EXPECT_EQ(Algorithm::CheckSamCo(24, 26, 27), 27);
    EXPECT_EQ(Algorithm::CheckSamCo(27, 24, 26), 27);
    EXPECT_EQ(Algorithm::CheckSamCo(24, 26, 28), 0);
}

// Shared by two tests that read the result differently: the highest id for a straight, the rank
// for four of a kind.
struct SortingCase {
    const char* name;
    std::vector<uint8_t> arr;
    uint8_t result;
    // The caller's own array after the call, because both checks reorder what they are given, even
    // when they refuse it.
    std::vector<uint8_t> sortedAfter;
};

// Neighbours in a one-suit straight differ by exactly 4. 8, 12, 17 ends with a step of 5, a change
// of suit, and 8, 12, 20 with a step of 8, a missing rank.
TEST(Algorithm, CheckDayJudgesAndSortsTheCallersArray) {
    const SortingCase cases[] = {
        {"K A 2 of hearts may end on a 2", {51, 55, 59}, 59, {51, 55, 59}},
        {"too short", {8, 12}, 0, {8, 12}},
        {"suit changes", {8, 12, 17}, 0, {8, 12, 17}},
        {"sorted in place", {12, 8, 16}, 16, {8, 12, 16}},
        {"sorted even when refused", {17, 8, 12}, 0, {8, 12, 17}},
        {"gap in the ranks", {8, 12, 20}, 0, {8, 12, 20}},
        {"thirteen spades", Hand("3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠"), 56,
         Hand("3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the check sorts its argument and the table is constant.
        std::vector<uint8_t> arr = c.arr;
        EXPECT_EQ(Algorithm::CheckDay(arr), c.result);
        EXPECT_EQ(arr, c.sortedAfter);
    }
}

// Exactly four cards are wanted: four sevens with a king give 0, although the four are there.
TEST(Algorithm, CheckTuQuyGivesTheRankAndSortsTheCallersArray) {
    const SortingCase cases[] = {
        {"four sevens", {27, 24, 26, 25}, 6, {24, 25, 26, 27}},
        {"four sevens and a king", {27, 24, 48, 26, 25}, 0, {24, 25, 26, 27, 48}},
        {"three sevens", {26, 24, 25}, 0, {24, 25, 26}},
        {"four twos", {59, 58, 57, 56}, 14, {56, 57, 58, 59}},
        {"three sevens and an eight", {24, 25, 26, 28}, 0, {24, 25, 26, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> arr = c.arr;
        EXPECT_EQ(Algorithm::CheckTuQuy(arr), c.result);
        EXPECT_EQ(arr, c.sortedAfter);
    }
}

// 9 is the same rank in clubs and 12 the next rank in spades, so neither rank nor suit alone is
// enough.
TEST(Algorithm, Check3BichIsTheThreeOfSpadesOnly) {
    EXPECT_TRUE(Algorithm::Check3Bich(8));
    EXPECT_FALSE(Algorithm::Check3Bich(9));
    EXPECT_FALSE(Algorithm::Check3Bich(12));
    EXPECT_FALSE(Algorithm::Check3Bich(0));
}

// GetNameCard takes a rank from 2 to 14, and GetRankCard takes a suit from 0 to 3 and gives its
// symbol. Outside those ranges both give an empty text.
TEST(SourthCardUtility, NamesOfRanksAndSuits) {
    EXPECT_EQ(SourthCardUtility::GetNameCard(2), "3");
    EXPECT_EQ(SourthCardUtility::GetNameCard(9), "10");
    EXPECT_EQ(SourthCardUtility::GetNameCard(14), "2");
    EXPECT_EQ(SourthCardUtility::GetNameCard(15), "");
    EXPECT_EQ(SourthCardUtility::GetNameCard(1), "");
    EXPECT_EQ(SourthCardUtility::GetRankCard(3), "♥");
    EXPECT_EQ(SourthCardUtility::GetRankCard(4), "");
    EXPECT_EQ(SourthCardUtility::GetRankCard(-1), "");
}

TEST(SourthCardUtility, SortArrayIsAscendingInPlace) {
    std::vector<uint8_t> ids = Hand("2♥ 3♠ K♦ 3♣");
    SourthCardUtility::SortArray(ids);
    EXPECT_EQ(ids, Hand("3♠ 3♣ K♦ 2♥"));
}

struct CaptionCase {
    const char* name;
    TYPE_CARD type;
    // A card id. The caption uses it for singles, pairs and fours; straights and triples ignore
    // it.
    uint8_t value;
    std::string caption;
};

TEST(SourthCardUtility, GetTypeCardCaptions) {
    // Echoes the key in angle brackets, so an expected caption shows which text was looked up
    // without depending on a language.
    const auto texts = [](const std::string& key) { return "<" + key + ">"; };
    // The fast win is captioned with a 2 whatever card is passed, as the row with 3♠ shows. Kinds
    // with no caption, including stored numbers outside the enum, must give an empty text.
    const CaptionCase cases[] = {
        {"single two", TYPE_CARD::Single2, 59, "2♥"},
        {"single", TYPE_CARD::Single, 27, "7♥"},
        {"pair names its rank", TYPE_CARD::Pair, Card("9♠"), "<card_doi> 9"},
        {"pair of twos", TYPE_CARD::Pair2, Card("2♦"), "<card_doi> 2"},
        {"triple", TYPE_CARD::Triangle, Card("9♠"), "<sam_co>"},
        {"three twos", TYPE_CARD::Triangle2, Card("2♠"), "<sam_co>"},
        {"four of a kind", TYPE_CARD::QuarterQuarter, Card("J♠"), "<tu_quy> J"},
        {"fast win", TYPE_CARD::QuarterQuarter2, Card("3♠"), "<tu_quy> 2"},
        {"straight", TYPE_CARD::ThirdWire, 30, "<bo_day>"},
        {"long straight", TYPE_CARD::TwelveWire, 8, "<bo_day>"},
        {"dragon straight", TYPE_CARD::ThirteenWire, 8, "<sanh_rong>"},
        {"lengthless wire", TYPE_CARD::Wire, 30, ""},
        {"unknown", TYPE_CARD::Unknow, 8, ""},
        {"stored value out of range", static_cast<TYPE_CARD>(42), 8, ""},
        {"negative stored value", static_cast<TYPE_CARD>(-3), 8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SourthCardUtility::GetTypeCard(c.type, c.value, texts), c.caption);
    }
}

}  // namespace
