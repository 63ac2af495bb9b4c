// A phone's screen (shorter side at most 480 points): layouts take their phone variant, taps
// beside a small control reach it, and text keeps to its least size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"

namespace {

struct Spacing : engine::Component {
    float handSpacing = 40;
    void Bind(engine::Binder& b) override { b.Optional("handSpacing", handSpacing); }
};

class PhoneScreen : public ::testing::Test {
protected:
    // Builds a fresh engine for the given screen, with an empty scene so that Root() has something
    // to return. It must come before Root, Small or Tap, and a test may call it again for another
    // screen.
    void Open(int w, int h, float pixelsPerPoint) {
        engine::EngineOptions o;
        o.headless = true;
        o.width = w;
        o.height = h;
        o.pixelsPerPoint = pixelsPerPoint;
        o.assetDir = assets.string();
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        engine = std::make_unique<engine::Engine>(std::move(o));
        engine->Scenes().Register("Empty", [](engine::Scene&) {});
        engine->Scenes().LoadNow("Empty");
        // The cache is not tied to one engine, so a layout read for an earlier screen could
        // otherwise still be there.
        engine::Layout::ClearCache();
    }
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        assets = std::filesystem::temp_directory_path() / ("dade-phone-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets / "layouts");
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        // The phone block's component entry gives no type, only the field it changes.
        std::ofstream(assets / "layouts" / "seat.json") << R"({"name": "Seat", "size": [200, 60],
            "phone": {"size": [260, 88], "components": [{"fields": {"handSpacing": 72}}]},
            "components": [{"type": "Spacing", "fields": {}}],
            "children": [{"name": "Label", "size": [100, 30], "phone": {"active": false}},
                         {"name": "Odd", "phone": 3}]})";
        engine::Layout::RegisterComponent<Spacing>("Spacing");
    }
    void TearDown() override {
        engine.reset();
        engine::Layout::ClearCache();
        std::filesystem::remove_all(assets);
    }
    engine::GameObject* Root() { return engine->Scenes().Current()->Root(); }
    // Makes a 40 by 40 button; pos counts from the canvas centre, while Tap takes canvas
    // coordinates. The listener keeps a reference to clicks, which must outlive the last tap on
    // the button.
    engine::Button* Small(const char* name, engine::Vec2 pos, int& clicks) {
        engine::GameObject* o = Root()->CreateChild(name);
        o->anchoredPosition = pos;
        o->sizeDelta = {40, 40};
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<engine::Button>();
        b->AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Tap(engine::Vec2 p) {
        engine->GetInput().PointerDown(p);
        engine->GetInput().PointerUp(p);
        engine->Step();
    }

    std::filesystem::path assets;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(PhoneScreen, TheShorterSideInPointsTellsAPhone) {
    struct Case {
        int w, h;
        float pixelsPerPoint;
        bool phone;
    };
    // 2340x1080 at 3 is 780x360 points, a phone either way round; at 1 its shorter side is 1080. A
    // shorter side of exactly 480 still counts, 482 does not.
    for (Case c : {Case{2340, 1080, 3, true}, Case{1080, 2340, 3, true}, Case{2340, 1080, 1, false},
                   Case{960, 480, 1, true}, Case{962, 482, 1, false}, Case{2560, 1600, 2, false}}) {
        Open(c.w, c.h, c.pixelsPerPoint);
        EXPECT_EQ(engine->PhoneScreen(), c.phone) << c.w << "x" << c.h << " at " << c.pixelsPerPoint;
    }
}

TEST_F(PhoneScreen, ALayoutTakesItsPhoneVariantOnlyOnAPhone) {
    for (bool phone : {false, true}) {
        Open(2340, 1080, phone ? 3.0f : 1.0f);
        engine::GameObject* seat = engine::Layout::Build("seat", Root());
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->sizeDelta.x, phone ? 260 : 200);
        EXPECT_EQ(seat->sizeDelta.y, phone ? 88 : 60);
        // The layout's own Spacing entry sets no field, so 40 is the component's default.
        EXPECT_EQ(seat->GetComponent<Spacing>()->handSpacing, phone ? 72 : 40) << "one field of a component";
        EXPECT_EQ(seat->Find("Label")->ActiveSelf(), !phone);
        EXPECT_NE(seat->Find("Odd"), nullptr) << "a variant that is not an object is left out";
    }
}

TEST_F(PhoneScreen, ATapBesideASmallControlReachesTheNearest) {
    Open(2340, 1080, 3);  // 1560x720 canvas units, half a point each: a fingertip is 88 units
    int left = 0, right = 0;
    Small("Left", {-30, 0}, left);  // the canvas centre is (780, 360)
    // Left covers x 730 to 770 and Right 790 to 830, both y 340 to 380. The first tap is 40 units
    // from Left's centre, under half a fingertip (44); the last is 60 away. The second, at (785,
    // 395), is 5 units in x from Right's edge and 15 from Left's.
    Small("Right", {30, 0}, right);
    Tap({780 - 30 - 40, 360});  // 20 units left of Left's edge
    Tap({780 + 5, 360 + 35});   // in the gap, nearer Right
    Tap({780 - 12, 360});       // on Left itself, within Right's reach: Left
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
    Tap({780 - 30 - 60, 360});  // beyond a fingertip
    EXPECT_EQ(left, 2);
}

TEST_F(PhoneScreen, AReachNeverPassesUnderWhatIsShownOverIt) {
    Open(2340, 1080, 3);
    int below = 0;
    Small("Below", {0, 0}, below);
    engine::GameObject* panel = Root()->CreateChild("Panel");
    panel->anchoredPosition = {0, 60};
    panel->sizeDelta = {300, 60};  // covers y 390..450 on the canvas
    // An image alone, with no button on it, is enough to stop the reach.
    panel->AddComponent<engine::Image>();
    Tap({780, 395});  // on the panel, 15 units above the button's edge
    EXPECT_EQ(below, 0);
    // At y 385 the tap is 5 units above the button and 5 below the panel, so nothing covers it.
    Tap({780, 385});  // between the two, still within reach
    EXPECT_EQ(below, 1);
}

TEST_F(PhoneScreen, ADesktopScreenHitsOnlyWhatIsUnderThePointer) {
    Open(1280, 720, 1);
    int clicks = 0;
    Small("B", {0, 0}, clicks);
    // The button covers x 620 to 660, so a tap at 610 misses it by 10 units and must not count.
    Tap({640 - 30, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::Input::TouchReach(), 0.0f);
}

}  // namespace
