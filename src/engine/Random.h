#pragma once
#include <cstdint>

#include "engine/RandomStream.h"

namespace engine {

// The game's random numbers, in three streams seeded together from the command line's seed, so
// that a seed replays the same session. Chance (the deal, dice, coins) is kept apart from the
// computer players' choices and from cosmetics (where played cards land, seats coming and
// going, names), so that a change in how something looks never changes what is dealt.
class Random {
public:
    static void Seed(uint64_t seed);
    static RandomStream& Chance();
    static RandomStream& Computer();
    static RandomStream& Cosmetic();

    // From the cosmetic stream: min .. maxExclusive - 1; gives min when the range is empty.
    static int Range(int min, int maxExclusive);
    // From the cosmetic stream: min up to (not quite) max.
    static float Range(float min, float max);
};

}  // namespace engine
