#pragma once
#include <cstdint>

// The kinds of combination. The numeric values are stored and sent between seat and table, so
// they never change; straights of 3 to 13 cards have the value length + 6.
enum class TYPE_CARD : std::int32_t {
    Single = 0,           // one card that is not a 2
    Single2 = 1,          // one 2
    Pair2 = 2,            // a pair of 2s
    Triangle2 = 3,        // three 2s
    QuarterQuarter2 = 4,  // four 2s held at the deal: the fast win
    Pair = 5,
    Triangle = 6,
    QuarterQuarter = 7,  // four of a kind, four 2s played from the hand included
    Wire = 8,            // a straight of no stated length; only ever captioned
    ThirdWire = 9,
    FourWire = 10,
    FiveWire = 11,
    SixWire = 12,
    SevenWire = 13,
    EightWire = 14,
    NineWire = 15,
    TenWire = 16,
    ElevenWire = 17,
    TwelveWire = 18,
    ThirteenWire = 19,  // the dragon straight; ends the hand at once
    Unknow = 20,        // nothing on the table, or not known yet
};

// Straights with a length: ThirdWire to ThirteenWire.
constexpr bool IsWireType(TYPE_CARD type) { return type >= TYPE_CARD::ThirdWire && type <= TYPE_CARD::ThirteenWire; }

// Number of cards of a straight kind; 0 for every other kind.
constexpr int WireLength(TYPE_CARD type) { return IsWireType(type) ? static_cast<int>(type) - 6 : 0; }
