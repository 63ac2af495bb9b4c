// The computer levels: the stored setting, what the Hard seat may know, and that every level
// only ever makes moves the rules allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HandNotation.h"
#include "TestDraw.h"
#include "rules/BeatRule.h"
#include "rules/EasyComputer.h"
#include "rules/HandPlayout.h"
#include "rules/HardComputer.h"
#include "rules/LevelComputer.h"
#include "rules/MoveList.h"

namespace {

TEST(ComputerLevel, AnAbsentOrStrangeStoredValueIsNormal) {
    struct Case {
        std::optional<int64_t> stored;
        ComputerLevel::Level level;
    };
    for (Case c : {Case{std::nullopt, ComputerLevel::Normal}, Case{0, ComputerLevel::Easy},
                   Case{1, ComputerLevel::Normal}, Case{2, ComputerLevel::Hard}, Case{3, ComputerLevel::Normal},
                   Case{-1, ComputerLevel::Normal}, Case{int64_t{1} << 40, ComputerLevel::Normal}})
        EXPECT_EQ(ComputerLevel::FromStored(c.stored), c.level) << (c.stored ? std::to_string(*c.stored) : "absent");
    EXPECT_EQ(ComputerLevel::FromName("hard"), ComputerLevel::Hard);
    EXPECT_EQ(ComputerLevel::FromName("Hard"), std::nullopt);
    EXPECT_EQ(ComputerLevel::Next(ComputerLevel::Hard), ComputerLevel::Easy);
}

// The positions where `seat` must act in the seeded hand `seed`, as the hand model held them.
std::vector<NorthCardHand> PositionsOf(uint64_t seed, int seat) {
    std::vector<NorthCardHand> positions;
    HandPlayout::PlayHand(TestDraw(seed), {50, 200}, {}, [&](const NorthCardHand& hand, const std::vector<HandEvent>&) {
        if (!hand.IsOver() && hand.Turn() == seat && !hand.HasPassed(seat)) positions.push_back(hand);
    });
    return positions;
}

// The same hand as `hand` with the cards `seat` cannot see dealt again among the other seats,
// each keeping its number of cards; everything on the table stays as it was.
NorthCardHand OtherDeal(const NorthCardHand& hand, int seat, uint64_t seed) {
    std::vector<uint8_t> hidden;
    for (int s = 0; s < NorthCardHand::SEATS; ++s)
        if (s != seat) hidden.insert(hidden.end(), hand.Hand(s).begin(), hand.Hand(s).end());
    const auto draw = TestDraw(seed);
    for (size_t i = hidden.size(); i > 1; --i) std::swap(hidden[i - 1], hidden[draw(static_cast<uint32_t>(i))]);
    NorthCardHand::Position p;
    size_t next = 0;
    for (int s = 0; s < NorthCardHand::SEATS; ++s) {
        auto& h = p.hands[static_cast<size_t>(s)];
        if (s == seat) {
            h = hand.Hand(s);
            continue;
        }
        h.assign(hidden.begin() + static_cast<std::ptrdiff_t>(next),
                 hidden.begin() + static_cast<std::ptrdiff_t>(next + hand.Hand(s).size()));
        std::sort(h.begin(), h.end());
        next += h.size();
    }
    p.played = hand.Played();
    p.turn = hand.Turn();
    p.tableType = hand.TableType();
    p.tableCards = hand.TableCards();
    p.passes = hand.Passes();
    p.last2FromLocalSeat = hand.IsLast2FromLocalSeat();
    p.opened = hand.IsOpened();
    p.turns = hand.Turns();
    return NorthCardHand::Resume(hand.Stakes(), hand.OpensWithThreeOfSpades(), std::move(p));
}

// Two deals that agree on everything the seat can see give the same move from the same seed,
// however differently the hidden cards lie. The pairs come from positions of seeded hands.
TEST(HardComputer, TheMoveDependsOnlyOnWhatTheSeatCanSee) {
    struct Case {
        uint64_t handSeed;
        int seat;
    };
    int compared = 0, differentHidden = 0;
    for (Case c : {Case{3, 1}, Case{8, 2}, Case{21, 3}, Case{40, 0}, Case{77, 1}, Case{105, 2}}) {
        const std::vector<NorthCardHand> positions = PositionsOf(c.handSeed, c.seat);
        ASSERT_FALSE(positions.empty());
        for (size_t k = 0; k < positions.size(); k += 2) {
            const NorthCardHand& real = positions[k];
            const NorthCardHand twin = OtherDeal(real, c.seat, c.handSeed * 31 + k);
            for (int s = 0; s < NorthCardHand::SEATS; ++s)
                if (s != c.seat && twin.Hand(s) != real.Hand(s)) ++differentHidden;
            const uint64_t stream = c.handSeed * 1000 + k;
            for (ComputerLevel::Level level : {ComputerLevel::Easy, ComputerLevel::Hard}) {
                const ComputerMove a = LevelComputer::Choose(level, SeatView::Of(real, c.seat, false), stream);
                const ComputerMove b = LevelComputer::Choose(level, SeatView::Of(twin, c.seat, false), stream);
                EXPECT_EQ(a.kind, b.kind) << "hand " << c.handSeed << " position " << k;
                EXPECT_EQ(Notation(a.cards), Notation(b.cards)) << "hand " << c.handSeed << " position " << k;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 20);
    EXPECT_GT(differentHidden, compared) << "the twins really hide other cards";
}

// Every move of every level, over a few thousand seeded hands, is one the referee accepts: the
// playout stops at the first move the model refuses.
TEST(ComputerLevels, EveryMoveIsOneTheRulesAllow) {
    struct Case {
        std::array<ComputerLevel::Level, 4> levels;
        int hands;
        int budget;
    };
    const auto E = ComputerLevel::Easy, N = ComputerLevel::Normal, H = ComputerLevel::Hard;
    for (Case c : {Case{{E, N, E, E}, 3000, 0}, Case{{H, E, N, H}, 1500, 24},
                   Case{{N, H, N, N}, 60, HardComputer::PLAYOUT_BUDGET}}) {
        uint64_t stream = 99;
        int judged = 0;
        HandPlayout::Seats seats;
        seats.levels = c.levels;
        seats.choose = [&](int seat, const SeatView& view) {
            const auto level = c.levels[static_cast<size_t>(seat)];
            const ComputerMove m = level == H ? HardComputer::Choose(view, ++stream, c.budget)
                                              : LevelComputer::Choose(level, view, ++stream);
            EXPECT_NE(m.kind, MoveKind::Wait) << "Easy and Hard answer every kind";
            if (m.kind == MoveKind::Play) {
                EXPECT_EQ(BeatRule::Judge(view.tableType, view.tableCards, m.cards), m.type) << Notation(m.cards);
                EXPECT_TRUE(std::is_sorted(m.cards.begin(), m.cards.end()));
                ++judged;
            }
            EXPECT_FALSE(view.IsLead() && m.kind != MoveKind::Play) << "a lead is never passed";
            return m;
        };
        for (int hand = 0; hand < c.hands; ++hand) {
            const HandPlayout::Result r = HandPlayout::PlayHand(TestDraw(5000 + hand), {50, 200}, {}, {}, seats);
            ASSERT_EQ(r.error, "") << "hand " << hand;
            ASSERT_GE(r.winner, 0);
        }
        EXPECT_GT(judged, c.hands);
    }
}

// The moves a seat may make, from a hand written out: the lead offers every shape once, an
// answer only what beats the table, and the first play of a hand always holds 3♠.
TEST(MoveList, OffersEveryShapeThatIsAllowed) {
    SeatView lead;
    lead.hand = Hand("3s 4s 5s 7s 7c 9s 9d 9h 2h");  // a seat's view holds its hand in order
    lead.opened = true;
    std::vector<std::string> moves;
    for (const auto& m : MoveList::Legal(lead)) moves.push_back(Notation(m.cards));
    for (const char* want : {"3s", "2h", "7s 7c", "3s 4s 5s", "9s 9d 9h"}) {
        EXPECT_NE(std::find(moves.begin(), moves.end(), Notation(Hand(want))), moves.end()) << want;
    }
    EXPECT_EQ(std::count(moves.begin(), moves.end(), Notation(Hand("9d 9h"))), 1);
    EXPECT_EQ(std::find(moves.begin(), moves.end(), Notation(Hand("9s 9d"))), moves.end()) << "9♠ 9♦ is no pair";

    SeatView answer = lead;
    answer.tableType = TYPE_CARD::Single;
    answer.tableCards = Hand("6s");
    moves.clear();
    for (const auto& m : MoveList::Legal(answer)) moves.push_back(Notation(m.cards));
    EXPECT_EQ(moves, (std::vector<std::string>{Notation(Hand("7s")), Notation(Hand("9s")), Notation(Hand("2h"))}));

    SeatView opening = lead;
    opening.opened = false;
    opening.opensWithThreeOfSpades = true;
    for (const auto& m : MoveList::Legal(opening)) EXPECT_EQ(m.cards.front(), CardId::THREE_OF_SPADES);
}

}  // namespace
