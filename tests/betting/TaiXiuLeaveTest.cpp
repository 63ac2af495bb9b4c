// Leaving the table, pausing and closing the app: what is stored is what the player holds.
#include <filesystem>

#include "TaiXiuFixture.h"
#include "betting/HomeDesk.h"
#include "betting/TaiXiuThongKe.h"
#include "betting/ThongKe1.h"
#include "core/Helper.h"
#include "engine/Scene.h"
#include "engine/SqlitePrefs.h"
#include "popups/PopupNavigator.h"

namespace {

// Plays the ways out of the table and compares the gold in the store with the gold in memory.
// BetAFew brings the player to a known state, 18'900 in hand with 1'100 on the doors, and a test
// then leaves, pauses or shuts down from there. The table pointer belongs to the scene, so after a
// scene change or a harness reset it must be looked up again before use.
class TaiXiuLeave : public TaiXiuFixture {
protected:
    engine::GameObject* FindInScene(const std::string& name) const {
        auto* scene = h->Engine().Scenes().Current();
        return scene ? scene->Root()->FindDeep(name) : nullptr;
    }
    // 20'000 - 1'000 - 100 leaves 18'900, the figure the tests look for in the store. An ASSERT
    // here ends this helper, not the test that called it.
    void BetAFew() {
        QuietBettors();
        SetMyGold(20'000);
        ASSERT_TRUE(UntilBettingOpens());
        Bet(0, 1'000);
        Bet(9, 100);
        ASSERT_EQ(LoginResult::gold, 18'900);
    }
};

TEST_F(TaiXiuLeave, LeavingFreezesTheRoundBeforeItSaves) {
    Open();
    BetAFew();
    h->Advance(1.0);
    // The scene changes some time later, so the checks up to the wait still run at the table and
    // can use its seats and doors.
    table->LoadScene();
    EXPECT_FALSE(GameStatic::isStartGame);
    EXPECT_EQ(StoredGold(), 18'900) << "saved as the lobby will show it";
    Bet(3, 10);
    EXPECT_EQ(table->Round().DoorTotal(3), 0) << "no door takes a chip";
    for (size_t s = 1; s < table->PlayerCount(); ++s) EXPECT_FALSE(Seat(static_cast<int>(s))->isBet);
    table->LoadScene();  // a second leave is ignored
    // Read before the scene changes, because the table must not be touched once the lobby has
    // replaced it.
    const int64_t settled = table->Settlements();
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene"; }, 10));
    EXPECT_EQ(settled, 0);
    EXPECT_EQ(LoginResult::gold, 18'900);
    EXPECT_EQ(StoredGold(), 18'900);
    ASSERT_NE(SceneBase::Instance, nullptr);
    EXPECT_EQ(HomeDesk::Of(SceneBase::Instance->gameObject), nullptr);
    EXPECT_EQ(TaiXiuThongKe::Of(SceneBase::Instance->gameObject), nullptr);
}

// The leave control opens the table's menu: the back key (or its close button) only closes
// it, its leave button leaves the table with the gold saved.
TEST_F(TaiXiuLeave, TheTableMenuLeavesOrCloses) {
    Open();
    BetAFew();
    const std::string menu = "DiskShake/LayerMenu/PopupMenu";
    ASSERT_TRUE(h->Tap("DiskShake/BtnLeave"));
    h->Advance(0.4);
    ASSERT_TRUE(h->IsShown(menu));
    EXPECT_EQ(h->Label(menu + "/Titler"), Helper::GetText("menu_titler"));
    // Three ways out of the menu: the back key and BtnQuit close it and stay at the table,
    // BtnLogOut goes to the lobby.
    h->Back();
    h->Advance(0.4);
    EXPECT_FALSE(h->IsShown(menu));
    EXPECT_FALSE(table->popupNavigator->IsShown()) << "the back key closed the menu, nothing more";
    EXPECT_EQ(h->SceneName(), "DiskShakeScene");

    ASSERT_TRUE(h->Tap("DiskShake/BtnLeave"));
    h->Advance(0.4);
    ASSERT_TRUE(h->Tap(menu + "/BtnQuit"));
    h->Advance(0.4);
    EXPECT_FALSE(h->IsShown(menu));
    EXPECT_EQ(h->SceneName(), "DiskShakeScene");

    ASSERT_TRUE(h->Tap("DiskShake/BtnLeave"));
    h->Advance(0.4);
    ASSERT_TRUE(h->Tap(menu + "/BtnLogOut"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene"; }, 10));
    EXPECT_EQ(StoredGold(), 18'900);
}

TEST_F(TaiXiuLeave, PausingTheAppSavesTheGold) {
    Open();
    BetAFew();
    // The player holds 18'900 and has 1'100 on open doors; the pause stores the sum, 20'000.
    h->Engine().NotifyPause(true);
    // Betting is still open: a paused app the system kills must not lose the stakes.
    EXPECT_EQ(StoredGold(), 20'000);
}

TEST_F(TaiXiuLeave, ClosingTheAppAtTheTableSavesTheGold) {
    Harness::Config c;
    c.dataDir = Harness::MakeTempDir();
    Open(c);
    BetAFew();
    // Shuts the app down in mid-round. StoredGold needs a live harness, so the database is opened
    // directly afterwards.
    h.reset();
    auto store = engine::SqlitePrefs::Open(c.dataDir + "/dade.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("gold0", ""), "18900");
    // The store is closed before its directory is deleted, and the error code keeps a failed
    // cleanup from throwing.
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(c.dataDir, ec);
}

TEST_F(TaiXiuLeave, ASecondVisitFromTheLobbyReachesItsOwnPopups) {
    Open();
    table->LoadScene();
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene"; }, 10));
    h->Advance(0.5);
    engine::GameObject* entry = FindInScene("BtnTaiXiu");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->ActiveInHierarchy()) << "the lobby offers the table now that it exists";
    ASSERT_TRUE(h->TapObject(entry));
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameTaiXiu*>(SceneBase::Instance) != nullptr; }, 15));
    // The first table went with its scene, so the pointer is taken afresh. The popups found
    // through it must belong to the current scene, not to the first visit.
    table = dynamic_cast<GameTaiXiu*>(SceneBase::Instance);
    TaiXiuThongKe* stats = TaiXiuThongKe::Of(table->gameObject);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->gameObject->OwnerScene(), h->Engine().Scenes().Current());
    ASSERT_NE(HomeDesk::Of(table->gameObject), nullptr);
    EXPECT_EQ(HomeDesk::Of(table->gameObject)->gameObject->OwnerScene(), h->Engine().Scenes().Current());
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(stats->thongke1->listKetQuaXucxacTong.size(), 1u) << "a fresh visit starts empty";
}

}  // namespace
