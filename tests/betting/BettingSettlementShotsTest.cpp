// Both betting tables while a round is paid out, for the eye (test-out/payout_*.png) and for
// the layout: an amount floating over a seat keeps off every seat's face and plate, the table's
// buttons, its history and its caption, from the moment it shows until it has risen, in both
// languages and at every shape from 4:3 to a phone's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/Player.h"
#include "support/FingerSizes.h"
#include "support/Harness.h"

namespace {

// Each case picks a row of TABLES, starts a Harness in that scene, taps a chip and a door, then
// runs the clock until some seat's Notify shows. From there the layout is sampled three times. A
// sample gathers the rectangles of what is shown, amounts apart from the things they must avoid,
// and compares them pair by pair. Harness, table row and window shape all come from the test
// parameters, so no state passes from one case to the next.
struct Shape {
    int w, h;
    // Above 1 the case counts as a phone and its names end in "_phone", which keeps 2340x1080 at 1
    // and at 3 apart.
    float pixelsPerPoint = 1;
};

struct Table {
    const char* scene;
    std::string seats;  // the path of Seat0's parent
    // Seats are numbered from 0: 6 covers Seat0 to Seat5.
    int seatCount;
    std::vector<std::string> keepClear;  // the table's own things, by path
    std::string chip, door;
};

// The test parameter is an index into this array, and the name generator at the end calls 0
// "taixiu" and the rest "xocdia", so the order matters.
const Table TABLES[] = {
    {"DiskShakeScene",
     "DiskShake/Table",
     6,
     {"DiskShake/BtnLeave", "DiskShake/BtnNavigator", "DiskShake/TableId", "DiskShake/Table/ChuBan",
      "DiskShake/Table/Clock"},
     "DiskShake/Table/ChipSelector/Chip100",
     "DiskShake/Table/Door0"},
    {"DiscShock",
     "XocDia/Seats",
     7,
     {"XocDia/BtnNavigator", "XocDia/History", "XocDia/ChuBan", "XocDia/Clock", "XocDia/TableId"},
     "XocDia/ChipSelector/Chip100",
     "XocDia/Doors/Door0"},
};

// Touching edges do not count: a box ending at x = 10 and one starting there are clear of each
// other, since 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class BettingSettlementShots : public ::testing::TestWithParam<std::tuple<int, const char*, Shape>> {
protected:
    const Table& T() const { return TABLES[std::get<0>(GetParam())]; }
    std::string Seat(int s) const { return T().seats + "/Seat" + std::to_string(s); }

    std::vector<std::pair<std::string, engine::Rect>> Shown(const std::vector<std::string>& paths) const {
        std::vector<std::pair<std::string, engine::Rect>> out;
        // Hidden objects are left out, so the result can be shorter than the list of paths, or
        // empty.
        for (const std::string& p : paths)
            if (h->IsShown(p)) out.push_back({p, ShownRect(h->Find(p))});
        return out;
    }

    // Every floating amount shown now, against everything it must keep off.
    int ExpectAmountsClear(const std::string& when) {
        // A copy, since each seat adds its face and plate: with 6 seats the 5 paths of the first
        // table grow to 17.
        std::vector<std::string> amounts, others = T().keepClear;
        for (int s = 0; s < T().seatCount; ++s) {
            amounts.push_back(Seat(s) + "/Notify");
            for (const char* part : {"/Avatar", "/Plate"}) others.push_back(Seat(s) + part);
        }
        const auto shownAmounts = Shown(amounts), shownOthers = Shown(others);
        const engine::Size canvas = h->Engine().Canvas();
        for (const auto& [path, r] : shownAmounts) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= canvas.w && r.y + r.h <= canvas.h)
                << when << ": " << path << " runs off the screen";
            for (const auto& [other, o] : shownOthers)
                EXPECT_FALSE(Overlap(r, o)) << when << ": " << path << " over " << other;
            // Amounts must keep off each other too; the path tells an amount from itself.
            for (const auto& [other, o] : shownAmounts) {
                if (other == path) continue;
                EXPECT_FALSE(Overlap(r, o)) << when << ": " << path << " over " << other;
            }
        }
        // The count lets the caller tell a clear layout from one in which nothing was showing.
        return static_cast<int>(shownAmounts.size());
    }

    // Built in the test body because its config depends on the parameters; the helpers above need
    // it set.
    std::unique_ptr<Harness> h;
};

TEST_P(BettingSettlementShots, ThePayout) {
    const Shape shape = std::get<2>(GetParam());
    const std::string lang = std::get<1>(GetParam());
    Harness::Config c;
    c.scene = T().scene;
    c.lang = lang;
    c.seed = 4;
    c.width = shape.w;
    c.height = shape.h;
    c.pixelsPerPoint = shape.pixelsPerPoint;
    h = std::make_unique<Harness>(c);
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == T().scene; }, 30));
    h->Advance(3);
    ASSERT_TRUE(h->Tap(T().chip));
    ASSERT_TRUE(h->Tap(T().door));
    // Any paid seat ends the wait, so the case does not rest on the player's own door winning.
    const auto anyAmount = [&] {
        for (int s = 0; s < T().seatCount; ++s)
            if (h->IsShown(Seat(s) + "/Notify")) return true;
        return false;
    };
    ASSERT_TRUE(h->AdvanceUntil(anyAmount, 120)) << "no seat was paid";
    const std::string tag = std::string(T().scene) + "_" + lang + "_" + std::to_string(shape.w) + "x" +
                            std::to_string(shape.h) + (shape.pixelsPerPoint > 1 ? "_phone" : "");
    int seen = 0;
    // The steps add up: the samples fall 0.5, 2 and 3.5 s after the first amount was seen.
    for (double t : {0.5, 1.5, 1.5}) {
        h->Advance(t);
        seen = std::max(seen, ExpectAmountsClear("after " + std::to_string(t)));
        if (t == 0.5) h->Screenshot("payout_" + tag);
    }
    // The largest count is kept, since the amounts may be gone by a later sample.
    EXPECT_GT(seen, 0);
}

// 2 tables, 2 languages and 5 shapes make 20 cases.
INSTANTIATE_TEST_SUITE_P(TablesLanguagesAndShapes, BettingSettlementShots,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values("en", "vi"),
                                            ::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080},
                                                              Shape{1080, 1920}, Shape{2340, 1080, 3})),
                         [](const auto& info) {
                             const Shape s = std::get<2>(info.param);
                             return std::string(std::get<0>(info.param) == 0 ? "taixiu" : "xocdia") + "_" +
                                    std::get<1>(info.param) + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) +
                                    (s.pixelsPerPoint > 1 ? "_phone" : "");
                         });

}  // namespace
