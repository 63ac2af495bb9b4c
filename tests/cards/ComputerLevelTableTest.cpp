// The computer level at the table: stored from the settings, read when the table opens, and
// played by the three computer seats from what each of them can see.
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "core/ComputerSpeed.h"
#include "frame/ComputerLevelSetting.h"

namespace {

class ComputerLevelTableTest : public TableFixture {
protected:
    // The level goes into the store through the callback handed to Open, because a table takes its
    // level as it opens and a later change in the store leaves it alone. With speed set to Instant
    // as well, a hand spends less of the virtual time on computer turns.
    void OpenAtLevel(ComputerLevel::Level level, bool autoplay, uint64_t seed, const std::string& lang = "en") {
        Open(
            autoplay, seed,
            [this, level] {
                h->Store().SetInt(ComputerLevel::KEY_COMPUTER_LEVEL, level);
                h->Store().SetInt(ComputerSpeed::KEY_COMPUTER_SPEED, ComputerSpeed::Instant);
            },
            lang);
    }
};

TEST(ComputerLevelStore, AnAbsentOrStrangeValueIsNormal) {
    Harness harness;
    engine::PrefsStore& store = harness.Store();
    EXPECT_EQ(ComputerLevelSetting::Stored(), ComputerLevel::Normal) << "absent";
    // Hard is stored as the integer 2, so the text "2" would give Hard if it were parsed. Normal
    // here means the type of the stored value counts, not only its content.
    store.SetString(ComputerLevel::KEY_COMPUTER_LEVEL, "2");
    EXPECT_EQ(ComputerLevelSetting::Stored(), ComputerLevel::Normal) << "a text";
    store.SetInt(ComputerLevel::KEY_COMPUTER_LEVEL, 9);
    EXPECT_EQ(ComputerLevelSetting::Stored(), ComputerLevel::Normal) << "out of range";
    ComputerLevelSetting::Save(ComputerLevel::Hard);
    // Read through a reopened store, so the value must have reached the disk and not just memory.
    EXPECT_EQ(harness.ReopenStore()->FindInt(ComputerLevel::KEY_COMPUTER_LEVEL), 2);
    EXPECT_EQ(ComputerLevelSetting::Stored(), ComputerLevel::Hard);
}

TEST_F(ComputerLevelTableTest, TheSettingsStepThroughTheLevelsAndOkStoresOnlyAChange) {
    struct Case {
        const char* lang;
        const char* title;
        const char* normal;
        const char* hard;
    };
    for (Case c : {Case{"en", "Computer level", "Normal", "Hard"}, Case{"vi", "Trình độ máy", "Vừa", "Khó"}}) {
        SCOPED_TRACE(c.lang);
        // Each language needs a new store: the first pass ends with Easy saved, which would break
        // the checks for an absent value in the second.
        h.reset();
        Open(false, 1, {}, c.lang);
        EXPECT_EQ(ComputerLevelSetting::current, ComputerLevel::Normal);
        const std::string popup = "NorthCard/LayerSetting/PopupSetting";
        table->OnSettingClick();
        h->Advance(0.5);
        EXPECT_EQ(h->Label(popup + "/LevelRow/Label"), c.title);
        EXPECT_EQ(h->Label(popup + "/LevelRow/BtnLevel/Label"), c.normal);
        ASSERT_TRUE(h->Tap(popup + "/LevelRow/BtnLevel"));
        EXPECT_EQ(h->Label(popup + "/LevelRow/BtnLevel/Label"), c.hard);
        ASSERT_TRUE(h->Tap(popup + "/BtnCancel"));
        h->Advance(0.5);
        EXPECT_EQ(h->Store().FindInt(ComputerLevel::KEY_COMPUTER_LEVEL), std::nullopt) << "cancel stores nothing";
        table->OnSettingClick();
        h->Advance(0.5);
        // This also covers the cancelled choice: had the popup kept Hard after Cancel, OK would
        // store it here.
        ASSERT_TRUE(h->Tap(popup + "/BtnOk"));
        h->Advance(0.5);
        EXPECT_EQ(h->Store().FindInt(ComputerLevel::KEY_COMPUTER_LEVEL), std::nullopt) << "OK with no change";
        table->OnSettingClick();
        h->Advance(0.5);
        // From Normal the first tap gives Hard and the second wraps round to Easy.
        ASSERT_TRUE(h->Tap(popup + "/LevelRow/BtnLevel"));
        ASSERT_TRUE(h->Tap(popup + "/LevelRow/BtnLevel"));
        ASSERT_TRUE(h->Tap(popup + "/BtnOk"));
        // No time is advanced after OK, so the level has to be on disk within the tap itself.
        EXPECT_EQ(h->ReopenStore()->FindInt(ComputerLevel::KEY_COMPUTER_LEVEL), ComputerLevel::Easy);
        EXPECT_EQ(ComputerLevelSetting::current, ComputerLevel::Normal) << "the open table keeps its level";
    }
}

// Seeded hands on autoplay at each thinking level end with a winner, the rules refusing no
// computer move, and the same seed plays the same hands again.
TEST_F(ComputerLevelTableTest, EachLevelPlaysWholeHandsTheRulesAccept) {
    for (ComputerLevel::Level level : {ComputerLevel::Easy, ComputerLevel::Hard}) {
        SCOPED_TRACE(ComputerLevel::Name(level));
        std::vector<int64_t> golds;
        for (int run = 0; run < 2; ++run) {
            h.reset();
            OpenAtLevel(level, true, 11);
            EXPECT_EQ(ComputerLevelSetting::current, level);
            int settledHands = 0;
            bool settled = false;
            while (engine::Engine::Time() < 600.0) {
                h->Steps(1);
                // A hand stays settled over many steps, so only the change from unsettled to
                // settled is counted.
                if (table->IsSettled() && !settled) ++settledHands;
                settled = table->IsSettled();
            }
            EXPECT_GT(settledHands, 3);
            EXPECT_EQ(table->RefusedMoves(), 0);
            // Gold and hand count share one number: 5,230 gold after 7 hands gives 5,230,007. Two
            // runs match only if both agree, as long as a run has fewer than 1,000 hands.
            golds.push_back(Seat(0)->Gold() * 1000 + settledHands);
        }
        EXPECT_EQ(golds[0], golds[1]) << "a seed replays the same hands";
    }
}

}  // namespace
