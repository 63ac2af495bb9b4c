/*
 * Gives the finder one table situation and one hand per row and checks the move it answers with. A
 * row's texts become card ids through Hand, FindAnswer turns them into a play, a pass or a wait,
 * and Notation turns the cards back into text for the comparison. The finder also keeps a card
 * type of its own, which is checked after each row beside the move that was returned.
 */
#include <gtest/gtest.h>

#include "HandNotation.h"
#include "rules/SourthCardComputer.h"

namespace {

using T = TYPE_CARD;

struct DispatchCase {
    const char* name;
    T tableType;
    const char* table;
    const char* hand;
    // Decides rows that are otherwise alike: against 2♠, the hand 3♠ 6♦ 8♥ K♠ 2♥ passes when this
    // is false and plays 2♥ when it is true.
    bool isLast2FromLocalSeat;
    MoveKind kind;
    // Compared as text with what Notation writes, so it needs the suit symbols, not letters, and
    // the order in which the finder returns the cards. Empty for a pass or a wait.
    const char* cards;
    T type;  // kind of the play; for a pass or a wait, the finder's kind must stay as it was
};

TEST(SourthCardComputer, FindAnswerFollowsTheDispatchTable) {
    const DispatchCase cases[] = {
        {"single answered", T::Single, "5♥", "3♠ 6♦ 8♥ K♠", false, MoveKind::Play, "8♥", T::Single},
        {"single not answered", T::Single, "K♥", "3♠ 6♦ 8♥ K♠", false, MoveKind::Pass, "", T::Unknow},
        {"a two is cut first", T::Single2, "2♠", "3♠ 7♠ 7♣ 7♦ 7♥ 9♣ 2♥", false, MoveKind::Play, "7♠ 7♣ 7♦ 7♥",
         T::QuarterQuarter},
        {"a computer's two is let go", T::Single2, "2♠", "3♠ 6♦ 8♥ K♠ 2♥", false, MoveKind::Pass, "", T::Unknow},
        {"the player's two is topped", T::Single2, "2♠", "3♠ 6♦ 8♥ K♠ 2♥", true, MoveKind::Play, "2♥", T::Single2},
        {"with two cards left any two is topped", T::Single2, "2♠", "5♠ 2♥", false, MoveKind::Play, "2♥", T::Single2},
        {"pair of twos cut", T::Pair2, "2♠ 2♣", "5♠ 5♣ 5♦ 5♥ 9♠", false, MoveKind::Play, "5♠ 5♣ 5♦ 5♥",
         T::QuarterQuarter},
        {"pair of twos never topped by twos", T::Pair2, "2♠ 2♣", "3♠ 4♦ 2♦ 2♥", true, MoveKind::Pass, "", T::Unknow},
        {"pair answered", T::Pair, "7♠ 7♣", "3♠ 9♠ 9♣ K♦", false, MoveKind::Play, "9♠ 9♣", T::Pair},
        {"pair of the other colour passes", T::Pair, "7♠ 7♣", "3♠ 9♦ 9♥ K♦", false, MoveKind::Pass, "", T::Unknow},
        {"triple always passed", T::Triangle, "5♠ 5♦ 5♥", "9♠ 9♦ 9♥ K♦", false, MoveKind::Pass, "", T::Unknow},
        {"four always passed", T::QuarterQuarter, "5♠ 5♣ 5♦ 5♥", "9♠ 9♣ 9♦ 9♥ K♦", false, MoveKind::Pass, "",
         T::Unknow},
        {"straight answered", T::ThirdWire, "5♠ 6♠ 7♠", "4♥ 5♥ 6♥ 7♥ 8♥ 9♠ K♦", false, MoveKind::Play, "5♥ 6♥ 7♥",
         T::ThirdWire},
        {"straight not answered", T::FourWire, "5♠ 6♠ 7♠ 8♠", "4♥ 5♥ 6♥ 9♠ K♦", false, MoveKind::Pass, "", T::Unknow},
        {"three twos wait for the timer", T::Triangle2, "2♠ 2♦ 2♥", "3♠ 3♣ 3♦ 3♥ 9♦", false, MoveKind::Wait, "",
         T::Unknow},
        {"fast win waits", T::QuarterQuarter2, "2♠ 2♣ 2♦ 2♥", "3♠ 9♦", false, MoveKind::Wait, "", T::Unknow},
        {"dragon straight waits", T::ThirteenWire, "3♠ 4♠ 5♠", "3♣ 9♦", false, MoveKind::Wait, "", T::Unknow},
        {"wire waits", T::Wire, "5♠ 6♠ 7♠", "9♥ 10♥ J♥ K♦ A♣", false, MoveKind::Wait, "", T::Unknow},
        {"empty table waits", T::Unknow, "", "3♠ 9♦", false, MoveKind::Wait, "", T::Unknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new finder for each row, so a type stored by an earlier play cannot show up in a row
        // that expects Unknow.
        SourthCardComputer finder;
        const ComputerMove move = finder.FindAnswer(c.tableType, Hand(c.table), Hand(c.hand), c.isLast2FromLocalSeat);
        EXPECT_EQ(move.kind, c.kind);
        EXPECT_EQ(Notation(move.cards), c.cards);
        EXPECT_EQ(finder.Type_card(), c.type);
        // The move's own type is compared only for a play; a pass or a wait is judged by the
        // finder's type above.
        if (move.kind == MoveKind::Play) {
            EXPECT_EQ(move.type, c.type);
        }
    }
}

}  // namespace
