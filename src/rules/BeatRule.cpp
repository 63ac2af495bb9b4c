#include "rules/BeatRule.h"

#include <algorithm>
#include <array>
#include <span>

#include "rules/Algorithm.h"
#include "rules/CardId.h"

namespace {

// No combination holds more than a hand's thirteen cards.
constexpr size_t MOST_CARDS = 13;

bool AllTwos(std::span<const uint8_t> sorted) {
    return std::all_of(sorted.begin(), sorted.end(), [](uint8_t id) { return CardId::IsTwo(id); });
}

// Real cards, each at most once: anything else is refused before any rule is looked at.
bool IsCleanPlay(std::span<const uint8_t> sorted) {
    if (sorted.empty() || !CardId::IsInDeck(sorted.front()) || !CardId::IsInDeck(sorted.back())) return false;
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace

std::optional<TYPE_CARD> BeatRule::Classify(const std::vector<uint8_t>& cards) {
    // Every play is judged, so the cards are sorted on the stack rather than in a copy.
    if (cards.size() > MOST_CARDS) return std::nullopt;
    std::array<uint8_t, MOST_CARDS> held{};
    const std::span<uint8_t> sorted(held.data(), cards.size());
    std::copy(cards.begin(), cards.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    if (!IsCleanPlay(sorted)) return std::nullopt;

    const bool twos = AllTwos(sorted);
    switch (sorted.size()) {
        case 1:
            return twos ? TYPE_CARD::Single2 : TYPE_CARD::Single;
        case 2:
            if (Algorithm::CheckDoi(sorted[0], sorted[1]) == 0) return std::nullopt;
            return twos ? TYPE_CARD::Pair2 : TYPE_CARD::Pair;
        case 3:
            if (Algorithm::CheckSamCo(sorted[0], sorted[1], sorted[2]) != 0) {
                return twos ? TYPE_CARD::Triangle2 : TYPE_CARD::Triangle;
            }
            break;
        case 4:
            if (Algorithm::CheckTuQuy(sorted) != 0) return TYPE_CARD::QuarterQuarter;
            break;
        default:
            break;
    }
    if (sorted.size() >= 3 && Algorithm::CheckDay(sorted) != 0) {
        return static_cast<TYPE_CARD>(static_cast<int>(sorted.size()) + 6);
    }
    return std::nullopt;
}

std::optional<TYPE_CARD> BeatRule::Judge(TYPE_CARD tableType, const std::vector<uint8_t>& tableCards,
                                         const std::vector<uint8_t>& play) {
    const std::optional<TYPE_CARD> kind = Classify(play);
    if (!kind) return std::nullopt;
    if (tableType == TYPE_CARD::Unknow) return kind;
    if (tableCards.empty()) return std::nullopt;

    const uint8_t tableTop = *std::max_element(tableCards.begin(), tableCards.end());
    const uint8_t playTop = *std::max_element(play.begin(), play.end());
    const bool higher = playTop > tableTop;
    const TYPE_CARD k = *kind;
    const auto allowIf = [k](bool ok) { return ok ? std::optional<TYPE_CARD>(k) : std::nullopt; };

    switch (tableType) {
        case TYPE_CARD::Single:
            if (k == TYPE_CARD::Single2) return allowIf(higher);
            return allowIf(k == TYPE_CARD::Single && higher && CardId::Suit(playTop) == CardId::Suit(tableTop));
        case TYPE_CARD::Single2:
        case TYPE_CARD::Pair2:
            if (k == TYPE_CARD::QuarterQuarter) return k;  // chặt
            return allowIf(k == (tableType == TYPE_CARD::Single2 ? TYPE_CARD::Single2 : TYPE_CARD::Pair2) && higher);
        case TYPE_CARD::Pair:
            return allowIf((k == TYPE_CARD::Pair || k == TYPE_CARD::Pair2) && higher);
        case TYPE_CARD::Triangle:
            return allowIf((k == TYPE_CARD::Triangle || k == TYPE_CARD::Triangle2) && higher);
        case TYPE_CARD::QuarterQuarter:
            return allowIf(k == TYPE_CARD::QuarterQuarter && CardId::Rank(playTop) > CardId::Rank(tableTop));
        default:
            break;
    }
    // Straights answer straights of their own length, whatever the suit.
    if (IsWireType(tableType) && tableType != TYPE_CARD::ThirteenWire) return allowIf(k == tableType && higher);
    // Three 2s have no answer; the fast win, the dragon straight and a lengthless Wire end or
    // never start a contest.
    return std::nullopt;
}
