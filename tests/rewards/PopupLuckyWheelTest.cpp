#include <limits>
#include <string>

#include "RewardsFixture.h"
#include "core/GameConfig.h"
#include "engine/CivilDate.h"
#include "engine/Scene.h"
#include "engine/TriggerArea.h"
#include "engine/WallClock.h"
#include "frame/DayMissions.h"
#include "rewards/KimManager.h"
#include "rules/GoldMath.h"

namespace {

class WheelTest : public RewardsFixture {
protected:
    static std::string TodayKey() { return engine::CivilDate::KeyDay().Text() + "lucky"; }
    std::string Count() const { return h->Label("Lobby/LayerLuckyWheel/PopupLuckyWheel/Wheel/BtnLucky"); }
    KimManager* Kim(int i) const {
        return (i == 1 ? Wheel()->kimquay1 : Wheel()->kimquay2)->GetComponent<KimManager>();
    }
    engine::GameObject* Segment(int wheel, int k) const {
        return (wheel == 1 ? Wheel()->luckyWheel1 : Wheel()->luckyWheel2)->Child(k);
    }
    // Turns the wheels so that segment k1 of the outer wheel and k2 of the inner one sit
    // under the pointers, which stand still at their middle angle.
    void Rest(int k1, int k2) {
        Wheel()->luckyWheel1->localEuler.z = -36.0f * static_cast<float>(k1);
        Wheel()->luckyWheel2->localEuler.z = -45.0f * static_cast<float>(k2);
        Wheel()->kimquay1->localEuler.z = Wheel()->kimquay2->localEuler.z = 73.5f;
    }
    void Spin() {
        ASSERT_TRUE(h->TapObject(Wheel()->btnLucky));
        ASSERT_TRUE(h->AdvanceUntil([this] { return !Wheel()->isSpin; }, 20));
        h->Advance(SLIDE);
    }
};

TEST_F(WheelTest, OneSpinADayAndItIsGoneWhenTheLobbyIsLeft) {
    Open();
    const std::string yesterday = engine::CivilDate::KeyDay().Yesterday().Text() + "lucky";
    h->Store().SetInt(yesterday, 1);
    ShowPopup(Wheel());
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(h->Store().GetInt(TodayKey(), 0), 1);
    EXPECT_FALSE(h->Store().HasKey(yesterday));
    EXPECT_EQ(Text(Wheel()->arrTxtLostPlay.at(0)), "Lose turn");
    EXPECT_EQ(Text(Wheel()->arrTxtGoodluck.at(0)), "Good luck");

    Spin();
    EXPECT_EQ(Count(), "0");
    DismissNotice();
    const int64_t gold = LoginResult::gold;
    ASSERT_TRUE(h->TapObject(Wheel()->btnLucky));
    h->Advance(SLIDE);
    EXPECT_EQ(NoticeText(), "You have no spins left today. Come back tomorrow!");
    EXPECT_FALSE(Wheel()->isSpin);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(LoginResult::gold, gold);

    // Out to a table and back: the day's spin is not given again.
    h->Engine().Scenes().LoadNow("NorthCardScene");
    h->Steps(2);
    h->Engine().Scenes().LoadNow(GameConfig::LobbyScene);
    h->Steps(2);
    ShowPopup(Wheel());
    EXPECT_EQ(Count(), "0");
}

// Every day key follows one day boundary (UTC): taking the device to another time zone after
// the day's spin moves the local date, and must not free a second spin.
TEST_F(WheelTest, ATimeZoneChangeGivesNoSecondSpin) {
    Open();
    ShowPopup(Wheel());
    ASSERT_EQ(Count(), "1");
    Spin();
    for (int offset : {-10 * 60, 14 * 60}) {
        SCOPED_TRACE(offset);
        engine::WallClock::MoveToTimeZone(offset);
        h->Engine().Scenes().LoadNow(GameConfig::LobbyScene);
        h->Steps(2);
        ShowPopup(Wheel());
        EXPECT_EQ(Count(), "0");
    }
}

// A key of the day after (the local date of an older build, ahead of UTC) goes with the
// grant, so the next day's spin is not taken by it.
TEST_F(WheelTest, ADayKeyOfTomorrowGoesWithTodaysGrant) {
    Open();
    const std::string tomorrow = engine::CivilDate::KeyDay().Tomorrow().Text() + "lucky";
    h->Store().SetInt(tomorrow, 1);
    ShowPopup(Wheel());
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(h->Store().HasKey(tomorrow));
}

// The wheels slow by one degree per second each fixed step: a spin drawn at speed s lasts
// s - 1 steps, wherever it runs.
TEST_F(WheelTest, ASpinLastsItsStartSpeedInSteps) {
    Open();
    ShowPopup(Wheel());
    ASSERT_TRUE(h->TapObject(Wheel()->btnLucky));
    // The tap's step and the next have run; the first one already slowed the wheels once.
    const int left = static_cast<int>(Wheel()->time);
    ASSERT_GE(left, 600 - 2);
    ASSERT_LE(left, 799 - 1);
    h->Steps(left - 1);
    EXPECT_TRUE(Wheel()->isSpin);
    h->Steps(1);
    EXPECT_FALSE(Wheel()->isSpin);
    EXPECT_FLOAT_EQ(Wheel()->time, 300.0f);
    EXPECT_EQ(engine::Tweens::Kill("kimquay1"), 0) << "the pointers still swing";
}

// Whatever a spin turns up, each pointer has read its own wheel, and the gold paid is the
// product of the two values, saved at once.
TEST_F(WheelTest, EverySpinPaysTheProductOfItsOwnTwoWheels) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Harness::Config c;
        c.seed = seed;
        Open(c);
        const int64_t before = LoginResult::gold;
        ShowPopup(Wheel());
        Spin();
        const std::string outer = Kim(1)->colliderObjectName, inner = Kim(2)->colliderObjectName;
        ASSERT_EQ(outer.substr(0, 3), "mul");
        ASSERT_EQ(inner.substr(0, 4), "gold");
        const float a = PopupLuckyWheel::SegmentValue(outer, 3), b = PopupLuckyWheel::SegmentValue(inner, 4);
        EXPECT_EQ(LoginResult::gold - before, static_cast<int64_t>(a * b)) << outer << " " << inner;
        EXPECT_EQ(StoredGold(), LoginResult::gold);
        EXPECT_TRUE(Shown(Notice()));
        // The spin counts for the day's missions and is saved with its gold, prize or none.
        EXPECT_EQ(DayMissions::Counted(MissionGoals::Kind::WheelSpins), 1);
        EXPECT_FALSE(h->Store().HasPendingChanges());
    }
}

TEST_F(WheelTest, ResultsByTheSegmentsUnderThePointers) {
    const struct {
        const char* outerName;  // renames outer segment 1 when set
        const char* innerName;  // renames inner segment 0 when set
        int64_t gold;
        const char* notice;
    } cases[] = {
        {nullptr, nullptr, 1000, "Congratulations! You won 1000 gold."},  // x2 on 500
        {"mul0.5", "gold3", 1, "Congratulations! You won 1.5 gold."},
        {"mulLost", nullptr, 0, "Better luck next time!"},
        {"mu", nullptr, 0, "Better luck next time!"},  // shorter than its prefix
        {nullptr, "goldLuck", 0, "Better luck next time!"},
        {"mul300000000000000000000000000000000000000", "gold300000000000000000000000000000000000000", 0,
         "Better luck next time!"},  // not finite
        {"mul1000000000000000000000", "gold1000000", GoldMath::MAX - 5000, "Congratulations! You won 1E+27 gold."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.notice);
        Open();
        ShowPopup(Wheel());
        // The pointers look elsewhere first: a probe notes a name as it enters a segment.
        Rest(6, 4);
        Kim(1)->Refresh();
        Kim(2)->Refresh();
        if (k.outerName) Segment(1, 1)->name = k.outerName;
        if (k.innerName) Segment(2, 0)->name = k.innerName;
        Rest(1, 0);
        Wheel()->FixResultLuckkyWheel();
        h->Advance(SLIDE);
        EXPECT_EQ(LoginResult::gold - 5000, k.gold);
        EXPECT_EQ(StoredGold(), LoginResult::gold);
        EXPECT_EQ(NoticeText(), k.notice);
    }
}

// Pointer 2 reads only the inner wheel, even with a segment of the outer wheel laid over its
// tip; a pointer over nothing pays nothing.
TEST_F(WheelTest, EachPointerReadsOnlyItsOwnWheel) {
    Open();
    ShowPopup(Wheel());
    Rest(1, 0);
    // Outer segment 4 moved (on its own wheel, turned 36 degrees) over the inner pointer's tip.
    engine::GameObject* stray = Segment(1, 4);
    stray->anchoredPosition = {-142.0f * 0.587785f, 142.0f * 0.809017f};
    stray->GetComponent<engine::TriggerArea>()->radii = {100, 180};
    Wheel()->FixResultLuckkyWheel();
    EXPECT_EQ(Kim(2)->colliderObjectName, "gold500");
    EXPECT_EQ(LoginResult::gold, 6000);
    DismissNotice();

    // A pointer that has never entered a segment of its wheel reads an empty name.
    Open();
    ShowPopup(Wheel());
    Wheel()->kimquay1->anchoredPosition = {0, -1000};
    Kim(1)->colliderObjectName.clear();
    Wheel()->FixResultLuckkyWheel();
    h->Advance(SLIDE);
    EXPECT_EQ(Kim(1)->colliderObjectName, "");
    EXPECT_EQ(LoginResult::gold, 5000);
    EXPECT_EQ(NoticeText(), "Better luck next time!");
}

// A pointer that leaves its segment for nowhere still reads the last segment it entered.
TEST_F(WheelTest, APointerKeepsTheLastSegmentItEntered) {
    Open();
    ShowPopup(Wheel());
    Rest(1, 0);
    Kim(1)->Refresh();
    Wheel()->kimquay1->anchoredPosition = {0, -1000};
    Wheel()->FixResultLuckkyWheel();
    h->Advance(SLIDE);
    EXPECT_EQ(Kim(1)->colliderObjectName, "mul2");
    EXPECT_EQ(LoginResult::gold, 6000);
}

// The segments of each wheel close their ring at every radius the tips reach: at any turn of
// the wheels, and anywhere on the pointers' swing, each tip is over a segment of its own wheel.
TEST_F(WheelTest, TheSegmentsMeetUnderEveryPositionOfTheTips) {
    Open();
    ShowPopup(Wheel());
    engine::TriggerProbe* tips[] = {Wheel()->kimquay1->GetComponentInChildren<engine::TriggerProbe>(),
                                    Wheel()->kimquay2->GetComponentInChildren<engine::TriggerProbe>()};
    ASSERT_TRUE(tips[0] && tips[1]);
    int misses = 0;
    for (float swing = 62.0f; swing <= 85.0f; swing += 0.5f) {
        Wheel()->kimquay1->localEuler.z = Wheel()->kimquay2->localEuler.z = swing;
        for (float turn = 0; turn < 360.0f; turn += 0.1f) {
            Wheel()->luckyWheel1->localEuler.z = turn;
            Wheel()->luckyWheel2->localEuler.z = -turn;
            for (engine::TriggerProbe* tip : tips) {
                tip->Check();
                if (!tip->Touching() && ++misses < 5)
                    ADD_FAILURE() << "no segment at swing " << swing << ", turn " << turn;
            }
        }
    }
    EXPECT_EQ(misses, 0);
}

// The result's notice rests below both pointers, so the segments they read stay in sight; the
// next notice opens in the middle again.
TEST_F(WheelTest, TheResultNoticeLeavesThePointersInSight) {
    Open();
    ShowPopup(Wheel());
    Spin();
    ASSERT_TRUE(Shown(Notice()));
    const engine::GameObject* notice = Notice()->gameObject;
    const float top = notice->WorldPivot().y + notice->RectSize().h * notice->WorldScale().y / 2;
    for (engine::GameObject* kim : {Wheel()->kimquay1, Wheel()->kimquay2})
        EXPECT_GT(kim->GetComponentInChildren<engine::TriggerProbe>()->gameObject->WorldPivot().y, top + 20);
    DismissNotice();
    ClosePopup(Wheel());
    Lobby()->ShowNotifiPopup("Notice", "in the middle", true, true);
    h->Advance(SLIDE);
    EXPECT_FLOAT_EQ(Notice()->gameObject->anchoredPosition.y, PopupNotifi::REST_Y);
    EXPECT_FLOAT_EQ(Notice()->gameObject->localScale.x, 1.0f);
}

// Thousands of spins on the virtual clock: every one comes to rest with both pointers over a
// segment of their wheels, reads those segments, and pays their product.
TEST_F(WheelTest, NoSpinRestsOnNoSegment) {
    Harness::Config c;
    c.seed = 11;
    Open(c);
    ShowPopup(Wheel());
    constexpr int SPINS = 2000;
    Wheel()->countSpin = SPINS;
    engine::TriggerProbe* tips[] = {Wheel()->kimquay1->GetComponentInChildren<engine::TriggerProbe>(),
                                    Wheel()->kimquay2->GetComponentInChildren<engine::TriggerProbe>()};
    int lost = 0;
    for (int i = 0; i < SPINS; ++i) {
        const int64_t before = LoginResult::gold;
        Wheel()->OnLuckyClick();
        ASSERT_TRUE(Wheel()->isSpin);
        while (Wheel()->isSpin) h->Steps(1);
        const std::string outer = Kim(1)->colliderObjectName, inner = Kim(2)->colliderObjectName;
        const bool resting = tips[0]->Touching() && tips[1]->Touching() && tips[0]->lastEntered == outer &&
                             tips[1]->lastEntered == inner;
        const float a = PopupLuckyWheel::SegmentValue(outer, 3), b = PopupLuckyWheel::SegmentValue(inner, 4);
        if ((!resting || LoginResult::gold - before != static_cast<int64_t>(a * b)) && ++lost < 5)
            ADD_FAILURE() << "spin " << i << " rests on '" << outer << "' and '" << inner << "'";
    }
    EXPECT_EQ(lost, 0);
}

}  // namespace
