// The ring of the player's turn at the screen sizes players have (test-out/ring_*.png): it
// steps three times a second whatever the screen, so a table waiting for the player draws
// three frames a second, not one for every pixel of the ring's edge.
#include <gtest/gtest.h>

#include <filesystem>

#include "TableFixture.h"
#include "engine/Image.h"

namespace {

struct Screen {
    const char* name;
    int width, height;
};

class TurnRing : public TableFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(TurnRing, StepsThreeTimesASecondAndEndsEmpty) {
    width = GetParam().width;
    height = GetParam().height;
    Open();
    Deal({"3s 5d 9c", "", "", ""});
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 60), 0);
    engine::Image* ring = Seat(0)->bgCountTime->GetComponent<engine::Image>();
    ASSERT_NE(ring, nullptr);
    h->Advance(4.0);
    const std::string shot = h->Screenshot(std::string("ring_") + GetParam().name);
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;

    // Over a second of the turn the ring as drawn changes three times, whatever its size in
    // pixels, and keeps time with the clock.
    int changes = 0;
    for (int step = 0; step < 60; ++step) {
        const float before = ring->fillAmount;
        h->Steps(1);
        changes += ring->fillAmount != before;
    }
    EXPECT_EQ(changes, 3);
    EXPECT_NEAR(ring->fillAmount, 1.0f - 5.0f / 30.0f, 1e-4f);

    // To the end: the last step still shows, then the turn passes with the ring empty.
    h->Advance(30.0 - 5.0 - 0.1);
    EXPECT_GT(ring->fillAmount, 0.0f);
    EXPECT_LE(ring->fillAmount, 1.0f / 90.0f + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Screens, TurnRing,
                         ::testing::Values(Screen{"wide_1280x720", 1280, 720}, Screen{"phone_2340x1080", 2340, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
