/*
 * Builds the short caption shown for a play. GetTypeCard splits the card id into rank and suit
 * through CardId, picks a text key by kind and, where the kind needs it, appends the rank name
 * from GetNameCard; singles alone use GetRankCard as well. No state is kept, and ranks, suits or
 * kinds without a caption give an empty string.
 */
#include "rules/SourthCardUtility.h"

#include <algorithm>
#include <array>

#include "rules/CardId.h"

namespace {

const std::array<const char*, 13> RANK_NAMES = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
const std::array<const char*, 4> SUIT_SYMBOLS = {"♠", "♣", "♦", "♥"};

std::string Lookup(const SourthCardUtility::TextLookup& getText, const std::string& key) {
    // A table shown before its texts are wired still gets a caption rather than a crash.
    return getText ? getText(key) : key;
}

}  // namespace

void SourthCardUtility::SortArray(std::vector<uint8_t>& list) { std::sort(list.begin(), list.end()); }

std::string SourthCardUtility::GetNameCard(int value) {
    // The check keeps the index inside RANK_NAMES: rank 2 reads entry 0, "3", and rank 14 reads
    // entry 12, "2".
    if (value < CardId::RANK_THREE || value > CardId::RANK_TWO) return "";
    return RANK_NAMES[static_cast<size_t>(value - CardId::RANK_THREE)];
}

std::string SourthCardUtility::GetRankCard(int rank) {
    if (rank < 0 || rank > 3) return "";
    return SUIT_SYMBOLS[static_cast<size_t>(rank)];
}

std::string SourthCardUtility::GetTypeCard(TYPE_CARD type, uint8_t value, const TextLookup& getText) {
    const int rank = CardId::Rank(value);
    switch (type) {
        case TYPE_CARD::Single:
        case TYPE_CARD::Single2:
            return GetNameCard(rank) + GetRankCard(CardId::Suit(value));
        case TYPE_CARD::Pair:
        case TYPE_CARD::Pair2:
            return Lookup(getText, "card_doi") + " " + GetNameCard(rank);
        case TYPE_CARD::Triangle:
        case TYPE_CARD::Triangle2:
            return Lookup(getText, "sam_co");
        case TYPE_CARD::QuarterQuarter2:
            return Lookup(getText, "tu_quy") + " 2";
        case TYPE_CARD::QuarterQuarter:
            return Lookup(getText, "tu_quy") + " " + GetNameCard(rank);
        // The dragon straight is also a wire type, so it must return here, before the general
        // straight test after the switch.
        case TYPE_CARD::ThirteenWire:
            return Lookup(getText, "sanh_rong");
        default:
            break;
    }
    // Stored values outside the enumeration, Wire and Unknow all fall through to no caption.
    if (IsWireType(type)) return Lookup(getText, "bo_day");
    return "";
}
