/*
 * Tests card ids for sets, pairs, straights and fours by comparing ranks and suits. The vector
 * overloads forward to the span ones, which sort the caller's own cards, even when the answer is
 * 0.
 */
#include "rules/Algorithm.h"

#include <algorithm>

#include "rules/CardId.h"

uint8_t Algorithm::CheckSamCo(uint8_t idCard1, uint8_t idCard2, uint8_t idCard3) {
    if (CardId::Rank(idCard1) != CardId::Rank(idCard2) || CardId::Rank(idCard2) != CardId::Rank(idCard3)) {
        return 0;
    }
    return std::max({idCard1, idCard2, idCard3});
}

uint8_t Algorithm::CheckDoi(uint8_t idCard1, uint8_t idCard2) {
    if (CardId::Rank(idCard1) != CardId::Rank(idCard2)) return 0;
    // Equal rank is not enough: a red and a black seven are no pair here.
    if (!CardId::SameColour(idCard1, idCard2)) return 0;
    return static_cast<uint8_t>(CardId::Rank(idCard1));
}

uint8_t Algorithm::CheckDay(std::vector<uint8_t>& arr) { return CheckDay(std::span<uint8_t>(arr)); }

uint8_t Algorithm::CheckDay(std::span<uint8_t> arr) {
    std::sort(arr.begin(), arr.end());
    if (arr.size() < 3) return 0;
    for (size_t k = 0; k + 1 < arr.size(); ++k) {
        // Ranks 5, 6, 7 of one suit pass and give the id of the 7; 5, 6, 8 fail, and so does a
        // repeated rank.
        if (CardId::Rank(arr[k + 1]) != CardId::Rank(arr[k]) + 1) return 0;
        if (CardId::Suit(arr[k + 1]) != CardId::Suit(arr[k])) return 0;
    }
    return arr.back();
}

uint8_t Algorithm::CheckTuQuy(std::vector<uint8_t>& arr) { return CheckTuQuy(std::span<uint8_t>(arr)); }

uint8_t Algorithm::CheckTuQuy(std::span<uint8_t> arr) {
    std::sort(arr.begin(), arr.end());
    if (arr.size() != 4) return 0;
    for (size_t k = 0; k + 1 < arr.size(); ++k) {
        if (CardId::Rank(arr[k + 1]) != CardId::Rank(arr[k])) return 0;
    }
    return static_cast<uint8_t>(CardId::Rank(arr[0]));
}

bool Algorithm::Check3Bich(uint8_t id) {
    // Clearing the two low bits compares the rank part; the suit test then leaves one card of the
    // four.
    return (id & ~3) == CardId::THREE_OF_SPADES && CardId::Suit(id) == CardId::BICH;
}
