/*
 * Opens the menu popup with a callback that counts leaves, then presses each of its two buttons.
 * Both close the menu, but only the log-out button runs the callback, and not before the slide has
 * ended.
 */
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/Helper.h"
#include "popups/PopupMenu.h"

class PopupMenuTest : public PopupsTest {
protected:
    static constexpr double SLIDE = PopupMenu::SLIDE_SECONDS + 0.1;

    void OpenMenu() {
        PopupMenu* menu = Popup<PopupMenu>();
        menu->_okCallback = [this] { ++leaves; };
        menu->Show();
        H().Advance(SLIDE);
    }
    int leaves = 0;
};

TEST_F(PopupMenuTest, LeaveRunsTheOpenersActionAfterTheSlide) {
    OpenMenu();
    EXPECT_EQ(Label("LayerMenu/PopupMenu/Titler"), Helper::GetText("menu_titler"));
    EXPECT_EQ(Label("LayerMenu/PopupMenu/BtnLogOut/Label"), Helper::GetText("exit_lobby"));
    ASSERT_TRUE(Tap("LayerMenu/PopupMenu/BtnLogOut"));
    // Read with no time passed since the tap, so a callback run straight from the button would
    // show here.
    EXPECT_EQ(leaves, 0);
    H().Advance(SLIDE);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(Shown("LayerMenu"));
}

TEST_F(PopupMenuTest, QuitOnlyCloses) {
    OpenMenu();
    ASSERT_TRUE(Tap("LayerMenu/PopupMenu/BtnQuit"));
    H().Advance(SLIDE);
    EXPECT_EQ(leaves, 0);
    EXPECT_FALSE(Shown("LayerMenu"));
}
