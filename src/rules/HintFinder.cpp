/*
 * Finds a play to suggest by trying candidates against the checks a real play must pass. The
 * computer's choice is tried first, then the combinations built from the hand, in sorted order,
 * and the first one accepted becomes the hint. Both sources go through the same gate, Accepts, so
 * a rule added there holds for every hint.
 */
#include "rules/HintFinder.h"

#include <algorithm>
#include <array>

#include "rules/BeatRule.h"
#include "rules/CardId.h"
#include "rules/SelectionCheck.h"

namespace {

// Every k-card subset of `cards`, appended to `out`.
void Subsets(const std::vector<uint8_t>& cards, size_t k, size_t from, std::vector<uint8_t>& now,
             std::vector<std::vector<uint8_t>>& out) {
    if (now.size() == k) {
        out.push_back(now);
        return;
    }
    // Going on from i + 1 gives each subset once and keeps the order of the input: three cards a,
    // b, c with k = 2 give ab, ac, bc.
    for (size_t i = from; i < cards.size(); ++i) {
        now.push_back(cards[i]);
        Subsets(cards, k, i + 1, now, out);
        now.pop_back();
    }
}

}  // namespace

std::vector<std::vector<uint8_t>> HintFinder::Combinations(const std::vector<uint8_t>& hand) {
    std::vector<uint8_t> sorted(hand);
    std::sort(sorted.begin(), sorted.end());
    std::array<std::vector<uint8_t>, CardId::RANK_TWO + 1> byRank;
    for (uint8_t id : sorted)
        if (CardId::IsInDeck(id)) byRank[static_cast<size_t>(CardId::Rank(id))].push_back(id);

    std::vector<std::vector<uint8_t>> out;
    for (const auto& rank : byRank) {
        // Four cards of one rank give 4 + 6 + 4 + 1 = 15 subsets, from singles up to all four.
        for (size_t k = 1; k <= rank.size(); ++k) {
            std::vector<uint8_t> now;
            Subsets(rank, k, 0, now, out);
        }
    }
    // Straights of one suit, as long as the hand runs; 2s never join one.
    for (int suit = 0; suit < 4; ++suit) {
        for (int low = CardId::RANK_THREE; low < CardId::RANK_TWO; ++low) {
            std::vector<uint8_t> run;
            for (int rank = low; rank < CardId::RANK_TWO; ++rank) {
                const uint8_t id = CardId::Make(rank, suit);
                if (!CardId::Holds(sorted, id)) break;
                run.push_back(id);
                // Each length from three up is kept, and each low card starts its own runs, so
                // five cards in a row give 3 + 2 + 1 = 6 straights.
                if (run.size() >= 3) out.push_back(run);
            }
        }
    }
    // Only real combinations are offered, and never the same cards twice.
    out.erase(std::remove_if(out.begin(), out.end(), [](const auto& c) { return !BeatRule::Classify(c); }), out.end());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        // Subsets and runs are built in ascending order and are never empty, so back() exists and
        // is the highest card. Find relies on this order to offer the cheapest play first.
        if (a.back() != b.back()) return a.back() < b.back();
        return a.size() < b.size();
    });
    return out;
}

std::optional<TYPE_CARD> HintFinder::Accepts(const Table& table, const std::vector<uint8_t>& cards) {
    if (cards.empty()) return std::nullopt;
    for (uint8_t id : cards) {
        // A card listed twice is refused even if the hand holds it.
        if (!CardId::Holds(table.hand, id) || std::count(cards.begin(), cards.end(), id) != 1) return std::nullopt;
        // The seat drops the whole selection when a raised card would leave only 2s behind.
        if (SelectionCheck::LeavesTwoLast(table.hand, id)) return std::nullopt;
    }
    if (table.mustHoldThreeOfSpades && !CardId::Holds(cards, CardId::THREE_OF_SPADES)) return std::nullopt;
    const SelectionCheck::Verdict verdict =
        table.tableCards ? SelectionCheck::CheckInterceptor(*table.tableCards, table.tableType, cards)
                         : SelectionCheck::CheckPlayerPlay(cards);
    if (verdict.kind != SelectionCheck::Verdict::Send) return std::nullopt;
    // The hand model has the last word: a play it refuses would be taken as a pass.
    const bool leads = !table.tableCards || table.tableCards->empty();
    // Stands in for the table on a lead, so the optional is read only when it holds cards.
    const std::vector<uint8_t> none;
    if (!BeatRule::Judge(leads ? TYPE_CARD::Unknow : table.tableType, leads ? none : *table.tableCards, verdict.cards))
        return std::nullopt;
    return verdict.type;
}

HintFinder::Hint HintFinder::Find(const Table& table) {
    Hint hint;
    // An empty choice is refused by Accepts, so the search goes on to the combinations.
    if (auto type = Accepts(table, table.choice)) {
        hint.pass = false;
        hint.cards = table.choice;
        hint.type = *type;
        return hint;
    }
    for (const std::vector<uint8_t>& play : Combinations(table.hand)) {
        if (auto type = Accepts(table, play)) {
            hint.pass = false;
            hint.cards = play;
            hint.type = *type;
            return hint;
        }
    }
    // Nothing was accepted, so the hint keeps its default, a pass.
    return hint;
}
