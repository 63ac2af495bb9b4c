// The table's helpers for the eye (test-out/assist_*.png), in both languages and at a wide, a
// 4:3 and a tall phone window: a hinted hand, the keyboard focus, the review of the last hand and
// the settings with the computers' speed.
#include <gtest/gtest.h>

#include <filesystem>

#include "TableFixture.h"
#include "cards/TableAssist.h"
#include "core/ComputerSpeed.h"
#include "engine/ScrollView.h"

namespace {

// Drives one fixed hand through the hint, the keyboard focus, the settlement, the review and the
// settings, saving a picture at each stage. The language is the test parameter and the window
// shape is a loop inside the test, so the table is booted afresh for each pair. The only check on
// a picture is that its file exists; the assertions in between make sure the table has reached the
// stage to be shown.
struct Shape {
    int w, h;
    const char* name;
};

class TableAssistScreenshots : public TableFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The name joins stage, language and shape, as in assist_hint_en_wide, so no run overwrites
    // another's picture.
    void Shot(const std::string& what, const Shape& shape) {
        const std::string path = h->Screenshot("assist_" + what + "_" + GetParam() + "_" + shape.name);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    void Press(engine::Key key, char letter = 0) {
        h->Engine().GetInput().KeyDown(key, letter);
        h->Steps(2);
    }
    // Looked up on each call, because a pointer kept from one shape would dangle once the harness
    // is reset for the next.
    TableAssist* Assist() const { return h->Find("NorthCard/Assist")->GetComponent<TableAssist>(); }
};

TEST_P(TableAssistScreenshots, HintFocusReviewAndSettings) {
    for (Shape shape : {Shape{1280, 720, "wide"}, Shape{1024, 768, "4x3"}, Shape{2340, 1080, "tall"}}) {
        SCOPED_TRACE(shape.name);
        // Open builds the new harness before assigning it to h, so without this reset two would be
        // alive at once.
        h.reset();
        width = shape.w;
        height = shape.h;
        Open(
            false, 5, [this] { h->Store().SetInt(ComputerSpeed::KEY_COMPUTER_SPEED, ComputerSpeed::Instant); },
            GetParam());
        MakeEveryoneRich(250'000);
        Deal({"4s 9s 10s Js Qs Ks As 2s 2c 2h 4c 5c 5d", "3s 5s 7s 8s 2d 4d 4h 5h 6c 7c 8c 9c 10c", "",
              "3c 6s 7d 7h 8d 8h 9d 9h 10d 10h Jc Jd Jh"});
        h->Advance(OPENING_SECONDS);
        ASSERT_GE(SecondsUntil([&] { return Assist()->IsMyTurn(); }, 30), 0);
        h->Steps(1);
        Press(engine::Key::Letter, 's');
        Press(engine::Key::Right);
        Press(engine::Key::Letter, 'h');
        h->Advance(0.3);
        Shot("hint", shape);

        Press(engine::Key::Letter, 'u');
        for (int k = 0; k < 5; ++k) Press(engine::Key::Right);
        Press(engine::Key::Space);
        h->Advance(0.3);
        Shot("focus", shape);

        // The rest of the hand by hint and Enter, then the review.
        Press(engine::Key::Letter, 'u');
        // The limit counts passes, not clock time: a pass on the player's turn presses two keys,
        // four steps, yet adds one STEP. The assertion after the loop catches a hand that never
        // settles.
        for (double t = 0; t < 600 && !table->IsSettled(); t += STEP) {
            if (!Assist()->IsMyTurn()) {
                h->Steps(1);
                continue;
            }
            Press(engine::Key::Letter, 'h');
            if (Assist()->IsPassLit()) Press(engine::Key::Letter, 'p');
            else Press(engine::Key::Enter);
        }
        ASSERT_TRUE(table->IsSettled());
        h->Advance(1.2);
        Shot("settled", shape);
        ASSERT_TRUE(h->Tap("NorthCard/Assist/BtnReview"));
        h->Advance(0.5);
        Shot("review", shape);
        h->Find("NorthCard/Assist/LayerReview/PopupHandReview/Viewport")
            ->GetComponent<engine::ScrollView>()
            ->OnDrag({0, 5000});
        h->Steps(2);
        Shot("review_end", shape);
        // The review must be closed before the settings open, or the Tabs could go to the wrong
        // popup.
        h->Back();
        h->Advance(0.5);

        table->OnSettingClick();
        h->Advance(0.5);
        Press(engine::Key::Tab);
        Press(engine::Key::Tab);
        Press(engine::Key::Tab);
        Shot("settings", shape);
    }
}

// Two languages, three shapes and six stages give 36 pictures.
INSTANTIATE_TEST_SUITE_P(Languages, TableAssistScreenshots, ::testing::Values("en", "vi"));

}  // namespace
