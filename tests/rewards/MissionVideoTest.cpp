#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "RewardsFixture.h"
#include "betting/GameBetting.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "core/TavikUtility.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "frame/Player.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupMessanger.h"
#include "rewards/AdColonyManager.h"
#include "rewards/AdmodRewardVideo.h"
#include "rewards/IRewardVideo.h"
#include "rewards/ItemFreeCoin.h"
#include "rewards/VideoAllowance.h"
#include "rewards/Vungle.h"

namespace {

class MissionTest : public RewardsFixture {
protected:
    ItemFreeCoin* Row(const std::string& name) const {
        for (ItemFreeCoin* row : Mission()->listItemVideo)
            if (row->gameObject->name == name) return row;
        return nullptr;
    }
    VideoOverlay* Overlay() const { return Host()->overlay; }
    void Watch(const std::string& row) { ASSERT_TRUE(h->TapObject(Row(row)->btnWatchVideo)); }
    // The video plays to its end; the host's callbacks reach the queue.
    void WatchToTheEnd() {
        ASSERT_TRUE(h->AdvanceUntil([this] { return !Overlay()->IsPlaying(); }, SimulatedHost::VIDEO_SECONDS + 1));
        LetCallbacksArrive();
        h->Advance(SLIDE);
    }
    std::string Ready(const std::string& row) const { return Text(Row(row)->txtReady); }
    // The row's button gives the "video_not_ready" notice and plays nothing.
    void ExpectNotReady(const std::string& row) {
        Watch(row);
        EXPECT_FALSE(Shown(Overlay()));
        LetCallbacksArrive();
        h->Advance(SLIDE);
        EXPECT_EQ(NoticeText(), NOT_READY);
        DismissNotice();
    }
    static constexpr const char* NOT_READY = "No video is available right now. Please try again later.";
    static std::string Thanks(int amount) {
        return "Thanks for watching! You received " + std::to_string(amount) + " gold.";
    }
};

TEST_F(MissionTest, TheRowsSayWhatTheyPay) {
    Open();
    ShowPopup(Mission());
    EXPECT_EQ(Text(Mission()->txtTitler), "Missions");
    EXPECT_EQ(Text(Row("ItemVungLe")->txtContent), "Watch a video to get 3000 gold");
    EXPECT_EQ(Text(Row("ItemAdmod")->txtContent), "Watch a video to get 2000 gold");
}

// A row's button plays no sound: the video that starts (or the notice) is the answer.
TEST_F(MissionTest, TheRowsMakeNoClick) {
    Open();
    ShowPopup(Mission());
    for (const char* row : {"ItemVungLe", "ItemAdmod"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Row(row)->btnWatchVideo->GetComponent<engine::Button>()->clickSound, nullptr);
        Watch(row);
        std::vector<engine::AudioSource*> sounds;
        Mission()->gameObject->GetComponentsInChildren(sounds);
        for (engine::AudioSource* sound : sounds) EXPECT_FALSE(sound->IsPlaying()) << sound->gameObject->name;
        ASSERT_TRUE(h->TapObject(Overlay()->btnClose));
        LetCallbacksArrive();
        h->Advance(VideoAllowance::COOL_DOWN_SECONDS);
    }
    EXPECT_NE(Mission()->btnQuit->GetComponent<engine::Button>()->clickSound, nullptr) << "the close button clicks";
}

// A watched video pays its service's amount, saved at once; each service's video, and two in a
// row, each with its notice.
TEST_F(MissionTest, WatchedVideosPayAndAreSavedAtOnce) {
    Open();
    ShowPopup(Mission());
    const struct {
        const char* row;
        int amount;
    } videos[] = {{"ItemVungLe", 3000}, {"ItemAdmod", 2000}, {"ItemAdmod", 2000}};
    int64_t expected = LoginResult::gold;
    for (const auto& v : videos) {
        SCOPED_TRACE(v.row);
        Watch(v.row);
        EXPECT_TRUE(Shown(Overlay()));
        EXPECT_EQ(Text(Overlay()->txtCountdown), "Reward in 6 s");
        h->Advance(2);
        EXPECT_EQ(Text(Overlay()->txtCountdown), "Reward in 4 s");
        WatchToTheEnd();
        expected += v.amount;
        EXPECT_EQ(LoginResult::gold, expected);
        EXPECT_EQ(StoredGold(), expected);
        EXPECT_EQ(NoticeText(), Thanks(v.amount));
        EXPECT_EQ(h->Label("Lobby/PlayerPanel/Gold/Amount"), TavikUtility::ConvertMoney(expected));
        DismissNotice();
        h->Advance(VideoAllowance::COOL_DOWN_SECONDS);
    }
}

// Closing the video before its end forfeits the reward, by its button or by the back key, which
// the lobby behind does not see meanwhile.
TEST_F(MissionTest, AClosedVideoPaysNothing) {
    Open();
    ShowPopup(Mission());
    Watch("ItemVungLe");
    h->Advance(SimulatedHost::VIDEO_SECONDS - 1);
    ASSERT_TRUE(h->TapObject(Overlay()->btnClose));
    EXPECT_FALSE(Shown(Overlay()));
    LetCallbacksArrive();
    h->Advance(SLIDE);
    EXPECT_EQ(LoginResult::gold, 5000);
    EXPECT_FALSE(Shown(Notice()));

    Watch("ItemAdmod");
    h->Advance(1);
    h->Back();
    EXPECT_FALSE(Shown(Overlay()));
    LetCallbacksArrive();
    h->Advance(SLIDE);
    EXPECT_EQ(LoginResult::gold, 5000);
    EXPECT_FALSE(Shown(Lobby()->popupExit));
    // With the video gone the back key is the lobby's again.
    h->Back();
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(Lobby()->popupExit));
}

// A video's outcome reaches the game from the host's thread only through the main-thread
// queue: nothing changes until the next step drains it.
TEST_F(MissionTest, CallbacksTakeEffectOnlyWhenTheQueueDrains) {
    Open();
    ShowPopup(Mission());
    Watch("ItemAdmod");
    ASSERT_TRUE(h->AdvanceUntil([this] { return !Overlay()->IsPlaying(); }, SimulatedHost::VIDEO_SECONDS + 1));
    Host()->WaitForCallbacks();
    EXPECT_GT(engine::MainThreadQueue::Pending(), 0u);
    EXPECT_EQ(LoginResult::gold, 5000);
    h->Steps(1);
    EXPECT_EQ(LoginResult::gold, 7000);
}

TEST_F(MissionTest, NoVideoGivesTheNotReadyNotice) {
    Harness::Config c;
    c.videos = false;
    Open(c);
    ShowPopup(Mission());
    for (const char* row : {"ItemVungLe", "ItemAdmod"}) {
        SCOPED_TRACE(row);
        Watch(row);
        EXPECT_FALSE(Shown(Overlay()));
        LetCallbacksArrive();
        h->Advance(SLIDE);
        EXPECT_EQ(NoticeText(), "No video is available right now. Please try again later.");
        EXPECT_EQ(LoginResult::gold, 5000);
        EXPECT_EQ(Ready(row), "");
        DismissNotice();
    }
}

// After a video its service needs its cool-down before the next one: until then the row counts
// down and the button answers "not ready"; the other service is not held up.
TEST_F(MissionTest, AServiceCoolsDownAfterEachVideo) {
    Open();
    ShowPopup(Mission());
    EXPECT_EQ(Ready("ItemAdmod"), "A video is ready");
    Watch("ItemAdmod");
    ASSERT_TRUE(h->AdvanceUntil([this] { return !Overlay()->IsPlaying(); }, SimulatedHost::VIDEO_SECONDS + 1));
    const double end = engine::WallClock::EpochSeconds();
    LetCallbacksArrive();
    DismissNotice();
    EXPECT_EQ(LoginResult::gold, 7000);
    EXPECT_EQ(Ready("ItemAdmod"), "Next video in 2:00");
    EXPECT_EQ(Ready("ItemVungLe"), "A video is ready");
    ExpectNotReady("ItemAdmod");

    const auto advanceTo = [this, end](double sinceEnd) {
        h->Advance(end + sinceEnd - engine::WallClock::EpochSeconds());
    };
    advanceTo(VideoAllowance::COOL_DOWN_SECONDS - 61);
    EXPECT_EQ(Ready("ItemAdmod"), "Next video in 1:01");
    advanceTo(VideoAllowance::COOL_DOWN_SECONDS - 2);
    ExpectNotReady("ItemAdmod");
    advanceTo(VideoAllowance::COOL_DOWN_SECONDS - 0.5);
    EXPECT_EQ(Ready("ItemAdmod"), "Next video in 0:01");
    advanceTo(VideoAllowance::COOL_DOWN_SECONDS + 0.1);
    EXPECT_EQ(Ready("ItemAdmod"), "A video is ready");
    Watch("ItemAdmod");
    WatchToTheEnd();
    EXPECT_EQ(LoginResult::gold, 9000);
}

// Each service fills DAILY_VIDEOS times a day (a video closed early counts too); then the row
// says so and the button answers "not ready" until the next local day.
TEST_F(MissionTest, EachServiceHasADailyCap) {
    Open();
    ShowPopup(Mission());
    for (int i = 0; i < VideoAllowance::DAILY_VIDEOS; ++i) {
        SCOPED_TRACE(i);
        Watch("ItemVungLe");
        if (i == 0) {
            h->Advance(1);
            ASSERT_TRUE(h->TapObject(Overlay()->btnClose));
            LetCallbacksArrive();
        } else {
            WatchToTheEnd();
        }
        DismissNotice();
        h->Advance(VideoAllowance::COOL_DOWN_SECONDS);
    }
    EXPECT_EQ(LoginResult::gold, 5000 + 3000 * (VideoAllowance::DAILY_VIDEOS - 1));
    EXPECT_EQ(Ready("ItemVungLe"), "No more videos today");
    EXPECT_EQ(Ready("ItemAdmod"), "A video is ready");
    ExpectNotReady("ItemVungLe");

    engine::WallClock::Advance(24 * 3600);
    h->Steps(1);
    EXPECT_EQ(Ready("ItemVungLe"), "A video is ready");
    Watch("ItemVungLe");
    EXPECT_TRUE(Shown(Overlay()));
}

// A row wired to a service that is gone says so at once; a row with another name does nothing.
TEST_F(MissionTest, AMissingServiceOrAnUnknownRow) {
    Open();
    ShowPopup(Mission());
    engine::GameObject* other =
        engine::Layout::Clone(Row("ItemAdmod")->gameObject, Row("ItemAdmod")->gameObject->Parent());
    other->name = "ItemDaily";
    other->anchoredPosition = {0, 0};
    h->Steps(2);
    ASSERT_TRUE(h->TapObject(other->GetComponent<ItemFreeCoin>()->btnWatchVideo));
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(Overlay()));
    EXPECT_FALSE(Shown(Notice()));
    EXPECT_EQ(Text(other->GetComponent<ItemFreeCoin>()->txtContent), "Watch a video to get 2000 gold");
    engine::GameObject::Destroy(other);

    engine::GameObject::Destroy(Vungle::Instance->gameObject);
    h->Steps(1);
    ASSERT_EQ(Vungle::Instance, nullptr);
    Watch("ItemVungLe");
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(Overlay()));
    EXPECT_EQ(NoticeText(), "No video is available right now. Please try again later.");
}

// A reward that arrives while a table is shown appears in that table's own message: the card
// table's notice popup, a betting table's message banner; the seat shows the new gold.
TEST_F(MissionTest, AVideoCompletedWhileATableIsShown) {
    for (const char* scene : {"NorthCardScene", "DiskShakeScene", "DiscShock"}) {
        SCOPED_TRACE(scene);
        Open();
        h->Engine().Scenes().LoadNow(scene);
        h->Steps(2);
        auto* table = dynamic_cast<Game*>(SceneBase::Instance);
        ASSERT_NE(table, nullptr);
        IRewardVideo callbacks;
        std::thread native([&callbacks] { callbacks.Invoke("onRewarded", {}); });
        native.join();
        EXPECT_EQ(LoginResult::gold, 5000);
        h->Steps(1);
        h->Advance(SLIDE);
        EXPECT_EQ(LoginResult::gold, 7000);
        EXPECT_EQ(StoredGold(), 7000);
        const DialogHandler* message = nullptr;
        std::string text;
        if (auto* cards = dynamic_cast<GameNorthCard*>(table)) {
            message = cards->popupNotify;
            text = Text(cards->popupNotify->txtContent);
        } else if (auto* betting = dynamic_cast<GameBetting*>(table)) {
            message = betting->popupMessanger;
            text = Text(betting->popupMessanger->txtNotify);
        }
        ASSERT_TRUE(Shown(message));
        EXPECT_EQ(text, Thanks(2000));
        EXPECT_EQ(table->getMe()->Gold(), 7000);
    }
}

// The services exist once per run: the lobby's copies remove themselves, and the ones the
// splash made are still there after a table and back.
TEST_F(MissionTest, TheServicesExistOncePerRun) {
    Open();
    AdmodRewardVideo* admod = AdmodRewardVideo::Instance;
    Vungle* vungle = Vungle::Instance;
    ASSERT_NE(admod, nullptr);
    ASSERT_NE(vungle, nullptr);
    for (const std::string& scene : {std::string("NorthCardScene"), GameConfig::LobbyScene}) {
        h->Engine().Scenes().LoadNow(scene);
        h->Steps(2);
    }
    EXPECT_EQ(AdmodRewardVideo::Instance, admod);
    EXPECT_EQ(Vungle::Instance, vungle);
    std::vector<AdmodRewardVideo*> admods;
    std::vector<Vungle*> vungles;
    std::vector<AdColonyManager*> colonies;
    for (engine::GameObject* root :
         {h->Engine().Scenes().Current()->Root(), h->Engine().Scenes().Persistent().Root()}) {
        root->GetComponentsInChildren(admods);
        root->GetComponentsInChildren(vungles);
        root->GetComponentsInChildren(colonies);
    }
    EXPECT_EQ(admods.size(), 1u);
    EXPECT_EQ(vungles.size(), 1u);
    EXPECT_EQ(colonies.size(), 1u);
    // The video still plays and pays after the scene changes.
    ShowPopup(Mission());
    Watch("ItemVungLe");
    WatchToTheEnd();
    EXPECT_EQ(LoginResult::gold, 8000);
}

// The in-app SDK's service plays on the same overlay and pays through the queue as well.
TEST_F(MissionTest, TheInAppServicePaysThroughTheQueueToo) {
    Open();
    ASSERT_NE(AdColonyManager::Instance, nullptr);
    EXPECT_TRUE(AdColonyManager::Instance->IsReady());
    AdColonyManager::Instance->Show();
    EXPECT_TRUE(Shown(Overlay()));
    WatchToTheEnd();
    EXPECT_EQ(LoginResult::gold, 7000);
    EXPECT_EQ(NoticeText(), Thanks(2000));

    // It has a cool-down of its own too.
    DismissNotice();
    EXPECT_FALSE(AdColonyManager::Instance->IsReady());
    h->Advance(VideoAllowance::COOL_DOWN_SECONDS);
    EXPECT_TRUE(AdColonyManager::Instance->IsReady());

    Harness::Config none;
    none.videos = false;
    Open(none);
    AdColonyManager::Instance->Show();
    h->Advance(SLIDE);
    EXPECT_EQ(NoticeText(), "No video is available right now. Please try again later.");
}

}  // namespace
