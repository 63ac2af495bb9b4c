/*
 * Runs one four-seat hand as a state machine that answers each move with a list of events. Deal or
 * Resume must come first: until then `turn` is -1 and no move is accepted. Play and Pass check the
 * move, record the turn, then change the table and hand the turn on; three passed seats lead to
 * EndRound, an emptied hand to Win. A refused move adds one Refused event and changes nothing
 * else. Once Win has set `winner`, moves are refused until the next Deal.
 */
#include "rules/NorthCardHand.h"

#include <algorithm>

#include "rules/BeatRule.h"
#include "rules/CardId.h"
#include "rules/GoldMath.h"
#include "rules/TavikRatio.h"

namespace {

// The kinds the cut record follows: what a four of a kind may cut, and the four itself.
bool IsCutKind(TYPE_CARD type) {
    return type == TYPE_CARD::Single2 || type == TYPE_CARD::Pair2 || type == TYPE_CARD::QuarterQuarter;
}

}  // namespace

NorthCardHand::NorthCardHand(Stake _stake, bool _openWithThreeOfSpades)
    : stake(_stake), openWithThreeOfSpades(_openWithThreeOfSpades) {}

NorthCardHand NorthCardHand::Resume(Stake stake, bool openWithThreeOfSpades, Position position) {
    NorthCardHand hand(stake, openWithThreeOfSpades);
    hand.hands = std::move(position.hands);
    hand.playedCards = std::move(position.played);
    hand.turn = position.turn;
    hand.tableType = position.tableType;
    hand.tableCards = std::move(position.tableCards);
    hand.passes = std::move(position.passes);
    hand.last2FromLocalSeat = position.last2FromLocalSeat;
    hand.opened = position.opened;
    hand.turns = std::move(position.turns);
    // Set after `turns` is taken over: the history given stays readable, but a playout does not
    // pay for copying the table on every move.
    hand.keepsTurns = false;
    return hand;
}

// Must run before the move changes anything, since it copies the table and `opened` as the seat
// found them.
void NorthCardHand::Remember(int seat, const std::vector<uint8_t>& cards, bool again) {
    if (!keepsTurns) return;
    turns.push_back({seat, opened, tableType, tableCards, last2FromLocalSeat, cards, again});
}

std::vector<HandEvent> NorthCardHand::Deal(const Draw& draw, const std::vector<uint8_t>& stacked) {
    // The deck as the table has always laid it out before drawing: the 2s first, then 3♠ up.
    std::array<uint8_t, SEATS * HAND> deck{};
    size_t left = 0;
    for (uint8_t id = 52; id <= CardId::LAST; ++id) deck[left++] = id;
    for (uint8_t id = CardId::FIRST; id < 52; ++id) deck[left++] = id;
    dealOrder.clear();
    dealOrder.reserve(deck.size());
    for (auto& hand : hands) {
        hand.clear();
        hand.reserve(HAND);
    }
    for (size_t k = 0; left > 0; ++k) {
        const auto end = deck.begin() + static_cast<std::ptrdiff_t>(left);
        // Only the undealt front of the deck is searched, so a stacked card already dealt is not
        // found and falls through to a draw. A stacked card that is found uses up no draw.
        auto it = k < stacked.size() ? std::find(deck.begin(), end, stacked[k]) : end;
        if (it == end) {
            const uint32_t n = static_cast<uint32_t>(left);
            // The clamp keeps an out-of-range draw inside the remaining cards: with 10 left, a
            // draw of 10 takes index 9. Without a draw function the front card is taken.
            const uint32_t at = draw ? std::min(draw(n), n - 1) : 0;
            it = deck.begin() + static_cast<std::ptrdiff_t>(at);
        }
        dealOrder.push_back(*it);
        hands[k % SEATS].push_back(*it);
        std::copy(it + 1, end, it);  // the rest keep their order for the next draw
        --left;
    }
    std::vector<HandEvent> events;
    events.reserve(SEATS);
    for (int s = 0; s < SEATS; ++s) {
        HandEvent e;
        e.kind = HandEvent::Kind::Dealt;
        e.seat = s;
        // The event copies the hand before it is sorted below, so it shows the cards in the order
        // they were dealt.
        e.cards = hands[Index(s)];
        events.push_back(std::move(e));
        std::sort(hands[Index(s)].begin(), hands[Index(s)].end());
    }
    tableType = TYPE_CARD::Unknow;
    tableCards.clear();
    playedCards.clear();
    turns.clear();
    passes.clear();
    cuts = TightenCard();
    last2FromLocalSeat = false;
    opened = false;
    winner = -1;
    settlement.clear();
    turn = Opener();
    return events;
}

// Looks at the hands as they are now, so it gives -1 once the 3♠ has been played. Play asks it
// only while the hand is unopened, when the card is still held.
int NorthCardHand::Opener() const {
    for (int s = 0; s < SEATS; ++s)
        if (CardId::Holds(hands[Index(s)], CardId::THREE_OF_SPADES)) return s;
    return -1;
}

int NorthCardHand::FastWinner() const {
    for (int s = 0; s < SEATS; ++s) {
        const auto& hand = hands[Index(s)];
        if (std::count_if(hand.begin(), hand.end(), [](uint8_t id) { return CardId::IsTwo(id); }) == 4) return s;
    }
    return -1;
}

bool NorthCardHand::HasPassed(int seat) const { return std::find(passes.begin(), passes.end(), seat) != passes.end(); }

void NorthCardHand::Refuse(int seat, const std::vector<uint8_t>& cards, std::vector<HandEvent>& events) {
    HandEvent e;
    e.kind = HandEvent::Kind::Refused;
    e.seat = seat;
    e.cards = cards;
    events.push_back(std::move(e));
}

std::vector<HandEvent> NorthCardHand::ClaimFastWin(int seat) {
    std::vector<HandEvent> events;
    // The turn is not checked: the holder may claim whoever is to open. FastWinner gives -1 when
    // nobody holds all four 2s, which matches no valid seat.
    if (IsOver() || opened || !IsSeat(seat) || FastWinner() != seat || hands[Index(seat)].size() != HAND) {
        Refuse(seat, {}, events);
        return events;
    }
    HandEvent played;
    played.kind = HandEvent::Kind::Played;
    played.seat = seat;
    played.type = TYPE_CARD::QuarterQuarter2;
    played.cards = hands[Index(seat)];
    events.push_back(played);
    Win(seat, TYPE_CARD::QuarterQuarter2, events);
    return events;
}

std::vector<HandEvent> NorthCardHand::Play(int seat, const std::vector<uint8_t>& cards) {
    std::vector<HandEvent> events;
    Play(seat, cards, events);
    return events;
}

std::vector<HandEvent> NorthCardHand::Pass(int seat) {
    std::vector<HandEvent> events;
    Pass(seat, events);
    return events;
}

void NorthCardHand::Play(int seat, const std::vector<uint8_t>& cards, std::vector<HandEvent>& events) {
    if (!MayAct(seat) || HasPassed(seat)) return Refuse(seat, cards, events);
    auto& hand = hands[Index(seat)];
    for (uint8_t id : cards)
        if (!CardId::Holds(hand, id)) return Refuse(seat, cards, events);
    // The opener's first play holds 3♠; if the opener passed instead, the next seat leads freely.
    if (!opened && openWithThreeOfSpades && seat == Opener() && !CardId::Holds(cards, CardId::THREE_OF_SPADES))
        return Refuse(seat, cards, events);
    const auto kind = BeatRule::Judge(tableType, tableCards, cards);
    if (!kind) return Refuse(seat, cards, events);

    // From here on the play is accepted; every refusal comes before this line, so a refused play
    // leaves no trace in the hand.
    Remember(seat, cards, false);
    HandEvent played;
    played.kind = HandEvent::Kind::Played;
    played.seat = seat;
    played.type = *kind;
    played.cards = cards;
    events.push_back(std::move(played));

    for (uint8_t id : cards) hand.erase(std::find(hand.begin(), hand.end(), id));
    playedCards.insert(playedCards.end(), cards.begin(), cards.end());
    opened = true;
    tableType = *kind;
    tableCards = cards;
    // Other kinds leave the flag as it was; EndRound clears it.
    if (*kind == TYPE_CARD::Single2 || *kind == TYPE_CARD::Pair2) last2FromLocalSeat = seat == 0;
    if (IsCutKind(*kind)) {
        cuts.Record(seat, *kind, cards);
        // This event only announces the cut and carries no money; the sum goes out in the Fined
        // event when the round ends.
        if (cuts.Settle(stake.goldEnterTable)) {
            HandEvent cut;
            cut.kind = HandEvent::Kind::Cut;
            cut.seat = seat;
            cut.other = cuts.IdPlayerCutCard();
            cut.type = cuts.TypeCutCard();
            cut.cards = cuts.ArrIdCutCard();
            events.push_back(std::move(cut));
        }
    }
    if (hand.empty() || *kind == TYPE_CARD::ThirteenWire) {
        Win(seat, *kind, events);
        return;
    }
    // The turn does not skip seats that have passed. Such a seat can only pass again, as Play
    // refuses it.
    turn = (seat + 1) % SEATS;
}

void NorthCardHand::Pass(int seat, std::vector<HandEvent>& events) {
    if (!MayAct(seat)) return Refuse(seat, {}, events);
    // HasPassed is read here and for the event before the seat is added to `passes`; asked later,
    // a first pass would look like a repeated one.
    Remember(seat, {}, HasPassed(seat));
    HandEvent passed;
    passed.kind = HandEvent::Kind::Passed;
    passed.seat = seat;
    passed.other = HasPassed(seat) ? 1 : 0;
    events.push_back(std::move(passed));
    if (!HasPassed(seat)) passes.push_back(seat);
    // `passes` holds each seat once, so three entries mean one seat is left. If seat 2 plays and
    // 3, 0 and 1 then pass for the first time, the round ends and seat 2 leads.
    if (passes.size() >= static_cast<size_t>(SEATS - 1)) {
        EndRound(events);
        return;
    }
    turn = (seat + 1) % SEATS;
}

void NorthCardHand::EndRound(std::vector<HandEvent>& events) {
    // Settled before the record is replaced below, or the fine would be lost. The event's seat is
    // the one that was cut and `other` the cutter.
    if (auto fine = cuts.Settle(stake.goldEnterTable)) {
        HandEvent fined;
        fined.kind = HandEvent::Kind::Fined;
        fined.seat = fine->cut;
        fined.other = fine->cutter;
        fined.money = fine->money;
        events.push_back(fined);
    }
    // Finds the one seat not in `passes`, so it must run before they are cleared; with all four
    // seats listed the loop would not stop.
    int leader = 0;
    while (HasPassed(leader)) ++leader;
    passes.clear();
    cuts = TightenCard();
    tableType = TYPE_CARD::Unknow;
    tableCards.clear();
    last2FromLocalSeat = false;
    turn = leader;
    HandEvent ended;
    ended.kind = HandEvent::Kind::RoundEnded;
    ended.seat = leader;
    events.push_back(ended);
}

// Builds the settlement with Won first and then one Paid event per loser in seat order. Each loser
// pays for the cards still in hand, and the sums are added to the Won event: payments of 100, 200
// and 300 make it 600.
void NorthCardHand::Win(int seat, TYPE_CARD how, std::vector<HandEvent>& events) {
    winner = seat;
    turn = -1;
    settlement.clear();
    HandEvent won;
    won.kind = HandEvent::Kind::Won;
    won.seat = seat;
    won.type = how;
    settlement.push_back(won);
    for (int s = 0; s < SEATS; ++s) {
        if (s == seat) continue;
        HandEvent paid;
        paid.kind = HandEvent::Kind::Paid;
        paid.seat = s;
        paid.other = seat;
        paid.cards = hands[Index(s)];
        paid.money = TavikRatio::SourthCardRatio::MoneyLose(hands[Index(s)], stake.goldBet);
        // Won has to stay the first entry, and the sum is read before `paid` is moved away on the
        // next line.
        settlement.front().money = GoldMath::Add(settlement.front().money, paid.money);
        settlement.push_back(std::move(paid));
    }
    // Copied only after the loop, when the Won event holds its full sum.
    events.insert(events.end(), settlement.begin(), settlement.end());
}
