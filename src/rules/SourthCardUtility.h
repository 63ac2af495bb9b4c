#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/TypeCard.h"

// Names of cards and combinations for the table's caption.
class SourthCardUtility {
public:
    // Finds the localised text of a key ("card_doi", "sam_co", "tu_quy", "bo_day", "sanh_rong").
    // The table passes the game's text table; tests pass a stub.
    using TextLookup = std::function<std::string(const std::string&)>;

    // Ascending by id, in place.
    static void SortArray(std::vector<uint8_t>& list);
    // "3" … "10", "J", "Q", "K", "A", "2" for the rank values 2 to 14; empty for any other value.
    static std::string GetNameCard(int value);
    // Despite its name it takes a SUIT value: 0 "♠", 1 "♣", 2 "♦", 3 "♥"; empty otherwise.
    static std::string GetRankCard(int rank);
    // The caption of a combination; `value` is the first card id of the play.
    static std::string GetTypeCard(TYPE_CARD type, uint8_t value, const TextLookup& getText);
};
