/*
 * Drives the avatar chooser that sits inside the profile popup. SetUp opens the profile and lets
 * its slide finish, since the chooser is reached by tapping the avatar there, and OpenChooser then
 * waits for the unfolding. The tests follow a choice from the tapped picture to LoginResult, the
 * store and the scene's update count. The starting avatar is avatar2, set by the fixture.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "frame/LoginResult.h"
#include "popups/PopupChoosenAvatar.h"
#include "popups/PopupPersional.h"

namespace {

const std::string PROFILE = "LayerPersional/PopupPersional/";
const std::string CHOOSER = PROFILE + "Info/PopupChoosenAvatar";

}  // namespace

class PopupChoosenAvatarTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        Popup<PopupPersional>()->ShowProfile();
        H().Advance(PopupPersional::SLIDE_SECONDS + 0.1);
    }

    void OpenChooser() {
        ASSERT_TRUE(Tap(PROFILE + "AvatarBox/Avatar"));
        H().Advance(PopupChoosenAvatar::SCALE_SECONDS + 0.05);
        ASSERT_TRUE(Shown(CHOOSER));
    }
};

TEST_F(PopupChoosenAvatarTest, AvatarTappedTwiceQuicklyOpensThenCloses) {
    ASSERT_TRUE(Tap(PROFILE + "AvatarBox/Avatar"));
    EXPECT_TRUE(Shown(CHOOSER));
    ASSERT_TRUE(Tap(PROFILE + "AvatarBox/Avatar"));
    // The two waits fall on either side of the fold's end: 0.05 s before SCALE_SECONDS the chooser
    // still shows, 0.05 s after it is gone.
    H().Advance(PopupChoosenAvatar::SCALE_SECONDS - 0.05);
    EXPECT_TRUE(Shown(CHOOSER));  // still folding
    H().Advance(0.1);
    EXPECT_FALSE(Shown(CHOOSER));

    // An unfolding cut short must leave no partial scale behind for the next opening.
    OpenChooser();
    EXPECT_FLOAT_EQ(Find(CHOOSER)->localScale.y, 1.0f);
}

TEST_F(PopupChoosenAvatarTest, ChosenAvatarIsSavedAndShown) {
    OpenChooser();
    EXPECT_TRUE(Shown(CHOOSER + "/Content/Avatar2/Selected"));
    EXPECT_FALSE(Shown(CHOOSER + "/Content/Avatar5/Selected"));
    ASSERT_TRUE(Tap(CHOOSER + "/Content/Avatar5"));

    EXPECT_EQ(LoginResult::pathAvatar, "avatar5");
    EXPECT_EQ(H().ReopenStore()->GetString("avatar0"), "avatar5");
    EXPECT_EQ(scene->avatarUpdates, 1);
    EXPECT_EQ(Sprite(PROFILE + "AvatarBox/Avatar/Picture"), "avatar5");
    H().Advance(PopupChoosenAvatar::SCALE_SECONDS + 0.05);
    EXPECT_FALSE(Shown(CHOOSER));
    EXPECT_TRUE(Shown(PROFILE));
}

TEST_F(PopupChoosenAvatarTest, SameAvatarAgainStillSavesAndRefreshes) {
    // Gold won at a betting table waits in memory for the next save.
    LoginResult::gold = 777;
    OpenChooser();
    ASSERT_TRUE(Tap(CHOOSER + "/Content/Avatar2"));

    EXPECT_EQ(Stored("avatar0"), "avatar2");
    // The fixture saved 12345, so 777 can only have come from the save this tap makes.
    EXPECT_EQ(H().ReopenStore()->GetString("gold0"), "777");
    EXPECT_EQ(scene->avatarUpdates, 1);
}

TEST_F(PopupChoosenAvatarTest, BlankPictureNameChangesNothing) {
    OpenChooser();
    // Calls the handler directly with two blanks: the chooser still folds, but avatar2 stays and
    // the scene hears nothing.
    Popup<PopupChoosenAvatar>()->OnLoadAvatar("  ");
    H().Advance(PopupChoosenAvatar::SCALE_SECONDS + 0.05);
    EXPECT_EQ(LoginResult::pathAvatar, "avatar2");
    EXPECT_EQ(scene->avatarUpdates, 0);
    EXPECT_FALSE(Shown(CHOOSER));
}

TEST_F(PopupChoosenAvatarTest, ClosingTheProfileFoldsTheChooserAway) {
    OpenChooser();
    ASSERT_TRUE(Tap(PROFILE + "BtnQuit"));
    H().Advance(PopupPersional::SLIDE_SECONDS + 0.1);
    Popup<PopupPersional>()->ShowProfile();
    H().Advance(PopupPersional::SLIDE_SECONDS + 0.1);
    EXPECT_FALSE(Shown(CHOOSER));
}
