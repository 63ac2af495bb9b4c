// The table's notice banner: fade in, its time, fade out; a newer notice takes over.
#include "TaiXiuFixture.h"
#include "betting/HomeDesk.h"
#include "engine/Scheduler.h"

namespace {

class Banner : public TaiXiuFixture {
protected:
    HomeDesk* desk = nullptr;
    void SetUp() override {
        Open();
        desk = HomeDesk::Of(table->gameObject);
        ASSERT_NE(desk, nullptr);
        // Out of the round's way: the table's own notices come at the park and the gathering,
        // so its clock is stopped once betting is open.
        ASSERT_TRUE(UntilBettingOpens());
        engine::Scheduler::CancelAll(table);
        desk->FadeOut();
        h->Advance(0.5);
    }
};

TEST_F(Banner, ANoticeOfThreeSecondsIsGoneThreePointThreeSecondsLater) {
    desk->ShowNotify("one", 3.0);
    EXPECT_TRUE(desk->IsShowing());
    h->Advance(3.3 - 2 * STEP);
    EXPECT_TRUE(desk->IsShowing()) << "just before";
    h->Advance(3 * STEP);
    EXPECT_FALSE(desk->IsShowing());
}

TEST_F(Banner, ASecondNoticeKeepsItsFullTime) {
    desk->ShowNotify("one", 3.0);
    h->Advance(2.0);
    desk->ShowNotify("two", 3.0);
    EXPECT_EQ(desk->txtNotifi->text, "two");
    h->Advance(3.0 - STEP);
    EXPECT_TRUE(desk->IsShowing()) << "the first notice's time does not cut the second short";
    h->Advance(0.3 + 2 * STEP);
    EXPECT_FALSE(desk->IsShowing());
}

TEST_F(Banner, ANoticeDuringTheFadeOutStopsTheFade) {
    desk->ShowNotify("one", 1.0);
    h->Advance(1.1);  // fading out
    desk->ShowNotify("two", 3.0);
    h->Advance(0.5);
    EXPECT_TRUE(desk->IsShowing()) << "the old fade's end does not hide the new text";
    EXPECT_NEAR(desk->txtNotifi->Alpha(), 1.0, 0.01);
    h->Advance(3.0 - 0.5 - STEP);
    EXPECT_TRUE(desk->IsShowing());
}

}  // namespace
