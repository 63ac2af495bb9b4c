// The day's missions in the missions popup: each row shows its goal, progress and prize; the
// claim button wakes only for a finished goal and pays once; every goal's text names its target
// in both languages; and the popup with a claimable and a claimed row, for the eye
// (test-out/reward_mission_day_*.png).
#include <filesystem>
#include <string>
#include <tuple>

#include "RewardsFixture.h"
#include "core/ExtraText.h"
#include "core/TavikUtility.h"
#include "engine/Button.h"
#include "frame/DayMissions.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"
#include "rewards/ItemDayMission.h"

namespace {

struct Shape {
    int w, h;
    const char* name;
};

class DayMissionPopup : public RewardsFixture, public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {
protected:
    ItemDayMission* Row(int i) const {
        engine::GameObject* o = Mission()->gameObject->Find("DayMissions/Goal" + std::to_string(i + 1));
        return o ? o->GetComponent<ItemDayMission>() : nullptr;
    }
    // Ten Xóc Đĩa rounds and one won hand, settled and saved as the tables do.
    static void Play() {
        for (int i = 0; i < 10; ++i) PlayerStats::RecordRound("xocdia", {{0, 100}}, 0, LoginResult::gold);
        PlayerStats::RecordHand(+500, false, LoginResult::gold);
        LoginResult::Save(0);
    }
};

TEST_P(DayMissionPopup, AFinishedGoalIsClaimedOnceAndTheRestWait) {
    Harness::Config c;
    c.lang = std::get<0>(GetParam());
    c.width = std::get<1>(GetParam()).w;
    c.height = std::get<1>(GetParam()).h;
    Open(c);
    Play();
    ShowPopup(Mission());
    // 01/01/2026: ten Xóc Đĩa rounds, five hands, ten Tài Xỉu rounds, two won hands.
    const char* ids[] = {"xd_rounds", "hands", "tx_rounds", "won_hands"};
    const char* progress[] = {"10/10", "1/5", "0/10", "1/2"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Row(i)) << i;
        EXPECT_EQ(Row(i)->GoalId(), ids[i]);
        EXPECT_EQ(Text(Row(i)->txtProgress).rfind(progress[i], 0), 0u) << Text(Row(i)->txtProgress);
        EXPECT_EQ(Row(i)->btnClaim->Interactable(), i == 0) << ids[i];
    }
    const std::string suffix = std::string(std::get<0>(GetParam())) + "_" + std::get<1>(GetParam()).name;
    EXPECT_TRUE(std::filesystem::exists(h->Screenshot("reward_mission_day_" + suffix)));

    const int64_t before = LoginResult::gold;
    ASSERT_TRUE(h->TapObject(Row(0)->btnClaim->gameObject));
    h->Advance(SLIDE);
    EXPECT_EQ(LoginResult::gold, before + 1'000);
    EXPECT_EQ(StoredGold(), before + 1'000) << "paid and saved at once";
    EXPECT_NE(NoticeText().find("1K"), std::string::npos) << NoticeText();
    EXPECT_EQ(Text(Row(0)->txtClaim), ExtraText::Get("mission_claimed"));
    EXPECT_FALSE(Row(0)->btnClaim->Interactable());
    DismissNotice();
    EXPECT_TRUE(std::filesystem::exists(h->Screenshot("reward_mission_day_claimed_" + suffix)));
    Row(0)->OnClaimClick();  // a second tap that slipped through
    EXPECT_EQ(LoginResult::gold, before + 1'000);

    // Coming back to the popup shows the same, from the store's point of view too.
    ClosePopup(Mission());
    ShowPopup(Mission());
    EXPECT_EQ(Text(Row(0)->txtClaim), ExtraText::Get("mission_claimed"));
}

class DayMissionTexts : public RewardsFixture {};

TEST_F(DayMissionTexts, EveryGoalsTextNamesItsTargetInBothLanguages) {
    for (const char* lang : {"en", "vi"}) {
        Harness::Config c;
        c.lang = lang;
        Open(c);
        ExtraText::Reset();
        for (const auto& g : MissionGoals::Pool()) {
            const std::string key = std::string("mission_") + g.id;
            const std::string text = ExtraText::With(key, TavikUtility::ConvertMoney(g.target));
            EXPECT_NE(text, key) << key << " has no text";
            EXPECT_NE(text.find(TavikUtility::ConvertMoney(g.target)), std::string::npos) << text;
            EXPECT_EQ(text.find("{n}"), std::string::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, DayMissionPopup,
                         ::testing::Combine(::testing::Values("en", "vi"),
                                            ::testing::Values(Shape{1280, 720, "wide"}, Shape{1024, 768, "4x3"},
                                                              Shape{2340, 1080, "tall"}, Shape{1080, 1920, "upright"})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
