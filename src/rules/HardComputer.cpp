#include "rules/HardComputer.h"

#include <algorithm>
#include <array>

#include "rules/CardId.h"
#include "rules/MoveList.h"
#include "rules/NorthCardHand.h"

namespace {

using Cards = std::vector<uint8_t>;
constexpr int SEATS = NorthCardHand::SEATS;
// Long enough for any hand the four finders play; a hand still going is scored as lost.
constexpr int ROLLOUT_STEPS = 600;
// Keeping few cards matters beside winning: a lost hand pays by the cards left.
constexpr double CARD_LEFT = 0.01;

// The search's own little generator, seeded once per decision.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : state(seed) {}
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>((Next() >> 32) * n >> 32); }

private:
    uint64_t state;
};

// The cards this seat has not seen anywhere: in somebody else's hand.
Cards Unseen(const SeatView& view) {
    std::array<bool, CardId::LAST + 1> seen{};
    for (uint8_t c : view.hand) seen[c] = true;
    for (uint8_t c : view.played) seen[c] = true;
    Cards unseen;
    for (uint8_t c = CardId::FIRST; c <= CardId::LAST; ++c)
        if (!seen[c]) unseen.push_back(c);
    return unseen;
}

// One way the hidden cards could lie, consistent with every hand size the seat can count.
NorthCardHand Imagine(const SeatView& view, Cards unseen, SplitMix& rng) {
    for (size_t i = unseen.size(); i > 1; --i)
        std::swap(unseen[i - 1], unseen[rng.Below(static_cast<uint32_t>(i))]);
    NorthCardHand::Position p;
    size_t next = 0;
    for (int s = 0; s < SEATS; ++s) {
        auto& h = p.hands[static_cast<size_t>(s)];
        if (s == view.seat) {
            h = view.hand;
            continue;
        }
        const size_t size = std::min(static_cast<size_t>(view.handSizes[static_cast<size_t>(s)]), unseen.size() - next);
        h.assign(unseen.begin() + static_cast<std::ptrdiff_t>(next), unseen.begin() + static_cast<std::ptrdiff_t>(next + size));
        std::sort(h.begin(), h.end());
        next += size;
    }
    p.turn = view.seat;
    p.tableType = view.tableType;
    p.tableCards = view.tableCards;
    p.passes = view.passes;
    p.last2FromLocalSeat = view.last2FromLocalSeat;
    p.opened = view.opened;
    return NorthCardHand::Resume(view.stake, view.opensWithThreeOfSpades, std::move(p));
}

// The rest of the hand with the table's computer in every seat, as HandPlayout plays it.
double PlayOut(NorthCardHand& hand, int me, bool isAIEnable) {
    std::array<SourthCardComputer, SEATS> finders;
    for (auto& f : finders) f.isAIEnable = isAIEnable;
    std::vector<HandEvent> events;
    for (int step = 0; step < ROLLOUT_STEPS && !hand.IsOver(); ++step) {
        const int seat = hand.Turn();
        auto& finder = finders[static_cast<size_t>(seat)];
        const Cards& cards = hand.Hand(seat);
        Cards play;
        if (!hand.HasPassed(seat)) {
            if (hand.TableCards().empty()) {
                play = finder.CheckPlayFree(cards);
            } else {
                ComputerMove move =
                    finder.FindAnswer(hand.TableType(), hand.TableCards(), cards, hand.IsLast2FromLocalSeat());
                if (move.kind == MoveKind::Play) play = std::move(move.cards);
            }
        }
        events.clear();
        if (!play.empty()) hand.Play(seat, play, events);
        if (play.empty() || (!events.empty() && events.front().kind == HandEvent::Kind::Refused)) {
            events.clear();
            hand.Pass(seat, events);
        } else if (seat == 0 && hand.Hand(0).size() <= 6) {
            for (auto& f : finders) f.isAIEnable = true;
        }
    }
    if (hand.Winner() == me) return 1.0;
    return -CARD_LEFT * static_cast<double>(hand.Hand(me).size());
}

}  // namespace

ComputerMove HardComputer::Choose(const SeatView& view, uint64_t seed, int budget) {
    std::vector<MoveList::Move> moves = MoveList::Legal(view);
    const bool mayPass = !view.IsLead();
    const size_t tries = moves.size() + (mayPass ? 1 : 0);
    ComputerMove pass;
    pass.kind = MoveKind::Pass;
    if (moves.empty()) return pass;
    const auto playOf = [&moves](size_t k) {
        ComputerMove m;
        m.kind = MoveKind::Play;
        m.cards = moves[k].cards;
        m.type = moves[k].type;
        return m;
    };
    if (tries == 1) return playOf(0);

    // The same imagined deals for every move, so the moves are compared on equal hands.
    const int deals = std::clamp(budget / static_cast<int>(tries), std::min(MIN_DEALS, budget), MAX_DEALS);
    SplitMix rng(seed);
    const Cards unseen = Unseen(view);
    std::vector<double> score(tries, 0.0);
    for (int d = 0; d < deals; ++d) {
        const NorthCardHand world = Imagine(view, unseen, rng);
        for (size_t k = 0; k < tries; ++k) {
            NorthCardHand hand = world;
            std::vector<HandEvent> events;
            if (k < moves.size()) hand.Play(view.seat, moves[k].cards, events);
            else hand.Pass(view.seat, events);
            const bool aiEnable = view.isAIEnable || (view.seat == 0 && hand.Hand(0).size() <= 6 && k < moves.size());
            score[k] += PlayOut(hand, view.seat, aiEnable);
        }
    }
    size_t best = 0;
    for (size_t k = 1; k < tries; ++k)
        if (score[k] > score[best]) best = k;
    return best < moves.size() ? playOf(best) : pass;
}
