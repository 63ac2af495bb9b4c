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

// The lowest card each seat may still hold. The table's computer always leads from its lowest
// card (unless it leads its 2s), so nothing it holds now is below its last such lead; the local
// player is a person and leads as they please.
std::array<uint8_t, SEATS> Floors(const SeatView& view) {
    std::array<uint8_t, SEATS> floors{};
    for (const NorthCardHand::TurnSeen& t : view.turns) {
        if (t.seat == 0 || t.seat == view.seat || !t.opened || !t.tableCards.empty() || t.cards.empty()) continue;
        if (CardId::IsTwo(t.cards.front())) continue;
        auto& f = floors[static_cast<size_t>(t.seat)];
        f = std::max(f, t.cards.front());
    }
    return floors;
}

// The hidden cards shuffled and dealt to the other seats, as many as each holds, each seat
// taking only cards above its floor while there are enough; the seats with the highest floors
// choose first.
std::array<Cards, SEATS> Shuffle(const SeatView& view, Cards unseen, const std::array<uint8_t, SEATS>& floors,
                                 SplitMix& rng) {
    for (size_t i = unseen.size(); i > 1; --i) std::swap(unseen[i - 1], unseen[rng.Below(static_cast<uint32_t>(i))]);
    std::array<int, SEATS> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&floors](int a, int b) {
        return floors[static_cast<size_t>(a)] > floors[static_cast<size_t>(b)];
    });
    std::array<Cards, SEATS> hands;
    std::vector<bool> taken(unseen.size(), false);
    for (int s : order) {
        auto& h = hands[static_cast<size_t>(s)];
        if (s == view.seat) {
            h = view.hand;
            continue;
        }
        const size_t size = static_cast<size_t>(view.handSizes[static_cast<size_t>(s)]);
        const uint8_t floor = floors[static_cast<size_t>(s)];
        for (int pass = 0; pass < 2 && h.size() < size; ++pass)
            for (size_t k = 0; k < unseen.size() && h.size() < size; ++k)
                if (!taken[k] && (pass == 1 || unseen[k] >= floor)) {
                    taken[k] = true;
                    h.push_back(unseen[k]);
                }
        std::sort(h.begin(), h.end());
    }
    return hands;
}

// How many of the other computers' past turns the table's computer would not have played as
// they were played, had they held these hands. The local player (seat 0) is a person and says
// nothing this way. The hands are walked back from now, each seat taking back what it played.
int Surprises(const SeatView& view, std::array<Cards, SEATS> hands) {
    const auto& turns = view.turns;
    // The plain answers came on once the local seat was down to six cards.
    std::vector<bool> plain(turns.size(), false);
    int localCards = NorthCardHand::HAND;
    bool on = false;
    for (size_t i = 0; i < turns.size(); ++i) {
        plain[i] = on;
        if (turns[i].seat == 0 && !turns[i].cards.empty()) {
            localCards -= static_cast<int>(turns[i].cards.size());
            on = on || localCards <= 6;
        }
    }
    int surprises = 0;
    SourthCardComputer finder;
    for (size_t i = turns.size(); i-- > 0;) {
        const NorthCardHand::TurnSeen& t = turns[i];
        if (t.seat == 0 || t.seat == view.seat) continue;
        Cards& h = hands[static_cast<size_t>(t.seat)];
        if (!t.cards.empty()) {
            h.insert(h.end(), t.cards.begin(), t.cards.end());
            std::sort(h.begin(), h.end());
        }
        if (t.again) continue;
        finder.isAIEnable = plain[i];
        Cards would;
        if (!t.opened) {
            would = finder.Check3Bich(h);
        } else if (t.tableCards.empty()) {
            would = finder.CheckPlayFree(h);
        } else {
            ComputerMove m = finder.FindAnswer(t.tableType, t.tableCards, h, t.last2FromLocalSeat);
            if (m.kind == MoveKind::Play) would = std::move(m.cards);
        }
        if (would != t.cards) ++surprises;
    }
    return surprises;
}

// One way the hidden cards could lie: of a few shuffles, the one that best explains how the
// other computers have played so far.
NorthCardHand Imagine(const SeatView& view, const Cards& unseen, const std::array<uint8_t, SEATS>& floors,
                      SplitMix& rng) {
    std::array<Cards, SEATS> best = Shuffle(view, unseen, floors, rng);
    int fewest = Surprises(view, best);
    for (int k = 1; k < HardComputer::SHUFFLES && fewest > 0; ++k) {
        std::array<Cards, SEATS> tried = Shuffle(view, unseen, floors, rng);
        const int surprises = Surprises(view, tried);
        if (surprises < fewest) {
            fewest = surprises;
            best = std::move(tried);
        }
    }
    NorthCardHand::Position p;
    p.hands = std::move(best);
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
    // The seat itself sheds its singles at the first chance in the imagined hands: closer to how
    // it really plays on than the careful answers, which hold cards back.
    finders[static_cast<size_t>(me)].isAIEnable = true;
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
    const std::array<uint8_t, SEATS> floors = Floors(view);
    std::vector<double> score(tries, 0.0);
    for (int d = 0; d < deals; ++d) {
        const NorthCardHand world = Imagine(view, unseen, floors, rng);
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
