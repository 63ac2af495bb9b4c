// The money of the card table as plain rules: what a loser pays for the cards left, and what a
// cut costs at the end of its round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandNotation.h"
#include "rules/GoldMath.h"
#include "rules/TavikRatio.h"
#include "rules/TightenCard.h"

namespace {

using Ratio = TavikRatio::SourthCardRatio;

// One hand and its charge; index numbers name the cases, so the text in name appears only in a
// failure message.
struct PaymentCase {
    const char* name;
    const char* hand;  // "" for an empty hand
    int64_t expected;  // at goldBet 100
};

class HandPayment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(HandPayment, ChargesTheCardsLeftAtTheBet) {
    const PaymentCase& c = GetParam();
    EXPECT_EQ(Ratio::MoneyLose(Hand(c.hand), 100), c.expected) << c.name << ": " << c.hand;
}

// A full hand of thirteen costs a flat 65 bets, whatever 2s it holds. Any shorter hand is weighed
// card by card: 1 for an ordinary card, and 4, 6, 8 or 10 for the 2 of spades, clubs, diamonds or
// hearts. Five ordinary cards and 2h make 5 + 10 = 15 bets, 1500 at a bet of 100; three ordinary
// cards and all four 2s make 3 + 28 = 31 bets, 3100.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandPayment,
    ::testing::Values(
        PaymentCase{"caught with all thirteen (thua cong)", "3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s", 6500},
        PaymentCase{"thirteen with 2s is still thua cong", "3s 4c 5d 6h 7s 8c 9d Jd Qs 2s 2c 2d 2h", 6500},
        PaymentCase{"five ordinary cards and the 2 of hearts", "3s 5d 7h 9c Jd 2h", 1500},
        PaymentCase{"two ordinary cards", "4c 9h", 200}, PaymentCase{"the 2 of spades alone", "2s", 400},
        PaymentCase{"one 2 of each suit weighs 4, 6, 8, 10", "2s 2c 2d 2h", 2800},
        PaymentCase{"twelve cards, no 2", "3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", 1200},
        PaymentCase{"many 2s in a long hand: the formula as written", "3s 4s 5s 2s 2c 2d 2h", 3100},
        PaymentCase{"nothing left", "", 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(HandPayment, FastWinPotIsThreeThirteenCardHands) {
    // The thirteenth card is a second 3, not a 2, so only the count can bring the flat rate: 3 x
    // 65 x 100 = 19,500.
    const auto full = Hand("3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 3c");
    EXPECT_EQ(3 * Ratio::MoneyLose(full, 100), 19'500);
}

// One round's record of 2s and fours, played in order by (seat, kind, cards).
struct Play {
    int32_t seat;
    TYPE_CARD type;
    const char* cards;
};

struct FineCase {
    const char* name;
    std::vector<Play> plays;
    bool fined;
    // Seat 0 is a real seat, as the black pair case shows, so a zero here cannot stand for
    // "nobody"; fined says whether these three fields count.
    int32_t cutter;
    int32_t cut;
    int64_t money;  // at goldEnterTable 1,000
};

class RoundFine : public ::testing::TestWithParam<FineCase> {};

// The whole round is recorded in playing order before Settle is asked once, since a cut is judged
// against the play it came after.
TEST_P(RoundFine, FinesOnlyTheLastCutOfTheRound) {
    const FineCase& c = GetParam();
    TightenCard record;
    for (const Play& p : c.plays) record.Record(p.seat, p.type, Hand(p.cards));
    const auto fine = record.Settle(1000);
    ASSERT_EQ(fine.has_value(), c.fined) << c.name;
    // An unfined row ends here, because reading through an empty optional is undefined.
    if (!fine) return;
    EXPECT_EQ(fine->cutter, c.cutter) << c.name;
    EXPECT_EQ(fine->cut, c.cut) << c.name;
    EXPECT_EQ(fine->money, c.money) << c.name;
}

// The fine is a multiple of the table's entry gold: 5 for the 2 of hearts, 4 for the 2 of
// diamonds, 5 for the black pair and 4 for a four. It falls on the seat whose cards were beaten
// last: after 2s, 2d and a four, seat 2 pays 4000 for its 2d and seat 1 pays nothing. A cut needs
// a four over a 2, a pair of 2s or another four, played by a different seat.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundFine,
    ::testing::Values(
        FineCase{"2 of hearts cut by a four",
                 {{1, TYPE_CARD::Single2, "2h"}, {2, TYPE_CARD::QuarterQuarter, "7s 7c 7d 7h"}},
                 true,
                 2,
                 1,
                 5000},
        FineCase{"black pair of 2s cut",
                 {{3, TYPE_CARD::Pair2, "2s 2c"}, {0, TYPE_CARD::QuarterQuarter, "9s 9c 9d 9h"}},
                 true,
                 0,
                 3,
                 5000},
        FineCase{"a four cut by a higher four",
                 {{1, TYPE_CARD::QuarterQuarter, "5s 5c 5d 5h"}, {2, TYPE_CARD::QuarterQuarter, "Js Jc Jd Jh"}},
                 true,
                 2,
                 1,
                 4000},
        FineCase{"a 2 beaten by a higher 2 is no cut",
                 {{1, TYPE_CARD::Single2, "2s"}, {2, TYPE_CARD::Single2, "2h"}},
                 false,
                 0,
                 0,
                 0},
        FineCase{"2 over 2, then a four: the higher 2 pays",
                 {{1, TYPE_CARD::Single2, "2s"},
                  {2, TYPE_CARD::Single2, "2d"},
                  {3, TYPE_CARD::QuarterQuarter, "8s 8c 8d 8h"}},
                 true,
                 3,
                 2,
                 4000},
        FineCase{"a four led alone cuts nobody", {{2, TYPE_CARD::QuarterQuarter, "6s 6c 6d 6h"}}, false, 0, 0, 0},
        FineCase{"a seat cutting itself pays nothing",
                 {{1, TYPE_CARD::Single2, "2c"}, {1, TYPE_CARD::QuarterQuarter, "Ks Kc Kd Kh"}},
                 false,
                 0,
                 0,
                 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A stake near the top of the gold range charges the most gold there is, never a wrapped debt.
TEST(HandPayment, PaymentsAndFinesAtHugeStakesStopAtTheTop) {
    // Three times this still fits the range, but the smallest multiple used below, 4 for a cut
    // four, already passes the top.
    const int64_t huge = GoldMath::MAX / 3;
    EXPECT_EQ(Ratio::MoneyLose(Hand("3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2h"), huge), GoldMath::MAX);
    // Six cards take the weighed path, 5 + 10 = 15 bets, where the hand above took the flat 65;
    // both must stop at the top.
    EXPECT_EQ(Ratio::MoneyLose(Hand("3s 4c 5d 6h 7s 2h"), huge), GoldMath::MAX);
    TightenCard pair;
    pair.Record(1, TYPE_CARD::Pair2, Hand("2d 2h"));
    pair.Record(2, TYPE_CARD::QuarterQuarter, Hand("7s 7c 7d 7h"));
    EXPECT_EQ(pair.Settle(huge)->money, GoldMath::MAX);
    TightenCard four;
    four.Record(1, TYPE_CARD::QuarterQuarter, Hand("5s 5c 5d 5h"));
    four.Record(2, TYPE_CARD::QuarterQuarter, Hand("7s 7c 7d 7h"));
    EXPECT_EQ(four.Settle(huge)->money, GoldMath::MAX);
}

}  // namespace
