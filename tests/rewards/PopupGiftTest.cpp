#include <string>

#include "RewardsFixture.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "engine/CivilDate.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "lobby/Lobby.h"

namespace {

class GiftTest : public RewardsFixture {
protected:
    std::string Timer() const { return Text(Gift()->txtTimer); }
    std::string GetPicture() const { return Gift()->btnGet->GetComponent<engine::Image>()->sprite; }
    std::string Stored(const std::string& key) const { return h->Store().GetString(key, "<absent>"); }
    static std::string Today() { return engine::CivilDate::KeyDay().Text(); }
    void Reload() {
        h->Engine().Scenes().LoadNow(GameConfig::LobbyScene);
        h->Steps(2);
    }
};

// Harness clock: 2026-01-01 00:00 UTC, local time UTC+7; the splash takes a few seconds.
TEST_F(GiftTest, FirstStartCountsFromTheFirstShowing) {
    Open();
    EXPECT_EQ(h->Store().GetInt("gift" + Today(), 0), 1);
    EXPECT_EQ(Stored("online_time"), "0:0:0");
    const engine::DateTime now = engine::WallClock::UtcNow();
    EXPECT_EQ(Stored("start_time"), "1:0:" + std::to_string(now.minute) + ":" + std::to_string(now.second));

    ShowPopup(Gift());
    EXPECT_EQ(Gift()->gold, 0);
    EXPECT_EQ(Text(Gift()->txtGold), "0");
    EXPECT_EQ(GetPicture(), "btn_grey");
    EXPECT_EQ(h->Store().GetInt(Today(), 0), 1);
    h->Advance(1.0 - SLIDE);
    EXPECT_EQ(Timer(), "00 : 00 : 01");

    // A minute open: 100 gold, claimable, just then and not a step before.
    h->Advance(59.0 - 1.0 / 60);
    EXPECT_EQ(Gift()->gold, 0);
    EXPECT_EQ(GetPicture(), "btn_grey");
    h->Steps(1);
    EXPECT_EQ(Gift()->gold, 100);
    EXPECT_EQ(Timer(), "00 : 01 : 00");
    h->Advance(1);
    EXPECT_EQ(Timer(), "00 : 01 : 01");
    EXPECT_EQ(Text(Gift()->txtGold), "100");
    EXPECT_EQ(GetPicture(), "btn_gold");
}

TEST_F(GiftTest, ReopenedAfterTenMinutesThenClaimed) {
    Open();
    LoginResult::gold = 5000;
    ShowPopup(Gift());
    ClosePopup(Gift());
    h->Advance(600 - 2 * SLIDE);
    ShowPopup(Gift());
    EXPECT_EQ(Gift()->gold, 100);
    EXPECT_EQ(Timer(), "00 : 10 : 00");
    EXPECT_EQ(Text(Gift()->txtGold), "100");

    // The gold and the time it pays for go in one commit: a kill cannot pay the gift twice.
    int commits = 0;
    h->Store().CommittedHook() = [&commits] { ++commits; };
    ASSERT_TRUE(h->TapObject(Gift()->btnGet));
    h->Store().CommittedHook() = nullptr;
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(LoginResult::gold, 5100);
    EXPECT_EQ(StoredGold(), 5100);
    EXPECT_EQ(h->ReopenStore()->GetString("start_time", "<absent>"), "");
    h->Advance(SLIDE);
    EXPECT_EQ(NoticeText(), "You have been online for 0.1666667 hours and received 100 gold!");
    EXPECT_EQ(Gift()->gold, 0);
    EXPECT_EQ(Gift()->minute, 0);
    EXPECT_EQ(Text(Gift()->txtGold), "0");
    EXPECT_EQ(GetPicture(), "btn_grey");
    EXPECT_EQ(Stored("start_time"), "");
    EXPECT_EQ(Stored("online_time"), "");

    // Nothing left to claim: the tap does nothing.
    DismissNotice();
    ASSERT_TRUE(h->TapObject(Gift()->btnGet));
    EXPECT_EQ(LoginResult::gold, 5100);
    EXPECT_FALSE(Shown(Notice()));
}

TEST_F(GiftTest, TheDayStartsOnceAndTheNextDayReplacesIt) {
    Open();
    const std::string start = Stored("start_time");
    const std::string today = Today();
    h->Advance(90);
    Reload();
    EXPECT_EQ(Stored("start_time"), start) << "the second lobby start of the day rewrote the start";
    EXPECT_EQ(h->Store().GetInt("gift" + today, 0), 1);

    engine::WallClock::Advance(86400);
    Reload();
    EXPECT_FALSE(h->Store().HasKey("gift" + today));
    EXPECT_EQ(h->Store().GetInt("gift" + Today(), 0), 1);
    EXPECT_NE(Stored("start_time"), start);
}

// The popup's own day key goes the same way: the day before's is deleted at the first showing.
TEST_F(GiftTest, TheShowingKeyOfTheDayBeforeGoes) {
    Open();
    const std::string yesterday = engine::CivilDate::KeyDay().Yesterday().Text();
    h->Store().SetInt(yesterday, 1);
    ShowPopup(Gift());
    EXPECT_FALSE(h->Store().HasKey(yesterday));
}

// 2026-01-31 23:50 UTC is 06:50 on 1 February in Hanoi. Every day key follows the UTC date, so
// the gift's day ends at midnight UTC, with the month, though the local date stays: ten minutes
// after midnight the popup's first showing of the new day counts from zero again.
TEST_F(GiftTest, TheGiftsDayEndsAtMidnightUtc) {
    Harness::Config c;
    c.wallClockEpoch = 1767225600.0 + 30 * 86400 + 23 * 3600 + 50 * 60;
    Open(c);
    ShowPopup(Gift());
    EXPECT_EQ(Stored("start_time").substr(0, 6), "31:23:");
    ClosePopup(Gift());
    h->Advance(300 - 2 * SLIDE);
    ShowPopup(Gift());
    EXPECT_EQ(Timer(), "00 : 05 : 00") << "the same UTC day counts on";
    ClosePopup(Gift());
    h->Advance(600 - 2 * SLIDE);
    ShowPopup(Gift());
    EXPECT_EQ(engine::WallClock::UtcNow().day, 1);
    EXPECT_EQ(Timer(), "00 : 00 : 00");
    EXPECT_EQ(Gift()->gold, 0);
    EXPECT_EQ(Stored("start_time").substr(0, 4), "1:0:");
}

// A clock set back gives a negative time, or past midnight UTC what reads as a month gone by:
// either way the count restarts from zero and nothing negative or made up shows or pays.
TEST_F(GiftTest, AClockSetBackRestartsTheCount) {
    for (double back : {-600.0, -3600.0}) {
        SCOPED_TRACE(back);
        Open();
        ShowPopup(Gift());
        ClosePopup(Gift());
        h->Advance(120);
        engine::WallClock::Advance(back);
        ShowPopup(Gift());
        EXPECT_EQ(Timer(), "00 : 00 : 00");
        EXPECT_EQ(Gift()->gold, 0);
        EXPECT_EQ(Text(Gift()->txtGold), "0");
        ClosePopup(Gift());
        // Counting goes on from the new start.
        h->Advance(300 - 2 * SLIDE);
        ShowPopup(Gift());
        EXPECT_EQ(Timer(), "00 : 05 : 00");
        EXPECT_EQ(Gift()->gold, 50);
    }
}

// Stored times that are not times count as absent: no crash, nothing made up.
TEST_F(GiftTest, StoredTimesThatDoNotSplitCountAsAbsent) {
    const struct {
        const char* start;
        const char* online;
    } cases[] = {{"garbage", "0:0:0"},
                 {"1:2:3", "0:0:0"},
                 {"1:0:-5:0", "0:0:0"},
                 {"40:0:0:0", "0:0:0"},
                 {"1:0:0:0", "x:0:0"},
                 {"1:0:0:0", "0:0"},
                 // more than one day could have counted
                 {"1:0:0:0", "999999999:0:0"},
                 {"1:0:0:0", "23:59:59"},
                 {"1:0:0:0", "0:0:999999"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.start) + " / " + k.online);
        Open();
        ShowPopup(Gift());
        ClosePopup(Gift());
        h->Advance(60);
        h->Store().SetString("start_time", k.start);
        h->Store().SetString("online_time", k.online);
        ShowPopup(Gift());
        EXPECT_GE(Gift()->gold, 0);
        EXPECT_GE(Gift()->minute, 0);
        EXPECT_LE(Gift()->gold, 10);
    }
}

// However often the popup is asked to show, one counter runs.
TEST_F(GiftTest, OpeningAgainNeverStartsASecondCounter) {
    Open();
    ShowPopup(Gift());
    Gift()->Show();
    Gift()->Close();
    Gift()->Show();  // caught while closing
    h->Advance(10 - SLIDE);
    Gift()->OnEnable();  // a second showing while shown
    h->Advance(10);
    EXPECT_EQ(Timer(), "00 : 00 : 20");
}

// The second lobby layout keeps its own day key, "Gift" with a capital, and opens the same popups.
TEST_F(GiftTest, TheSecondLobbyLayoutKeepsItsOwnDayKey) {
    Harness::Config c;
    c.scene = GameConfig::LobbySceneNew;
    h = std::make_unique<Harness>(c);
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<::Lobby*>(SceneBase::Instance) != nullptr; }, 10));
    h->Steps(2);
    EXPECT_EQ(h->Store().GetInt("Gift" + Today(), 0), 1);
    EXPECT_FALSE(h->Store().HasKey("gift" + Today()));
    auto* lobby = dynamic_cast<::Lobby*>(SceneBase::Instance);
    for (DialogHandler* popup : {lobby->popupGift, lobby->popupLuckyWheel, lobby->popupMission}) {
        ASSERT_NE(popup, nullptr);
        ShowPopup(popup);
        EXPECT_TRUE(Shown(popup));
        EXPECT_FLOAT_EQ(popup->gameObject->anchoredPosition.y, 0.0f);
        ClosePopup(popup);
        EXPECT_FALSE(Shown(popup));
    }
}

}  // namespace
