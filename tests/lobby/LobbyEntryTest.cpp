#include <string>

#include "LobbyFixture.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "frame/Player.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupNotifi.h"

namespace {

using LobbyEntry = LobbyFixture;

struct EntryCase {
    const char* name;
    const char* tier;
    int64_t gold;
    bool enters;
};

// The sit-down gold is enough; one gold less is not. The landlord's two hundred million is
// compared in 64 bits like every other amount.
TEST_F(LobbyEntry, TheEntryCheckLetsInExactlyTheSitDownGold) {
    const EntryCase cases[] = {
        {"common folk, exactly 200", "BtnBinhDan", 200, true},
        {"common folk, 199", "BtnBinhDan", 199, false},
        {"landlord, exactly 200M", "BtnDiaChu", 200'000'000, true},
        {"landlord, one less", "BtnDiaChu", 199'999'999, false},
        {"tenant, 5000 million", "BtnTaDien", 5'000'000'000, true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_TRUE(TapTier(c.tier));
        SetGold(c.gold);
        h->Steps(1);
        EXPECT_EQ(Tile(2)->objLocked->ActiveSelf(), !c.enters) << "the padlock tells before the tap";
        ASSERT_TRUE(TapTile(2));
        EXPECT_EQ(GameStatic::goldEnterTable, Tile(2)->GoldEnterTable()) << "written before the check";
        EXPECT_EQ(GameStatic::goldBet, Tile(2)->GoldCuoc());
        h->Advance(SLIDE);
        PopupNotifi* notice = Scene()->popupNotifi;
        EXPECT_EQ(Shown(notice), !c.enters);
        EXPECT_EQ(Scene()->popupLoadScene->ActiveInHierarchy(), c.enters);
        if (!c.enters) {
            EXPECT_EQ(Text(notice->txtTitler), Helper::GetText("notifi"));
            const bool noTableAtAll = c.gold < 200;
            EXPECT_EQ(Text(notice->txtContent),
                      Helper::GetText("enought_not_enter_table") + " This table needs " +
                          MoneyText::GetMoneyFloat(Tile(2)->GoldEnterTable()) + " gold to sit down." +
                          (noTableAtAll ? " No table is open to you yet: get free gold from the Gift, the Lucky "
                                          "Wheel and the Missions!"
                                        : ""));
            EXPECT_EQ(notice->btnSure->ActiveInHierarchy(), !noTableAtAll) << "one button unless missions help";
            EXPECT_EQ(notice->btnOk->ActiveInHierarchy(), noTableAtAll);
            EXPECT_TRUE(SoundManager::isSound) << "the player stays, so do the effects";
            h->Advance(4);
            EXPECT_EQ(h->SceneName(), "LobbyScene");
        } else {
            EXPECT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "NorthCardScene"; }, 6));
        }
    }
}

// Short of every table, the notice's Missions button opens the missions; the next notice has
// its usual buttons again.
TEST_F(LobbyEntry, ThePlayerWhoCanAffordNoTableIsSentToTheMissions) {
    Open();
    SetGold(150);
    ASSERT_TRUE(TapTile(0));
    h->Advance(SLIDE);
    PopupNotifi* notice = Scene()->popupNotifi;
    ASSERT_TRUE(Shown(notice));
    EXPECT_EQ(h->Label("Lobby/LayerNotifi/PopupNotifi/BtnOk/Label"), "Missions");
    EXPECT_EQ(h->Label("Lobby/LayerNotifi/PopupNotifi/BtnCancel/Label"), "Close");
    ASSERT_TRUE(h->TapObject(notice->btnOk));
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(notice));
    EXPECT_TRUE(Shown(Scene()->popupMission));
    Scene()->popupMission->Close();
    h->Advance(SLIDE);

    // Closing instead opens nothing; an ordinary question keeps its own captions.
    ASSERT_TRUE(TapTile(0));
    h->Advance(SLIDE);
    ASSERT_TRUE(h->TapObject(notice->btnCancel));
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(notice));
    EXPECT_FALSE(Shown(Scene()->popupMission));
    Scene()->ShowNotifiPopup("Notice", "Two buttons", false, true);
    h->Advance(SLIDE);
    EXPECT_EQ(h->Label("Lobby/LayerNotifi/PopupNotifi/BtnOk/Label"), Helper::GetText("ok"));
    EXPECT_EQ(h->Label("Lobby/LayerNotifi/PopupNotifi/BtnCancel/Label"), Helper::GetText("cancel"));
    ASSERT_TRUE(h->TapObject(notice->btnOk));
    h->Advance(SLIDE);
    EXPECT_FALSE(Shown(Scene()->popupMission));
}

// The bar fills for three seconds before the table starts loading, effects are off from the
// tap on, and a second tap while the bar runs changes nothing.
TEST_F(LobbyEntry, TheBarRunsThreeSecondsThenTheTableLoads) {
    Open();
    ASSERT_TRUE(TapTile(1));
    ASSERT_TRUE(Scene()->popupLoadScene->ActiveInHierarchy());
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_EQ(h->Label("Lobby/PopupLoading/Label"), Helper::GetText("load_txt"));
    h->Advance(1.5);
    const float halfway = Scene()->progress->localScale.x;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 1.0f);
    Tile(1)->OnClickEnterTable();  // as a second tap would
    h->Steps(1);
    EXPECT_GE(Scene()->progress->localScale.x, halfway) << "the bar does not start over";
    h->Advance(1.4);
    EXPECT_EQ(h->SceneName(), "LobbyScene") << "not before 3 s";
    EXPECT_EQ(GameStatic::tableId, "A002");
    EXPECT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "NorthCardScene"; }, 2));
}

// The whole way: start-up, a tier, a tile, the table with its caption, a hand played, back to
// the lobby showing the gold the table paid out, and the tier bar back on the common folk.
TEST_F(LobbyEntry, FromTheLobbyToATableAndBackWithTheNewGold) {
    Harness::Config c;
    c.autoplay = true;
    c.seed = 11;
    h = std::make_unique<Harness>(c);
    EXPECT_EQ(h->SceneName(), "SplashScene");
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene"; }, 8));
    h->Steps(2);
    ASSERT_TRUE(TapTier("BtnDaiGia"));
    ASSERT_EQ(LoginResult::gold, 5000) << "the tycoon's sit-down gold, exactly";
    ASSERT_TRUE(TapTile(1));
    ASSERT_TRUE(h->AdvanceUntil([&] { return dynamic_cast<GameNorthCard*>(SceneBase::Instance) != nullptr; }, 6));
    EXPECT_EQ(GameStatic::goldBet, 500);
    EXPECT_EQ(GameStatic::goldEnterTable, 5000);
    EXPECT_EQ(GameStatic::tableId, "R002");
    EXPECT_EQ(GameStatic::gameId, "DADE");
    auto* table = dynamic_cast<GameNorthCard*>(SceneBase::Instance);
    EXPECT_EQ(Text(table->txtTableId).rfind("ID:R002 DADE 500", 0), 0u) << Text(table->txtTableId);

    ASSERT_TRUE(h->AdvanceUntil([&] { return table->IsSettled(); }, 900)) << "a hand played to its end";
    const int64_t paid = table->Seat(0)->Gold();
    EXPECT_EQ(LoginResult::gold, paid);
    EXPECT_NE(paid, 5000) << "the hand moved money";

    ASSERT_TRUE(h->TapObject(table->btnNavigator->gameObject));
    h->Advance(SLIDE);
    ASSERT_TRUE(h->TapObject(table->popupExit->btnOk));
    ASSERT_TRUE(h->AdvanceUntil([&] { return dynamic_cast<LobbyScene*>(SceneBase::Instance) != nullptr; }, 8));
    h->Steps(2);
    EXPECT_EQ(LoginResult::gold, paid);
    EXPECT_EQ(h->Label("Lobby/PlayerPanel/Gold/Amount"), Text(Scene()->playerInfo->txtGold));
    EXPECT_EQ(Scene()->playerInfo->Gold(), paid);
    EXPECT_EQ(h->Store().FindString("gold0"), std::to_string(paid));
    EXPECT_EQ(Tile(0)->id, "A001") << "the tier bar starts on the common folk again";
    EXPECT_TRUE(SoundManager::isSound);
}

// A tile whose way out is not wired only writes the stake and the sit-down gold.
TEST_F(LobbyEntry, ATileWithoutCallbackOnlyWritesTheSettings) {
    Open();
    ASSERT_TRUE(TapTier("BtnTaDien"));
    Tile(3)->_clickCallback = nullptr;
    GameStatic::tableId = "before";
    ASSERT_TRUE(TapTile(3));
    EXPECT_EQ(GameStatic::goldBet, 100'000);
    EXPECT_EQ(GameStatic::goldEnterTable, 2'000'000);
    EXPECT_EQ(GameStatic::tableId, "before");
    EXPECT_FALSE(Scene()->IsLeaving());
}

}  // namespace
