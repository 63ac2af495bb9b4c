/*
 * Sends the loading overlay to a registered scene and to an unknown one. The first must arrive
 * within five seconds with the bar seen above zero; the second must leave the test scene in place
 * and hide the overlay.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/Helper.h"
#include "engine/Image.h"
#include "popups/PopupLoading.h"

TEST_F(PopupsTest, LoadingOverlayShowsTheLoadAndReachesTheNamedScene) {
    PopupLoading* loading = Popup<PopupLoading>();
    loading->LoadScene(TARGET_SCENE);
    EXPECT_TRUE(Shown("PopupLoading"));
    EXPECT_EQ(Label("PopupLoading/Label"), Helper::GetText("load_txt"));

    float shownMost = 0;
    const bool arrived = H().AdvanceUntil(
        [&] {
            // Checked before the bar is looked up, because the target scene has no overlay in it.
            if (H().SceneName() == TARGET_SCENE) return true;
            shownMost = std::max(shownMost, Find("PopupLoading/Bar/Fill")->GetComponent<engine::Image>()->fillAmount);
            return false;
        },
        5.0);
    EXPECT_TRUE(arrived);
    EXPECT_GT(shownMost, 0.0f);
}

TEST_F(PopupsTest, LoadingOverlayGivesTheScreenBackForAnUnknownScene) {
    Popup<PopupLoading>()->LoadScene("NoSuchScene");
    H().Advance(1.0);
    EXPECT_EQ(H().SceneName(), "PopupsTestScene");
    EXPECT_FALSE(Shown("PopupLoading"));
}
