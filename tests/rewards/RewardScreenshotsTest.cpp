/*
 * Takes one booted lobby through the gift, the wheel and the mission video, saving nine pictures
 * on the way. Beyond the lobby opening, the taps landing and each file existing, nothing is
 * asserted; the look is judged by a person. The steps share one harness and its clock, so each
 * popup is closed before the next is shown.
 */
#include <filesystem>
#include <string>

#include "RewardsFixture.h"
#include "rewards/ItemFreeCoin.h"
#include "rewards/KimManager.h"
#include "rewards/PopupLuckyWheel.h"

namespace {

struct Shape {
    int w, h;
    const char* name;
};

class RewardScreenshots : public RewardsFixture, public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {
protected:
    // Keeps the runs from overwriting each other's pictures: the gift in English on the wide shape
    // becomes reward_gift_en_wide.
    std::string Suffix() const { return std::string(std::get<0>(GetParam())) + "_" + std::get<1>(GetParam()).name; }
    void Shot(const std::string& what) {
        const std::string path = h->Screenshot("reward_" + what + "_" + Suffix());
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

// Each reward popup at rest and the video overlay playing, in both languages and three window
// shapes, for the eye (test-out/reward_*.png).
TEST_P(RewardScreenshots, EveryPopupAndTheVideo) {
    Harness::Config c;
    c.lang = std::get<0>(GetParam());
    c.width = std::get<1>(GetParam()).w;
    c.height = std::get<1>(GetParam()).h;
    Open(c);

    ShowPopup(Gift());
    // Past the first minute, when the gift becomes 100 gold, so the tap below has something to
    // claim.
    h->Advance(75);
    Shot("gift");
    ASSERT_TRUE(h->TapObject(Gift()->btnGet));
    h->Advance(SLIDE);
    Shot("gift_claimed");
    DismissNotice();
    ClosePopup(Gift());

    ShowPopup(Wheel());
    Shot("wheel");
    ASSERT_TRUE(h->TapObject(Wheel()->btnLucky));
    h->Advance(2);
    Shot("wheel_spinning");
    h->AdvanceUntil([this] { return !Wheel()->isSpin; }, 20);
    h->Advance(SLIDE);
    Shot("wheel_result");
    DismissNotice();
    ClosePopup(Wheel());

    ShowPopup(Mission());
    Shot("mission");
    ASSERT_TRUE(h->TapObject(Mission()->listItemVideo[0]->btnWatchVideo));
    h->Advance(2.5);
    Shot("video");
    h->Advance(5);
    // The host calls back from its own thread, which the virtual clock does not drive, so wait for
    // it and run one step.
    LetCallbacksArrive();
    h->Advance(SLIDE);
    Shot("video_paid");
    DismissNotice();
    Shot("mission_cooling");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, RewardScreenshots,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(Shape{1280, 720, "wide"}, Shape{1024, 768, "4x3"},
                                                              Shape{2340, 1080, "tall"},
                                                              Shape{1080, 1920, "portrait"})));

}  // namespace
