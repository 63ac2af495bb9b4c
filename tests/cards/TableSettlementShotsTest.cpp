// The table at the end of a hand, for the eye (test-out/settle_*.png): a hand played out, a
// fast win and a cut fined, in both languages and at every shape from 4:3 to 21:9 and a phone
// held upright.
// Each shot also checks that the seats' badges, amounts and shown cards keep to their places.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TableFixture.h"

namespace {

struct Shape {
    int w, h;
    float pixelsPerPoint = 1;
};

std::string Name(const Shape& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) + (s.pixelsPerPoint > 1 ? "_phone" : "");
}

class TableSettlementShots : public TableFixture, public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {
protected:
    void SetUp() override {
        width = std::get<1>(GetParam()).w;
        height = std::get<1>(GetParam()).h;
        pixelsPerPoint = std::get<1>(GetParam()).pixelsPerPoint;
    }
    std::string Lang() const { return std::get<0>(GetParam()); }
    void Shot(const std::string& what) {
        h->Screenshot("settle_" + what + "_" + Lang() + "_" + Name(std::get<1>(GetParam())));
    }

    // The rectangles that are shown of one seat's own things: badge, amount, avatar frame, plate.
    std::vector<std::pair<std::string, engine::Rect>> Shown() const {
        std::vector<std::pair<std::string, engine::Rect>> out;
        for (int s = 0; s < 4; ++s)
            for (const char* part : {"State", "Notify", "Frame", "Plate"}) {
                const std::string path = "NorthCard/Seats/Seat" + std::to_string(s) + "/" + part;
                if (h->IsShown(path)) out.push_back({path, h->Find(path)->CanvasRect()});
            }
        // The table's own things that a badge or an amount must not cover either.
        for (const char* path : {"NorthCard/TableId", "NorthCard/Assist/BtnHint", "NorthCard/Assist/BtnReview",
                                 "NorthCard/BtnNavigator", "NorthCard/BtnSetting"})
            if (h->IsShown(path)) out.push_back({path, h->Find(path)->CanvasRect()});
        return out;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // No badge or amount lies over anything else of any seat, and no seat's cards lie over a
    // seat's avatar, plate, badge or amount; everything stays on the table.
    void ExpectNothingOverlaps(const std::string& when) {
        SCOPED_TRACE(when);
        const auto parts = Shown();
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const bool tag = parts[i].first.find("/State") != std::string::npos ||
                                 parts[i].first.find("/Notify") != std::string::npos ||
                                 parts[j].first.find("/State") != std::string::npos ||
                                 parts[j].first.find("/Notify") != std::string::npos;
                if (tag) {
                    EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                        << parts[i].first << " / " << parts[j].first;
                }
            }
        const engine::Size canvas = h->Engine().Canvas();
        for (int s = 1; s < 4; ++s)
            for (class Card* card : Seat(s)->listCardStore) {
                if (!card->gameObject->ActiveInHierarchy()) continue;
                const engine::Vec2 c = card->gameObject->WorldPivot();
                const engine::Vec2 k = card->gameObject->WorldScale();
                const engine::Size sz = card->gameObject->RectSize();
                const engine::Rect r{c.x - sz.w * k.x / 2, c.y - sz.h * k.y / 2, sz.w * k.x, sz.h * k.y};
                EXPECT_GE(r.x, 0.0f) << "seat " << s;
                EXPECT_LE(r.x + r.w, canvas.w) << "seat " << s;
                for (const auto& [path, rect] : parts)
                    EXPECT_FALSE(Overlap(r, rect)) << "seat " << s << "'s cards over " << path;
            }
    }
};

TEST_P(TableSettlementShots, AHandPlayedOut) {
    Open(false, 5, {}, Lang());
    MakeEveryoneRich(250'000);
    table->OnReadyClick();
    GameStatic::autoplay = true;
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 1800), 0);
    h->Advance(1.2);
    ExpectNothingOverlaps("a hand played out");
    Shot("hand");
    GameStatic::autoplay = false;
}

TEST_P(TableSettlementShots, AFastWin) {
    Open(false, 1, {}, Lang());
    MakeEveryoneRich(250'000);
    Deal({"", "2s 2c 2d 2h", "", ""});
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 30), 0);
    h->Advance(1.2);
    ExpectNothingOverlaps("a fast win");
    Shot("fastwin");
}

// The player opens 3♠; seat 1 can only answer with 2♥; seat 2 cuts it with four 7s, and the
// fine is paid when the round ends.
TEST_P(TableSettlementShots, ACutFined) {
    Open(false, 1, {}, Lang());
    GameStatic::goldEnterTable = 1000;
    MakeEveryoneRich();
    Deal({"3s 4s 5s 6s 8s 9s 10s Js Qs Ks As 2s 3c", "2h 4c 5d 6h 8c 9d 10h Jc Qd Kh Ac 3d 4h",
          "7s 7c 7d 7h 5c 6d 8h 9c 10d Jh Qc Kd Ah", ""});
    h->Advance(OPENING_SECONDS);
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 40), 0);
    Raise("3s");
    h->Tap("NorthCard/BtnPlay");
    ASSERT_GE(SecondsUntil([&] { return Seat(2)->HeldCount() == 9; }, 30), 0) << "seat 2 cuts";
    h->Advance(0.5);
    ExpectNothingOverlaps("the cut on the table");
    Shot("cut_played");
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 40), 0);
    h->Tap("NorthCard/BtnQuitInnings");
    ASSERT_GE(SecondsUntil([&] { return h->IsShown("NorthCard/Seats/Seat2/Notify"); }, 30), 0);
    h->Advance(1.0);
    ExpectNothingOverlaps("the fine paid");
    Shot("cut_fined");
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndShapes, TableSettlementShots,
    ::testing::Combine(::testing::Values("en", "vi"),
                       ::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080}, Shape{2520, 1080},
                                         Shape{900, 720}, Shape{1080, 1920}, Shape{2340, 1080, 3})),
    [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + Name(std::get<1>(info.param)); });

}  // namespace
