#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "engine/RandomStream.h"

namespace {

// The generator and its mapping to a range are ours: these numbers are the same on every
// toolchain, which is what lets a reported seed be replayed anywhere.
TEST(RandomStream, ASeedGivesTheSameNumbersEverywhere) {
    engine::RandomStream s(7);
    std::array<uint32_t, 6> draws{};
    for (uint32_t& d : draws) d = s.Below(52);
    EXPECT_EQ(draws, (std::array<uint32_t, 6>{36, 14, 43, 51, 51, 45}));
}

TEST(RandomStream, RangesStayInsideTheirBounds) {
    engine::RandomStream s(11);
    std::array<int, 8> seen{};
    for (int k = 0; k < 4000; ++k) {
        const int v = s.Range(2, 10);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 10);
        seen[static_cast<size_t>(v - 2)] += 1;
        const float f = s.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LT(f, 2.5f);
    }
    for (int count : seen) EXPECT_GT(count, 400);  // every value turns up, roughly as often
    EXPECT_EQ(s.Range(5, 5), 5);
    EXPECT_EQ(s.Range(5, 1), 5);
    EXPECT_EQ(s.Below(0), 0u);
    EXPECT_EQ(s.Range(3.0f, 3.0f), 3.0f);
    const int wide = s.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

// Drawing more from one stream (a card landing elsewhere, a new seat's name) leaves the others
// where they were.
TEST(Random, TheStreamsDoNotDisturbEachOther) {
    engine::Random::Seed(7);
    const uint64_t first = engine::Random::Chance().Next();
    engine::Random::Seed(7);
    for (int k = 0; k < 100; ++k) engine::Random::Range(0, 500);
    engine::Random::Computer().Next();
    EXPECT_EQ(engine::Random::Chance().Next(), first);
    engine::Random::Seed(7);
    EXPECT_NE(engine::Random::Chance().Next(), engine::Random::Cosmetic().Next());
}

}  // namespace
