/*
 * Owns the one process-wide set of three random streams and derives their seeds from a single
 * number, so reseeding restarts them together. The Range helpers draw from the cosmetic stream and
 * leave the other two where they were.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

namespace {

// Each stream's own salt on the one seed.
constexpr uint64_t CHANCE = 0x43484E43ull;
constexpr uint64_t COMPUTER = 0x434F4D50ull;
constexpr uint64_t COSMETIC = 0x434F534Dull;

struct Streams {
    RandomStream chance, computer, cosmetic;
    explicit Streams(uint64_t seed) { SeedAll(seed); }
    void SeedAll(uint64_t seed) {
        chance.Seed(seed ^ CHANCE);
        // The shifts put the salts at different bit positions; the three salts differ, so one seed
        // starts each stream in its own state.
        computer.Seed(seed ^ (COMPUTER << 32));
        cosmetic.Seed(seed ^ (COSMETIC << 16));
    }
};

Streams& All() {
    // A run without --seed plays differently every time.
    static Streams streams{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return streams;
}

}  // namespace

void Random::Seed(uint64_t seed) { All().SeedAll(seed); }

RandomStream& Random::Chance() { return All().chance; }
RandomStream& Random::Computer() { return All().computer; }
RandomStream& Random::Cosmetic() { return All().cosmetic; }

int Random::Range(int min, int maxExclusive) { return Cosmetic().Range(min, maxExclusive); }

float Random::Range(float min, float max) { return Cosmetic().Range(min, max); }

}  // namespace engine
