// The Xóc Đĩa round on the virtual clock: the clock and the prompting, the coin cases through the
// table, the payouts, the strip over many rounds, the countdown notice, leaving, and the store
// after every settlement.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "XocDiaFixture.h"
#include "core/Helper.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "popups/PopupNavigator.h"
#include "rules/XocDiaDoors.h"

namespace {

class XocDiaTable : public XocDiaFixture {};

TEST_F(XocDiaTable, TheClockShows30Then29To01AndPromptingStopsWith5Left) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    EXPECT_TRUE(h->IsShown("XocDia/Clock"));
    EXPECT_EQ(h->Label("XocDia/Clock/Timer"), "30");
    EXPECT_TRUE(engine::Scheduler::IsScheduled(table, "UserAutoBet"));
    for (int shown = 29; shown >= 1; --shown) {
        h->Advance(1.0 - STEP);
        EXPECT_EQ(h->Label("XocDia/Clock/Timer"),
                  shown == 29 ? "30" : (shown + 1 < 10 ? "0" : "") + std::to_string(shown + 1))
            << "just before " << shown;
        h->Steps(1);
        const std::string expected = (shown < 10 ? "0" : "") + std::to_string(shown);
        EXPECT_EQ(h->Label("XocDia/Clock/Timer"), expected) << "just after " << shown;
        EXPECT_EQ(engine::Scheduler::IsScheduled(table, "UserAutoBet"), shown > 5) << "with " << shown << " left";
        EXPECT_TRUE(GameStatic::isStartGame) << shown;
    }
    h->Advance(1.0 - STEP);
    EXPECT_TRUE(GameStatic::isStartGame) << "just before the close";
    h->Steps(1);
    EXPECT_FALSE(GameStatic::isStartGame) << "closed after 30 s";
    EXPECT_FALSE(h->IsShown("XocDia/Clock"));
}

// The ring drains evenly over the 30 s: what is left is the share of the time left.
TEST_F(XocDiaTable, TheClockRingDrainsLinearly) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    double elapsed = 0;
    for (double at : {7.5, 15.0, 22.5, 29.0}) {
        h->Advance(at - elapsed);
        elapsed = at;
        EXPECT_NEAR(table->bgCountTime->fillAmount, 1.0 - at / 30.0, 0.01) << at << " s in";
    }
    EXPECT_EQ(h->Label("XocDia/Clock/Timer"), "01");
}

// The navigator drops down beside its button, at the top left, and the back key opens it there too.
TEST_F(XocDiaTable, TheNavigatorOpensBesideItsButton) {
    Open();
    ASSERT_TRUE(h->Tap("XocDia/BtnNavigator"));
    h->Advance(0.4);
    const engine::GameObject* navigator = table->popupNavigator->gameObject;
    ASSERT_TRUE(navigator->ActiveInHierarchy());
    const float left = navigator->WorldPivot().x;  // its pivot is its top left corner now
    EXPECT_LT(left, h->Find("XocDia/BtnNavigator")->WorldPivot().x) << "from the button's side of the screen";
    EXPECT_GT(left, 0.0f) << "inside the screen";
    ASSERT_TRUE(h->Tap("XocDia/BtnNavigator"));
    h->Advance(0.4);
    EXPECT_FALSE(navigator->ActiveInHierarchy());
}

TEST_F(XocDiaTable, DoorClicksOutsideBettingAreRefused) {
    Open();
    ASSERT_FALSE(GameStatic::isStartGame) << "the bowl is still shaking";
    SetMyGold(5'000);
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door0"));
    EXPECT_EQ(h->Label("XocDia/LayerMessanger/PopupMessanger/Text"), Helper::GetText("not_time_bet"));
    EXPECT_EQ(table->Round().DoorTotal(0), 0);
    EXPECT_EQ(LoginResult::gold, 5'000);
}

// The chip is the table's: the selector's choice is what a door tap stakes, and the label shows
// the round's stake.
TEST_F(XocDiaTable, TheSelectedChipIsWhatADoorTapStakes) {
    Open();
    for (size_t s = 1; s < table->PlayerCount(); ++s)
        if (auto* seat = table->Seat(s)) seat->listValueChip.clear();
    SetMyGold(5'000);
    ASSERT_TRUE(UntilBettingOpens());
    EXPECT_EQ(table->ChipValue(), 10);
    ASSERT_TRUE(h->Tap("XocDia/ChipSelector/Chip1000"));
    EXPECT_EQ(table->ChipValue(), 1'000);
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door4"));
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door4"));
    EXPECT_EQ(table->Round().StakeOf(0, 4), 2'000);
    EXPECT_EQ(Door(4)->txtMeGoldBet->text, "2K");
    EXPECT_EQ(LoginResult::gold, 3'000);
}

// The five kinds of result, round after round, through the real table: the doors listed and lit,
// the label that pulses.
TEST_F(XocDiaTable, TheCoinCasesLightTheirDoors) {
    struct Case {
        std::array<int32_t, 4> coins;
        std::vector<int32_t> doors;
    };
    const Case cases[] = {{{0, 0, 0, 0}, {0, 2}},
                          {{1, 1, 1, 1}, {0, 3}},
                          {{1, 0, 0, 0}, {1, 4}},
                          {{1, 1, 1, 0}, {1, 5}},
                          {{1, 1, 0, 0}, {0}}};
    Open();
    for (const Case& c : cases) table->stackedCoins.push_back(c.coins);
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.coins[0]) + std::to_string(c.coins[1]) + std::to_string(c.coins[2]) +
                                 std::to_string(c.coins[3]);
        ASSERT_TRUE(UntilBettingOpens()) << name;
        ASSERT_GE(SecondsUntil([&] { return !table->Round().Winning().empty(); }, 40), 0) << name;
        EXPECT_EQ(table->Round().Winning(), c.doors) << name;
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(Door(d)->IsLit(), std::count(c.doors.begin(), c.doors.end(), d) == 1) << name << " door " << d;
        h->Advance(0.1);
        const bool odd = XocDiaDoors::IsOdd(table->total);
        EXPECT_GT((odd ? table->txtLe : table->txtChan)->gameObject->localScale.x, 1.0f) << name << " pulses";
        EXPECT_EQ((odd ? table->txtChan : table->txtLe)->gameObject->localScale.x, 1.0f) << name;
        ASSERT_TRUE(UntilSettled()) << name;
    }
}

// After the close: the bowl settles (0.3 s), is lifted 3 s later (1 s), the result shows for 6 s
// before the chips gather, and the seats are settled 3 s after that.
TEST_F(XocDiaTable, TheLiftTheGatheringAndTheSettlementFollowTheClose) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    ASSERT_GE(SecondsUntil([] { return !GameStatic::isStartGame; }, 31), 0);
    const double lift = SecondsUntil([&] { return !table->Round().Winning().empty(); }, 10);
    EXPECT_NEAR(lift, 4.3, 2 * STEP);
    const std::string gathering = Helper::GetText("homedesk_cancua");
    const double gather = SecondsUntil([&] { return Banner() == gathering; }, 10);
    EXPECT_NEAR(gather, 6.0, 2 * STEP);
    const double settle = SecondsUntil([&] { return table->Settlements() > 0; }, 10);
    EXPECT_NEAR(settle, 3.0, 2 * STEP);
}

// 100 on all face 0 (pays 10) and 10 on odd with four white coins: 1,100 back for 110 staked.
TEST_F(XocDiaTable, AWinningStakeIsPaidByItsRatioAndSavedAtOnce) {
    Open();
    table->stackedCoins.push_back({0, 0, 0, 0});
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(5'000);
    ASSERT_TRUE(h->Tap("XocDia/ChipSelector/Chip100"));
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door2"));
    ASSERT_TRUE(h->Tap("XocDia/ChipSelector/Chip10"));
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door1"));
    EXPECT_EQ(LoginResult::gold, 4'890);
    EXPECT_EQ(table->Round().StakeOf(0, 2), 100);
    EXPECT_EQ(h->Label("XocDia/Doors/Door2/Me"), "100");
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(LoginResult::gold, 4'890 + 1'100);
    ExpectStoreMatchesProfile("after the settlement");
}

// Rounds 1 to 20 fill the strip; round 21 starts a new one with rounds 17 to 20 still shown, and
// the counts keep every round.
TEST_F(XocDiaTable, TheStripFillsWrapsAndCountsOver21Rounds) {
    Open();
    std::string expected;
    for (int round = 1; round <= 21; ++round) {
        const int k = round % 5;  // 1, 2, 3, 4, 0, ...
        table->stackedCoins.push_back({k > 0, k > 1, k > 2, k > 3});
        expected += XocDiaDoors::IsOdd(k) ? 'O' : 'E';
    }
    for (int round = 1; round <= 20; ++round) ASSERT_TRUE(UntilSettled()) << round;
    EXPECT_EQ(Strip()->ShownCount(), 20u);
    EXPECT_EQ(Strip()->CellSprite(0), XocDiaResult::odd_sprite);
    EXPECT_EQ(Strip()->CellSprite(1), XocDiaResult::even_sprite);
    ASSERT_TRUE(UntilSettled());
    EXPECT_EQ(Strip()->ShownCount(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Strip()->CellSprite(i) == XocDiaResult::odd_sprite ? 'O' : 'E', expected[16 + i]) << "cell " << i;
    const int odd = static_cast<int>(std::count(expected.begin(), expected.end(), 'O'));
    EXPECT_EQ(h->Label("XocDia/History/Counts/OddNumber"), std::to_string(odd));
    EXPECT_EQ(h->Label("XocDia/History/Counts/EvenNumber"), std::to_string(21 - odd));
}

// Settled at T: reset at T + 0.5, the counter at 5 at T + 2.5 (the one notice), at 0 at T + 7.5,
// and the next round 0.4 s later, when the message popup has slid away.
TEST_F(XocDiaTable, TheCountdownAnnouncesTheNextRoundOnce) {
    Open();
    ASSERT_TRUE(UntilSettled());
    const std::string notice = Helper::GetText("game_start_after") + " 5 " + Helper::GetText("second");
    const int64_t started = table->RoundsStarted();
    h->Advance(2.5 - 2 * STEP);
    EXPECT_NE(Banner(), notice) << "just before";
    h->Steps(2);
    EXPECT_EQ(Banner(), notice) << "just after";
    EXPECT_TRUE(table->isShowStartGame);
    int shownAgain = 0;
    std::string last = Banner();
    for (int n = 0; n < static_cast<int>(5.3 / STEP); ++n) {
        h->Steps(1);
        if (Banner() == notice && last != notice) ++shownAgain;
        last = Banner();
    }
    EXPECT_EQ(shownAgain, 0);
    EXPECT_EQ(table->RoundsStarted(), started) << "7.8 s after the settlement";
    h->Advance(0.1 + STEP);
    EXPECT_EQ(table->RoundsStarted(), started + 1) << "7.9 s after";
}

// A door tapped while the message popup slides out brings it back with a refusal; the next
// round starts on time all the same, and only once.
TEST_F(XocDiaTable, ARefusalDuringTheLastCountdownDoesNotHoldUpTheNextRound) {
    Open();
    ASSERT_TRUE(UntilSettled());
    const int64_t started = table->RoundsStarted();
    h->Advance(0.5 + 7.0 + STEP);
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door0"));
    EXPECT_EQ(h->Label("XocDia/LayerMessanger/PopupMessanger/Text"), Helper::GetText("not_time_bet"));
    h->Advance(0.5);
    EXPECT_EQ(table->RoundsStarted(), started + 1) << "0.5 s after the countdown";
    h->Advance(3.0);
    EXPECT_EQ(table->RoundsStarted(), started + 1) << "one round, not two";
    EXPECT_TRUE(UntilBettingOpens());
}

TEST_F(XocDiaTable, TheRoundRestartsWithoutAMessagePopup) {
    Open();
    table->popupMessanger = nullptr;
    ASSERT_TRUE(UntilSettled());
    const int64_t started = table->RoundsStarted();
    EXPECT_GE(SecondsUntil([&] { return table->RoundsStarted() > started; }, 10), 0);
    EXPECT_TRUE(UntilBettingOpens());
}

// The gold of the bets just placed is on disk before the lobby has loaded, and nothing of the
// frozen round changes it afterwards.
TEST_F(XocDiaTable, LeavingStoresTheGoldBeforeTheLobbyLoads) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(5'000);
    ASSERT_TRUE(h->Tap("XocDia/ChipSelector/Chip1000"));
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door0"));
    ASSERT_EQ(LoginResult::gold, 4'000);
    EXPECT_NE(h->Store().FindString("gold0"), "4000") << "not saved at the bet";
    table->LoadScene();
    EXPECT_EQ(h->SceneName(), "DiscShock");
    EXPECT_EQ(h->Store().FindString("gold0"), "4000");
    EXPECT_FALSE(h->Store().HasPendingChanges());
    EXPECT_TRUE(h->IsShown("XocDia/PopupLoading"));
    EXPECT_GE(SecondsUntil([&] { return h->SceneName() == "LobbyScene"; }, 1.0), 0) << "no bar before the load";
    h->Advance(1);
    EXPECT_EQ(LoginResult::gold, 4'000);
    EXPECT_EQ(h->Store().FindString("gold0"), "4000");
}

TEST_F(XocDiaTable, PausingSavesTheGold) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(5'000);
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door1"));
    ASSERT_EQ(LoginResult::gold, 4'990);
    h->Engine().NotifyPause(true);
    // Betting is still open: a paused app the system kills must not lose the stake.
    EXPECT_EQ(h->Store().FindString("gold0"), "5000");
}

// The stake is committed when betting closes, before the bowl lifts: a kill before the close
// loses nothing, a kill after it cannot dodge the result.
TEST_F(XocDiaTable, TheStakesAreCommittedWhenBettingCloses) {
    Open();
    table->stackedCoins.push_back({1, 1, 1, 1});
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(5'000);
    LoginResult::Save(0);
    ASSERT_TRUE(h->Tap("XocDia/ChipSelector/Chip100"));
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door1"));
    ASSERT_EQ(LoginResult::gold, 4'900);
    EXPECT_EQ(h->ReopenStore()->GetString("gold0", ""), "5000") << "a kill now loses nothing";
    ASSERT_GE(SecondsUntil([] { return !GameStatic::isStartGame; }, 40), 0);
    EXPECT_TRUE(table->Round().Winning().empty()) << "the result is not out yet";
    EXPECT_EQ(h->ReopenStore()->GetString("gold0", ""), "4900") << "a kill now cannot dodge the result";
    ASSERT_TRUE(UntilSettled());
    ExpectStoreMatchesProfile("after the settlement");
}

// Closing the app at the table (the scene goes with the engine) keeps the gold of the bets.
TEST_F(XocDiaTable, ClosingTheAppAtTheTableKeepsTheGold) {
    const std::string dir = Harness::MakeTempDir();
    Harness::Config c;
    c.scene = "DiscShock";
    c.dataDir = dir;
    h = std::make_unique<Harness>(c);
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameXocDia*>(SceneBase::Instance) != nullptr; }, 30));
    table = dynamic_cast<GameXocDia*>(SceneBase::Instance);
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(3'000);
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door0"));
    h.reset();
    Harness::Config reopen;
    reopen.dataDir = dir;
    reopen.boot = false;
    EXPECT_EQ(Harness(reopen).Store().FindString("gold0"), "2990");
    std::filesystem::remove_all(dir);
}

// A scene whose strip is missing still plays: the results are only counted, by a strip that
// goes with the scene.
TEST_F(XocDiaTable, WithoutAStripTheResultsAreOnlyCounted) {
    Harness::Config c;
    c.scene = "DiscShockBare";
    h = std::make_unique<Harness>(c);
    h->Engine().Scenes().Register("DiscShockBare", [](engine::Scene& s) {
        engine::Layout::Build("disc_shock", s.Root());
        if (engine::GameObject* strip = s.Root()->Find("XocDia/History")) strip->DestroyNow();
    });
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameXocDia*>(SceneBase::Instance) != nullptr; }, 30));
    table = dynamic_cast<GameXocDia*>(SceneBase::Instance);
    ASSERT_TRUE(UntilSettled());
    ASSERT_NE(Strip(), nullptr);
    EXPECT_EQ(Strip()->totalEven + Strip()->totalOdd, 1);
    EXPECT_FALSE(Strip()->gameObject->SurvivesSceneChange());
    EXPECT_EQ(h->Engine().Scenes().Persistent().Root()->GetComponentInChildren<XocDiaResult>(true), nullptr);
}

// The player plays by itself for twenty rounds: after every settlement the store holds what the
// profile and the seat hold, and no gold goes below 0.
TEST_F(XocDiaTable, AutoplayKeepsTheStoreEqualToTheSeatAfterEverySettlement) {
    Open(7, "en", true);
    SetMyGold(20'000);
    for (int round = 1; round <= 20; ++round) {
        ASSERT_TRUE(UntilSettled()) << round;
        ExpectStoreMatchesProfile("round " + std::to_string(round));
        for (size_t s = 0; s < table->PlayerCount(); ++s) EXPECT_GE(table->GetPlayer(s)->Gold(), 0);
    }
    EXPECT_NE(LoginResult::gold, 20'000) << "the player has played";
}

// From the lobby's Xóc Đĩa control through the loading overlay to a round, and back through the
// navigator's leave row with the gold of the visit stored.
TEST_F(XocDiaTable, FromTheLobbyToARoundAndBack) {
    h = std::make_unique<Harness>();
    ASSERT_TRUE(
        h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene" && h->IsShown("Lobby/Tables/BtnXocDia"); }, 10));
    h->Steps(2);
    ASSERT_TRUE(h->Tap("Lobby/Tables/BtnXocDia"));
    EXPECT_TRUE(h->IsShown("Lobby/PopupLoading"));
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameXocDia*>(SceneBase::Instance) != nullptr; }, 5));
    table = dynamic_cast<GameXocDia*>(SceneBase::Instance);
    ASSERT_TRUE(UntilBettingOpens());
    const int64_t before = LoginResult::gold;
    ASSERT_GE(before, 100);
    ASSERT_TRUE(h->Tap("XocDia/ChipSelector/Chip100"));
    ASSERT_TRUE(h->Tap("XocDia/Doors/Door3"));
    EXPECT_EQ(LoginResult::gold, before - 100);
    ASSERT_TRUE(h->Tap("XocDia/BtnNavigator"));
    h->Advance(0.4);
    ASSERT_TRUE(h->Tap("XocDia/PopupNavigator/BtnLogout"));
    EXPECT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene"; }, 2));
    EXPECT_EQ(h->Store().FindString("gold0"), std::to_string(before - 100));
}

}  // namespace
