// Every screen as a phone shows it (780x360 points at 3 pixels a point, 2340x1080): each
// control a finger must hit reaches 44 points about its middle, and each label is drawn at 12
// points or more. One line per control or label that falls short, naming it; the pictures are
// test-out/phone_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cards/Card.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/FingerSizes.h"
#include "support/Harness.h"

namespace {

struct Screen {
    const char* name;
    const char* scene;  // empty: the lobby
    std::function<void(Harness&)> show;
    // A popup over a screen: only what it holds is checked (the screen below has its own line,
    // and a popup may well cover half a control of it).
    const char* within = "";
};

constexpr double SLIDE = 0.4;

void TapAndWait(Harness& h, const std::string& path, double seconds = SLIDE) {
    ASSERT_TRUE(h.Tap(path)) << path;
    h.Advance(seconds);
}

const Screen SCREENS[] = {
    {"lobby", "", [](Harness&) {}},
    {"settings", "", [](Harness& h) { TapAndWait(h, "Lobby/Header/BtnSetting"); }, "Lobby/LayerSetting"},
    {"help", "", [](Harness& h) { TapAndWait(h, "Lobby/Header/BtnHelp"); }, "Lobby/LayerHelp"},
    {"profile", "", [](Harness& h) { TapAndWait(h, "Lobby/PlayerPanel"); }, "Lobby/LayerPersional"},
    {"avatars", "",
     [](Harness& h) {
         TapAndWait(h, "Lobby/PlayerPanel");
         TapAndWait(h, "Lobby/LayerPersional/PopupPersional/AvatarBox/Avatar");
     },
     "Lobby/LayerPersional"},
    {"stats", "", [](Harness& h) { TapAndWait(h, "Lobby/PlayerPanel/BtnStats"); }, "Lobby/LayerPlayerStats"},
    {"gift", "", [](Harness& h) { TapAndWait(h, "Lobby/Dock/BtnGift"); }, "Lobby/LayerGift"},
    {"wheel", "", [](Harness& h) { TapAndWait(h, "Lobby/Dock/BtnLuckyWheel"); }, "Lobby/LayerLuckyWheel"},
    {"missions", "", [](Harness& h) { TapAndWait(h, "Lobby/Dock/BtnMission"); }, "Lobby/LayerMission"},
    {"exit", "",
     [](Harness& h) {
         h.Back();
         h.Advance(SLIDE);
     },
     "Lobby/LayerExitGame"},
    {"cards", "NorthCardScene",
     [](Harness& h) {
         TapAndWait(h, "NorthCard/BtnReady", 12);  // the deal and the opening
     }},
    {"cards_menu", "NorthCardScene",
     [](Harness& h) {
         h.Advance(3);
         TapAndWait(h, "NorthCard/BtnNavigator");
     },
     "NorthCard/LayerExitGame"},
    {"taixiu", "DiskShakeScene", [](Harness& h) { h.Advance(6); }},
    {"taixiu_menu", "DiskShakeScene",
     [](Harness& h) {
         h.Advance(3);
         TapAndWait(h, "DiskShake/BtnNavigator");
     },
     "DiskShake/PopupNavigator"},
    {"taixiu_stats", "DiskShakeScene",
     [](Harness& h) {
         h.Advance(3);
         TapAndWait(h, "DiskShake/BtnNavigator");
         TapAndWait(h, "DiskShake/PopupNavigator/BtnThongKe", 1.0);
     },
     "DiskShake/LayerThongKe"},
    {"taixiu_roads", "DiskShakeScene",
     [](Harness& h) {
         h.Advance(3);
         TapAndWait(h, "DiskShake/BtnNavigator");
         TapAndWait(h, "DiskShake/PopupNavigator/BtnThongKe", 1.0);
         TapAndWait(h, "DiskShake/LayerThongKe/PopupThongKe/Roads/BtnPage");
     },
     "DiskShake/LayerThongKe"},
    {"xocdia", "DiscShock", [](Harness& h) { h.Advance(6); }},
    {"xocdia_menu", "DiscShock",
     [](Harness& h) {
         h.Advance(3);
         TapAndWait(h, "XocDia/BtnNavigator");
     },
     "XocDia/PopupNavigator"},
};

// Each card of the player's hand but the last shows a strip at least 36 points wide, and the
// whole hand stays on the screen.
void ExpectFingerWideStrips(Harness& h, GameNorthCard& table) {
    PlayerSourthCard* me = table.Seat(0);
    ASSERT_NE(me, nullptr);
    std::vector<float> xs;
    for (const Card* card : me->listCardStore) xs.push_back(card->gameObject->CanvasCentre().x);
    ASSERT_EQ(xs.size(), 13u) << "the hand is dealt";
    std::sort(xs.begin(), xs.end());
    const float unitPoints = h.Engine().PointsPerUnit();
    for (size_t k = 1; k < xs.size(); ++k)
        EXPECT_GE((xs[k] - xs[k - 1]) * unitPoints, 36.0f - 0.05f) << "the strip of card " << k - 1;
    const float half = 50;
    EXPECT_GE(xs.front() - half, 0.0f);
    EXPECT_LE(xs.back() + half, h.Engine().Canvas().w);
}

class PhoneFingers : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(PhoneFingers, EveryControlAndLabel) {
    const std::string lang = std::get<0>(GetParam());
    const Screen& screen = SCREENS[std::get<1>(GetParam())];
    Harness::Config c;
    c.lang = lang;
    c.scene = screen.scene;
    c.width = 2340;
    c.height = 1080;
    c.pixelsPerPoint = 3;
    Harness h(c);
    ASSERT_TRUE(h.Engine().PhoneScreen());
    const std::string scene = *screen.scene ? screen.scene : "LobbyScene";
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.SceneName() == scene && SceneBase::Instance != nullptr; }, 30)) << scene;
    h.Advance(1.0);
    screen.show(h);
    h.Screenshot(std::string("phone_") + screen.name + "_" + lang);
    int controls = 0;
    // A card in the hand is picked by the strip of it that shows (below).
    const auto isCard = [](const engine::GameObject* o) { return o->GetComponent<Card>() != nullptr; };
    const std::string within = screen.within;
    const auto outside = [&](const FingerCheck& c) { return c.path.rfind(within, 0) != 0; };
    for (const FingerCheck& check : ReachableControls(h, isCard)) {
        if (outside(check)) continue;
        ++controls;
        EXPECT_TRUE(check.ok) << screen.name << ": control " << check.path << ": " << check.detail;
    }
    EXPECT_GT(controls, 0) << screen.name << ": no control a finger can reach";
    for (const FingerCheck& check : ShownLabels(h)) {
        if (outside(check)) continue;
        EXPECT_TRUE(check.ok) << screen.name << ": label " << check.path << ": " << check.detail;
    }
    auto* table = dynamic_cast<GameNorthCard*>(SceneBase::Instance);
    if (table && within.empty()) ExpectFingerWideStrips(h, *table);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhoneFingers,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Range(0, static_cast<int>(std::size(SCREENS)))),
                         [](const auto& info) {
                             return std::string(SCREENS[std::get<1>(info.param)].name) + "_" + std::get<0>(info.param);
                         });

}  // namespace
