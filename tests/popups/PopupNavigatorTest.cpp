/*
 * Exercises the small navigator menu that a betting table folds in and out with one Toggle call.
 * The settings opener is handed over in Toggle, the statistics opener is set as a field, and
 * leaving goes to the test scene, which counts it. Rows act once the fold is over, so the tests
 * look both before and after it.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/GameStatic.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupSetting.h"

class PopupNavigatorTest : public PopupsTest {
protected:
    static constexpr double FOLD = PopupNavigator::SCALE_SECONDS + 0.05;

    PopupNavigator* Navigator() { return Popup<PopupNavigator>(); }
    // What a betting table's option control does.
    void ToggleAsBettingTable() {
        Navigator()->Toggle([this] { Popup<PopupSetting>()->Show(); });
        H().Steps(1);
    }
};

TEST_F(PopupNavigatorTest, ToggledTwiceClosesWithoutOpeningSettings) {
    ToggleAsBettingTable();
    EXPECT_TRUE(Shown("PopupNavigator"));
    ToggleAsBettingTable();
    // Waits out the fold and a settings slide as well, so settings opened by mistake after the
    // fold would be seen.
    H().Advance(FOLD + PopupSetting::SLIDE_SECONDS);
    EXPECT_FALSE(Shown("PopupNavigator"));
    EXPECT_FALSE(Shown("LayerSetting"));

    // Opened again afterwards, it unfolds fully.
    ToggleAsBettingTable();
    H().Advance(FOLD);
    EXPECT_FLOAT_EQ(Find("PopupNavigator")->localScale.y, 1.0f);
}

TEST_F(PopupNavigatorTest, SettingsRowFoldsTheNavigatorThenOpensSettings) {
    ToggleAsBettingTable();
    H().Advance(FOLD);
    ASSERT_TRUE(Tap("PopupNavigator/BtnSetting"));
    H().Advance(PopupNavigator::SCALE_SECONDS - 0.05);
    EXPECT_FALSE(Shown("LayerSetting"));  // not before the navigator has folded
    H().Advance(0.1);
    EXPECT_FALSE(Shown("PopupNavigator"));
    EXPECT_TRUE(Shown("LayerSetting/PopupSetting"));
}

TEST_F(PopupNavigatorTest, LeaveStopsTheRoundAtOnceAndLeavesOnceFolded) {
    GameStatic::isStartGame = true;
    ToggleAsBettingTable();
    H().Advance(FOLD);
    ASSERT_TRUE(Tap("PopupNavigator/BtnLogout"));
    // The round's flag drops with the tap itself, while the scene is left only after the fold.
    EXPECT_FALSE(GameStatic::isStartGame);
    EXPECT_EQ(scene->sceneLeaves, 0);
    H().Advance(FOLD);
    EXPECT_EQ(scene->sceneLeaves, 1);
    EXPECT_FALSE(Shown("LayerSetting"));
}

TEST_F(PopupNavigatorTest, StatisticsRowOnlyWhereTheTableHasStatistics) {
    ToggleAsBettingTable();
    H().Advance(FOLD);
    EXPECT_FALSE(Shown("PopupNavigator/BtnThongKe"));
    ToggleAsBettingTable();
    H().Advance(FOLD);

    int opened = 0;
    // Set while the navigator is closed, so the next opening finds a callback and shows the row.
    Navigator()->openThongKe = [&opened] { ++opened; };
    ToggleAsBettingTable();
    H().Advance(FOLD);
    ASSERT_TRUE(Tap("PopupNavigator/BtnThongKe"));
    H().Advance(FOLD);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown("LayerSetting"));
}
