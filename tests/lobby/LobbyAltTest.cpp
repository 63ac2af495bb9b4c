/*
 * Boots the scene named "Lobby" and checks its tile amounts, the way from a tile to the card
 * table, and the exit and rules popups. Each test calls OpenAlt first, because that creates the
 * harness and sets the lobby pointer which AltTile and the checks read. From there a test taps,
 * advances the virtual clock past a popup's slide or the loading bar, and reads labels, GameStatic
 * or the scene name.
 */
#include <string>

#include "LobbyFixture.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "lobby/Lobby.h"
#include "lobby/TableSourthCard.h"
#include "popups/PopupExitGame.h"
#include "popups/PopupHelp.h"
#include "popups/PopupNotifi.h"

namespace {

// The second lobby layout, reached only with --scene Lobby.
class LobbyAlt : public LobbyFixture {
protected:
    Lobby* lobby = nullptr;

    // Stands in for the fixture's Open, which waits for a LobbyScene; here the wait of up to 10
    // seconds is for a Lobby.
    void OpenAlt() {
        Harness::Config c;
        c.scene = "Lobby";
        h = std::make_unique<Harness>(c);
        ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<Lobby*>(SceneBase::Instance) != nullptr; }, 10));
        lobby = dynamic_cast<Lobby*>(SceneBase::Instance);
        h->Steps(2);
    }
    TableSourthCard* AltTile(size_t k) const { return lobby->listTable.at(k); }
};

TEST_F(LobbyAlt, EightTilesPricedDearestFirst) {
    OpenAlt();
    ASSERT_EQ(lobby->listTable.size(), Lobby::TABLES);
    const char* prices[] = {"$2M", "$2M", "$500", "$500", "$200", "$200", "$50", "$50"};
    // Matched with prices by index: tile 0 shows "$2M" and holds 2,000,000, tile 7 shows "$50" and
    // holds 50.
    const int64_t gold[] = {2'000'000, 2'000'000, 500, 500, 200, 200, 50, 50};
    for (size_t k = 0; k < Lobby::TABLES; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Text(AltTile(k)->txtGoldEnterTable), prices[k]);
        EXPECT_EQ(Text(AltTile(k)->txtCountPlayer), "3/4");
        EXPECT_EQ(AltTile(k)->GoldCuoc(), gold[k]) << "stake and sit-down gold are one amount";
        EXPECT_EQ(AltTile(k)->GoldEnterTable(), gold[k]);
    }
    EXPECT_EQ(h->Label("Lobby/PlayerPanel/Name"), LoginResult::userName);
}

// A tile writes its amount as stake and sit-down gold, leaves the table id alone, and the
// way to the table is the main lobby's: the check, the 3-second bar, the load.
TEST_F(LobbyAlt, ATileLeadsToTheTableTheSameWay) {
    OpenAlt();
    ASSERT_TRUE(h->TapObject(AltTile(0)->gameObject));
    // The amount is written on the tap even though this entry is refused.
    EXPECT_EQ(GameStatic::goldEnterTable, 2'000'000);
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(lobby->popupNotifi)) << "5,000 gold is not a Vip's 2M";
    EXPECT_EQ(Text(lobby->popupNotifi->txtContent),
              Helper::GetText("enought_not_enter_table") + " This table needs 2M gold to sit down.");
    lobby->popupNotifi->Close();
    h->Advance(SLIDE);

    // A marker value: if entering wrote an id, "kept" would be gone. Tile 6 asks 50, which the
    // 5,000 gold covers.
    GameStatic::tableId = "kept";
    ASSERT_TRUE(h->TapObject(AltTile(6)->gameObject));
    EXPECT_EQ(GameStatic::goldBet, 50);
    EXPECT_EQ(GameStatic::goldEnterTable, 50);
    EXPECT_EQ(GameStatic::tableId, "kept");
    EXPECT_TRUE(lobby->IsLeaving());
    EXPECT_FALSE(SoundManager::isSound);
    h->Advance(2.9);
    EXPECT_EQ(h->SceneName(), "Lobby");
    EXPECT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "NorthCardScene"; }, 2));
}

// Its exit button asks first, then fills the bar once more before the game closes.
TEST_F(LobbyAlt, TheExitButtonQuitsAfterTheBar) {
    OpenAlt();
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnNavigator"));
    h->Advance(SLIDE);
    ASSERT_TRUE(Shown(lobby->popupExit));
    ASSERT_TRUE(h->TapObject(lobby->popupExit->btnOk));
    // Just short of the 3-second bar, so no quit yet; the 0.5 below brings it to 3.4 seconds.
    h->Advance(2.9);
    EXPECT_FALSE(h->Engine().QuitRequested());
    EXPECT_TRUE(lobby->popupLoadScene->ActiveInHierarchy());
    h->Advance(0.5);
    EXPECT_TRUE(h->Engine().QuitRequested());
}

TEST_F(LobbyAlt, TheRulesButtonOpensTheRules) {
    OpenAlt();
    ASSERT_TRUE(h->Tap("Lobby/Header/BtnHelp"));
    h->Advance(SLIDE);
    EXPECT_TRUE(Shown(lobby->popupHelp));
}

}  // namespace
