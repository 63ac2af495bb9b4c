#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Recognises the combinations from card ids. Every answer is an id or a rank, 0 meaning "no";
// no card has id or rank 0, so the two never clash.
class Algorithm {
public:
    // The highest of the three ids when all three share one rank (suits do not matter), else 0.
    static uint8_t CheckSamCo(uint8_t idCard1, uint8_t idCard2, uint8_t idCard3);
    // The RANK of the pair when the two cards share rank and colour, else 0.
    static uint8_t CheckDoi(uint8_t idCard1, uint8_t idCard2);
    // Sorts `arr` ascending in place, then gives its top id when it is a straight (three or more
    // consecutive ranks of one suit; a 2 may end it), else 0.
    static uint8_t CheckDay(std::vector<uint8_t>& arr);
    static uint8_t CheckDay(std::span<uint8_t> arr);
    // Sorts `arr` ascending in place, then gives the RANK when it is exactly four cards of one
    // rank, else 0.
    static uint8_t CheckTuQuy(std::vector<uint8_t>& arr);
    static uint8_t CheckTuQuy(std::span<uint8_t> arr);
    // True for the three of spades alone.
    static bool Check3Bich(uint8_t id);
};
