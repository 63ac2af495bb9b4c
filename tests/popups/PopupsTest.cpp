/*
 * Drives the popups through the Harness and checks what a player would see: which panels are
 * shown, where they have slid to and what their texts say. Each test boots a fresh run with one
 * scene built from the popup prefabs, gets a popup component by its path, opens it, then advances
 * simulated time in steps chosen to fall just before or after a slide or a timeout. The yes/no
 * checks are written once and run for both confirmation popups through a test parameter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "core/Helper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupLeaveGame.h"
#include "popups/PopupMessanger.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupNotifiSystem.h"
#include "support/Harness.h"

namespace {

// A table-like scene holding the five popups over the felt, at the tables' 1.6 aspect.
class Popups : public ::testing::Test {
protected:
    void SetUp() override { Boot("en"); }

    // Starts a new run in the given language and can be called again within a test. The old
    // harness is dropped first, because make_unique would otherwise build the new one while the
    // old one is still alive. The scene has to be registered before LoadNow can find it by name.
    void Boot(const std::string& lang) {
        harness.reset();
        Harness::Config c;
        c.lang = lang;
        harness = std::make_unique<Harness>(c);
        harness->Engine().Scenes().Register("PopupBench", [](engine::Scene& s) {
            const auto node = std::make_shared<engine::LayoutNode>(engine::LayoutNode{nlohmann::json::parse(R"({
                "name": "Bench", "anchor": "stretch", "size": [0, 0],
                "children": [
                  { "name": "Felt", "size": [1280, 720], "image": { "sprite": "lobby_bg" } },
                  { "prefab": "popup_notifi" },
                  { "prefab": "popup_notifi_system" },
                  { "prefab": "popup_messanger" },
                  { "prefab": "popup_exit_game" },
                  { "prefab": "popup_leave_game" }
                ] })"),
                                                                                      "popup_bench"});
            engine::Layout::BuildNode(node, s.Root());
        });
        harness->Engine().Scenes().LoadNow("PopupBench");
        harness->Engine().SetFixedAspect(1.6f);
    }

    // The path is relative to the scene's top node, Bench. Gives nullptr when there is no such
    // object or it lacks the component, so a test can assert on the pointer before using it.
    template <class T>
    T* Popup(const std::string& path) {
        engine::GameObject* obj = harness->Find("Bench/" + path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    bool Shown(const std::string& path) { return harness->IsShown("Bench/" + path); }
    // Works for hidden popups too, which lets tests check where a panel rests after closing. The
    // object itself must exist, since the pointer is used directly.
    float Y(const std::string& path) { return harness->Find("Bench/" + path)->anchoredPosition.y; }
    void Advance(double s) { harness->Advance(s); }
    bool Tap(const std::string& path) { return harness->Tap("Bench/" + path); }

    std::unique_ptr<Harness> harness;
};

// The first part of a path is the layer that goes up and down with its popup, the second the panel
// that slides. The system notice has no layer of its own, so its path is the panel alone.
const char* const NOTIFI = "LayerNotifi/PopupNotifi";
const char* const SYSTEM = "PopupNotifiSystem";
const char* const BANNER = "LayerMessanger/PopupMessanger";
const char* const EXIT = "LayerExitGame/PopupExitGame";
const char* const LEAVE = "LayerLeaveGame/PopupLeaveGame";

TEST_F(Popups, ANoticeShowsOneOkOrOkAndCancel) {
    auto* notifi = Popup<PopupNotifi>(NOTIFI);
    ASSERT_NE(notifi, nullptr);
    EXPECT_FALSE(Shown("LayerNotifi"));

    notifi->Present(Helper::GetText("notifi"), "Bạn nhận được 1000 vàng.", true, true);
    Advance(0.35);
    EXPECT_FLOAT_EQ(Y(NOTIFI), 0);
    EXPECT_TRUE(Shown(std::string(NOTIFI) + "/BtnSure"));
    EXPECT_FALSE(Shown(std::string(NOTIFI) + "/BtnOk"));
    EXPECT_FALSE(Shown(std::string(NOTIFI) + "/BtnCancel"));
    EXPECT_EQ(harness->Label("Bench/" + std::string(NOTIFI) + "/BtnSure"), Helper::GetText("ok"));
    harness->Screenshot("popup_notifi");

    // Presenting over a shown notice must not replay the slide: 0.05 s later a restarted panel
    // would still be on its way, so a y of 0 shows that it never moved.
    notifi->Present("Title", "Two buttons now", false, true);
    Advance(0.05);
    EXPECT_FLOAT_EQ(Y(NOTIFI), 0) << "already shown: only texts and buttons change";
    EXPECT_EQ(harness->Label("Bench/" + std::string(NOTIFI) + "/Content"), "Two buttons now");
    EXPECT_FALSE(Shown(std::string(NOTIFI) + "/BtnSure"));
    EXPECT_EQ(harness->Label("Bench/" + std::string(NOTIFI) + "/BtnOk"), Helper::GetText("ok"));
    EXPECT_EQ(harness->Label("Bench/" + std::string(NOTIFI) + "/BtnCancel"), Helper::GetText("cancel"));
    harness->Screenshot("popup_notifi_two_buttons");

    ASSERT_TRUE(Tap(std::string(NOTIFI) + "/BtnCancel"));
    // Brackets the slide out: after 0.25 s the panel is still visible, after 0.35 s both it and
    // its layer are gone.
    Advance(0.25);
    EXPECT_TRUE(Shown(NOTIFI)) << "still sliding out";
    Advance(0.1);
    EXPECT_FALSE(Shown(NOTIFI));
    EXPECT_FALSE(Shown("LayerNotifi"));
}

TEST_F(Popups, ANoticeOverAnotherPopupLeavesThatPopupsLayerUp) {
    auto* notifi = Popup<PopupNotifi>(NOTIFI);
    // The layer is shared with a popup shown beneath the notice.
    harness->Find("Bench/LayerNotifi")->CreateChild("Profile")->SetSiblingIndex(0);
    // The last argument is false, so closing may hide only the notice, as Profile still needs the
    // layer.
    notifi->Present("notice", "name too short", true, false);
    Advance(0.4);
    ASSERT_TRUE(Tap(std::string(NOTIFI) + "/BtnSure"));
    Advance(0.4);
    EXPECT_FALSE(Shown(NOTIFI));
    EXPECT_TRUE(Shown("LayerNotifi/Profile"));

    // With the last argument true the layer goes down even though Profile is still in it. Close()
    // takes the place of the button tap here.
    notifi->Present("notice", "again", true, true);
    Advance(0.4);
    notifi->Close();
    Advance(0.4);
    EXPECT_FALSE(Shown("LayerNotifi")) << "asked to close the parent";
}

TEST_F(Popups, ANoticeAloneInItsLayerNeverLeavesItBehind) {
    auto* notifi = Popup<PopupNotifi>(NOTIFI);
    // Same arguments as in the test above, but with no other popup in the layer. Here the layer
    // must go down although closing the parent was not asked for.
    notifi->Present("notice", "name too short", true, false);
    Advance(0.4);
    ASSERT_TRUE(Tap(std::string(NOTIFI) + "/BtnSure"));
    Advance(0.4);
    EXPECT_FALSE(Shown(NOTIFI));
    EXPECT_FALSE(Shown("LayerNotifi")) << "an empty dimming layer would block every tap";
}

TEST_F(Popups, ANoticeAskedForWhileSlidingOutComesBack) {
    auto* notifi = Popup<PopupNotifi>(NOTIFI);
    notifi->Present("a", "first", true, true);
    Advance(0.4);
    // The second Present lands 0.1 s into the slide out. The 0.5 s that follow outlast what is
    // left of that slide, so a leftover hide from the first closing would show up in the checks.
    notifi->Close();
    Advance(0.1);
    notifi->Present("b", "second", true, true);
    Advance(0.5);
    EXPECT_TRUE(Shown(NOTIFI));
    EXPECT_FLOAT_EQ(Y(NOTIFI), 0);
    EXPECT_EQ(harness->Label("Bench/" + std::string(NOTIFI) + "/Content"), "second");
}

// Two notices 2 s apart: the banner stays until 3 s after the second, then slides out.
TEST_F(Popups, SystemNoticeStaysThreeSecondsAfterTheLastOne) {
    auto* system = Popup<PopupNotifiSystem>(SYSTEM);
    ASSERT_NE(system, nullptr);
    system->Present(Helper::GetText("wait_for_your_turn"));
    Advance(0.5);
    EXPECT_FLOAT_EQ(Y(SYSTEM), PopupNotifiSystem::REST_Y);
    harness->Screenshot("popup_notifi_system");
    Advance(1.5);
    system->Present("second notice");  // t = 2
    EXPECT_EQ(harness->Label(std::string("Bench/") + SYSTEM + "/Text"), "second notice");

    // The second notice came at t = 2 with the banner already at rest, so its three seconds end at
    // t = 5 with no slide in to add.
    Advance(2.95);  // t = 4.95: the first alone would have gone at 3.5
    EXPECT_TRUE(Shown(SYSTEM));
    EXPECT_FLOAT_EQ(Y(SYSTEM), PopupNotifiSystem::REST_Y);
    Advance(0.1);  // t = 5.05: sliding out
    EXPECT_GT(Y(SYSTEM), PopupNotifiSystem::REST_Y);
    Advance(0.5);
    EXPECT_FALSE(Shown(SYSTEM));
    EXPECT_FLOAT_EQ(Y(SYSTEM), PopupNotifiSystem::PARKED_Y);
}

TEST_F(Popups, SystemNoticeAloneLeavesThreeSecondsAfterItArrived) {
    auto* system = Popup<PopupNotifiSystem>(SYSTEM);
    system->Present("alone");
    // A lone notice spends 0.5 s sliding in and then rests for 3 s, so it starts to leave at 3.5:
    // still at rest at 3.45, moving at 3.55.
    Advance(3.45);
    EXPECT_FLOAT_EQ(Y(SYSTEM), PopupNotifiSystem::REST_Y);
    Advance(0.1);
    EXPECT_GT(Y(SYSTEM), PopupNotifiSystem::REST_Y);
    Advance(0.5);
    EXPECT_FALSE(Shown(SYSTEM));
}

TEST_F(Popups, BannerFinishesByItselfAndRunsItsCallbackOnce) {
    auto* banner = Popup<PopupMessanger>(BANNER);
    ASSERT_NE(banner, nullptr);
    int done = 0;
    banner->_okCallback = [&] { ++done; };
    banner->Present(Helper::GetText("homedesk_startbet"), true);
    Advance(0.45);
    EXPECT_FLOAT_EQ(Y(BANNER), 0);
    harness->Screenshot("popup_messanger");
    // A second Present while the banner is up swaps the text at once, and the banner still
    // finishes by t = 2.45.
    banner->Present("updated", true);
    EXPECT_EQ(harness->Label(std::string("Bench/") + BANNER), "updated");
    Advance(1.5);  // t = 1.95
    EXPECT_FLOAT_EQ(Y(BANNER), 0);
    EXPECT_EQ(done, 0);
    Advance(0.5);  // t = 2.45: slid out
    EXPECT_FALSE(Shown(BANNER));
    EXPECT_FALSE(Shown("LayerMessanger"));
    EXPECT_EQ(done, 1);
    // The 3 s wait is longer than the 2.45 s within which the self-finishing banner was gone.
    banner->Present("again", false);
    Advance(3.0);
    EXPECT_TRUE(Shown(BANNER)) << "without auto finish it stays";
    banner->Close();
    Advance(0.5);
    EXPECT_EQ(done, 1) << "the callback ran once and was cleared";
}

// The opener's callback of a yes/no confirmation, for both kinds.
struct Confirmation {
    // Also names the screenshot. The layer and popup are paths below Bench, while yes and no are
    // the names of the buttons directly under the popup.
    const char* name;
    const char* layer;
    const char* popup;
    const char* yes;
    const char* no;
};

class Confirmations : public Popups, public ::testing::WithParamInterface<Confirmation> {
protected:
    // Looks the popup up by its base class, so the same test bodies serve both kinds.
    DialogHandler* Dialog() { return Popup<DialogHandler>(GetParam().popup); }
    // Sets the callback before showing, replacing whatever an earlier opening left, then waits
    // until the panel has slid in and its buttons can be tapped. A null callback is allowed.
    void OpenWith(std::function<void()> callback) {
        DialogHandler* dialog = Dialog();
        dialog->_okCallback = std::move(callback);
        dialog->Show();
        Advance(0.35);
    }
    std::string Button(const char* which) { return std::string(GetParam().popup) + "/" + which; }
};

TEST_P(Confirmations, NoNeverRunsTheActionAndALaterYesRunsOnlyItsOwn) {
    int quits = 0;
    int leaves = 0;
    OpenWith([&] { ++quits; });
    EXPECT_TRUE(Shown(GetParam().layer));
    EXPECT_FLOAT_EQ(Y(GetParam().popup), 0);
    ASSERT_TRUE(Tap(Button(GetParam().no)));
    Advance(0.4);
    EXPECT_FALSE(Shown(GetParam().popup));
    EXPECT_FALSE(Shown(GetParam().layer));

    // The same popup object is reused, so a callback kept from the refused opening would be
    // counted in quits.
    OpenWith([&] { ++leaves; });
    ASSERT_TRUE(Tap(Button(GetParam().yes)));
    Advance(0.4);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(leaves, 1);
    EXPECT_FLOAT_EQ(Y(GetParam().popup), 2000);
}

TEST_P(Confirmations, ANoDuringTheSlideOfANewOpeningDoesNotTakeItsCallback) {
    int first = 0;
    int second = 0;
    OpenWith([&] { ++first; });
    ASSERT_TRUE(Tap(Button(GetParam().no)));
    Advance(0.1);
    // OpenWith advances 0.35 s, enough for the interrupted slide out to have ended. Had its ending
    // cleared the callback, the yes below would run nothing and second would stay 0.
    OpenWith([&] { ++second; });  // reopened while the no still slides out
    ASSERT_TRUE(Tap(Button(GetParam().yes)));
    Advance(0.4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_P(Confirmations, TitleBodyAndCaptionsComeFromTheTexts) {
    // Calling an empty std::function throws, so the yes at the end also checks that the popup
    // copes with having no callback. Both kinds share the same title and body texts.
    OpenWith(nullptr);
    const std::string base = std::string("Bench/") + GetParam().popup;
    EXPECT_EQ(harness->Label(base + "/Title"), Helper::GetText("exit_game"));
    EXPECT_EQ(harness->Label(base + "/Content"), Helper::GetText("dialog_pause"));
    EXPECT_EQ(harness->Label(base + "/" + GetParam().yes), Helper::GetText("yes"));
    EXPECT_EQ(harness->Label(base + "/" + GetParam().no), Helper::GetText("no"));
    harness->Screenshot(std::string(GetParam().name));
    ASSERT_TRUE(Tap(Button(GetParam().yes)));
    Advance(0.4);
    EXPECT_FALSE(Shown(GetParam().layer)) << "a yes with nothing to run leaves no layer up";
}

// The layer serves as the test name suffix because gtest accepts only letters, digits and
// underscores there, and the popup path contains a slash.
INSTANTIATE_TEST_SUITE_P(BothKinds, Confirmations,
                         ::testing::Values(Confirmation{"popup_exit_game", "LayerExitGame", EXIT, "BtnOk", "BtnCancel"},
                                           Confirmation{"popup_leave_game", "LayerLeaveGame", LEAVE, "BtnYes",
                                                        "BtnNo"}),
                         [](const auto& info) { return std::string(info.param.layer); });

TEST_F(Popups, VietnameseConfirmationFitsItsFrame) {
    // SetUp has already booted in English, so this replaces that run. The title is compared with
    // the text of an explicitly named language, which fails if the popup kept the English one.
    Boot("vi");
    auto* exit = Popup<PopupExitGame>(EXIT);
    exit->Show();
    Advance(0.35);
    EXPECT_EQ(harness->Label(std::string("Bench/") + EXIT + "/Title"), Helper::GetText("vi", "exit_game"));
    harness->Screenshot("popup_exit_game_vi");
}

}  // namespace
