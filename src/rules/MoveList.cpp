/*
 * Lists the plays open to a seat by building candidate shapes from its sorted hand and keeping
 * those BeatRule accepts against the table. Shapes knows nothing of the table; Legal orders its
 * output, applies the three of spades rule and takes each kind from the referee.
 */
#include "rules/MoveList.h"

#include <algorithm>

#include "rules/BeatRule.h"
#include "rules/CardId.h"

namespace {

using Cards = std::vector<uint8_t>;

void Shapes(const Cards& hand, std::vector<Cards>& out) {
    const size_t n = hand.size();
    for (uint8_t c : hand) out.push_back({c});
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n && CardId::Rank(hand[j]) == CardId::Rank(hand[i]); ++j)
            if (CardId::SameColour(hand[i], hand[j])) out.push_back({hand[i], hand[j]});
    for (size_t i = 0; i < n; ++i) {
        size_t end = i;
        while (end < n && CardId::Rank(hand[end]) == CardId::Rank(hand[i])) ++end;
        const size_t group = end - i;
        if (i > 0 && CardId::Rank(hand[i - 1]) == CardId::Rank(hand[i])) continue;  // group seen
        if (group >= 3)
            for (size_t skip = 0; skip < group; ++skip) {
                // A group of three gives one triple; a group of four gives four, each leaving out
                // the card at `skip`.
                if (group == 3 && skip > 0) break;
                Cards triple;
                for (size_t k = i; k < end; ++k)
                    if (group == 3 || k - i != skip) triple.push_back(hand[k]);
                out.push_back(triple);
            }
        if (group == 4)
            out.push_back(
                Cards(hand.begin() + static_cast<std::ptrdiff_t>(i), hand.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    // Straights of one suit, from each card up, every length from three.
    for (uint8_t start : hand) {
        if (CardId::IsTwo(start)) continue;
        Cards run{start};
        for (;;) {
            // The same suit one rank up is 4 ids on, so four cards in a row give, from the lowest,
            // a run of three and one of four. The search needs a sorted hand.
            const uint8_t next = static_cast<uint8_t>(run.back() + 4);
            if (CardId::IsTwo(next) || !std::binary_search(hand.begin(), hand.end(), next)) break;
            run.push_back(next);
            if (run.size() >= 3) out.push_back(run);
        }
    }
}

}  // namespace

std::vector<MoveList::Move> MoveList::Legal(const SeatView& view) {
    std::vector<Cards> shapes;
    shapes.reserve(48);
    Shapes(view.hand, shapes);
    // Stable, so shapes of one size keep the order they were built in: triples stay ahead of
    // three-card straights.
    std::stable_sort(shapes.begin(), shapes.end(), [](const Cards& a, const Cards& b) { return a.size() < b.size(); });
    std::vector<Move> moves;
    moves.reserve(shapes.size());
    for (Cards& cards : shapes) {
        if (view.MustHoldThreeOfSpades() && cards.front() != CardId::THREE_OF_SPADES) continue;
        const auto kind = BeatRule::Judge(view.tableType, view.tableCards, cards);
        if (kind) moves.push_back({std::move(cards), *kind});
    }
    return moves;
}
