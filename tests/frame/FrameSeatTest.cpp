// The seat and table base as the card table uses it: who sits down with what gold, the caption,
// the floating message, the walk-out of a broke computer player and the stranger who replaces it.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/TableFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/Game.h"
#include "frame/Player.h"
#include "frame/PlayerInfoConfig.h"

namespace {

// Adds an opening with a chosen stake, entry gold and table id, which the computer players' gold
// and the caption depend on.
class FrameSeat : public TableFixture {
protected:
    void OpenAt(int64_t goldBet, int64_t goldEnterTable, const std::string& tableId, const std::string& lang = "en") {
        Open(
            false, 3,
            [&] {
                GameStatic::goldBet = goldBet;
                GameStatic::goldEnterTable = goldEnterTable;
                GameStatic::tableId = tableId;
            },
            lang);
    }
};

TEST_F(FrameSeat, ComputersSitDownWithTwentyToFortyNineTimesTheEntryGold) {
    OpenAt(100, 1000, "Y002");
    // Seats 1 to 3 are the computer players; seat 0 is the local player and takes its name from
    // LoginResult.
    for (int s = 1; s < 4; ++s) {
        const Player* seat = Seat(s);
        EXPECT_EQ(seat->Id(), s);
        EXPECT_EQ(seat->RoomId(), 1);
        // Whole multiples of the entry gold of 1000, from 20 to 49 times.
        EXPECT_EQ(seat->Gold() % 1000, 0) << "seat " << s;
        EXPECT_GE(seat->Gold(), 20'000) << "seat " << s;
        EXPECT_LE(seat->Gold(), 49'000) << "seat " << s;
        EXPECT_FALSE(seat->UserName().empty());
        // rfind with position 0 matches only at the start, so this tests for a prefix.
        EXPECT_EQ(seat->PathAvatar().rfind("avatar", 0), 0u);
    }
    EXPECT_EQ(Seat(0)->UserName(), LoginResult::userName);
    EXPECT_EQ(Seat(0)->Gold(), 5000);
    EXPECT_EQ(h->Label("NorthCard/Seats/Seat0/Gold"), "5K");
    EXPECT_EQ(h->Label("NorthCard/TableId"), "ID:Y002 DADE 100GOLD");
}

// Whoever sits down, and whoever replaces a broke player, wears a face that goes with the name.
TEST_F(FrameSeat, EveryComputersNameGoesWithItsFace) {
    // Names depend on the seed, so eight seeds with three computers each check 24 pairs of name
    // and face.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Open(false, static_cast<uint64_t>(seed));
        for (int s = 1; s < 4; ++s) {
            const auto& names = PlayerInfoConfig::PlayerListName;
            const auto at = std::find(names.begin(), names.end(), Seat(s)->UserName());
            // Stops here for an unknown name, because its index would lie past the end of the
            // avatar table.
            ASSERT_NE(at, names.end()) << Seat(s)->UserName();
            // PlayerNameAvatar runs parallel to PlayerListName: the name's index gives the index
            // of its face in PlayerListAvatar.
            const int avatar = PlayerInfoConfig::PlayerNameAvatar[static_cast<size_t>(at - names.begin())];
            EXPECT_EQ(Seat(s)->PathAvatar(), PlayerInfoConfig::PlayerListAvatar[static_cast<size_t>(avatar)])
                << "seed " << seed << ": " << Seat(s)->UserName();
        }
        h.reset();
    }
}

TEST_F(FrameSeat, TheCaptionShowsTheCoinWordInCapitals) {
    OpenAt(2'000'000, 200'000'000, "L003", "vi");
    EXPECT_EQ(h->Label("NorthCard/TableId"), "ID:L003 DADE 2MVÀNG");
    GameStatic::tableId = "";
    // The caption is rebuilt from GameStatic only on this call. With an empty id, "ID:" stays and
    // the stake follows; only the beginning is compared.
    table->SetTableId();
    EXPECT_EQ(h->Label("NorthCard/TableId").rfind("ID: DADE ", 0), 0u) << h->Label("NorthCard/TableId");
}

TEST_F(FrameSeat, EnteredWithNoTileTheTablePlaysAtTheLowestStake) {
    // No callback picks a table here, so the stake, the entry gold and the id are the defaults.
    Open();
    EXPECT_EQ(GameStatic::goldBet, 50);
    EXPECT_EQ(GameStatic::goldEnterTable, 200);
    EXPECT_EQ(h->Label("NorthCard/TableId"), "ID:A001 DADE 50GOLD");
}

TEST_F(FrameSeat, GoldNeverGoesBelowZeroAndSeatZeroWearsTheProfilesAvatar) {
    Open();
    Seat(2)->SetInfo(2, 1, "someone", "avatar4", -5, 0, 0, 0);
    EXPECT_EQ(Seat(2)->Gold(), 0);
    EXPECT_EQ(h->Label("NorthCard/Seats/Seat2/Gold"), "0");
    // Set before SetInfo, which for seat 0 shows this avatar instead of the "avatar6" passed to
    // it; seat 2 shows the one it is given.
    LoginResult::pathAvatar = "avatar3";
    Seat(0)->SetInfo(0, 0, "me", "avatar6", 10, 0, 0, 0);
    EXPECT_EQ(h->Find("NorthCard/Seats/Seat0/Avatar")->GetComponent<engine::Image>()->sprite, "avatar3");
    EXPECT_EQ(h->Find("NorthCard/Seats/Seat2/Avatar")->GetComponent<engine::Image>()->sprite, "avatar4");
}

TEST_F(FrameSeat, AFloatingMessageRisesForFourSecondsThenGoesBack) {
    Open();
    engine::GameObject* label = h->Find("NorthCard/Seats/Seat1/Notify");
    // Taken before ShowNotify, which starts moving the label.
    const engine::Vec3 rest = label->LocalPosition();
    Seat(1)->ShowNotify("+1K");
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(h->Label("NorthCard/Seats/Seat1/Notify"), "+1K");
    // One step short of four seconds the label is still shown and has covered over nine tenths of
    // its rise; two steps later it is hidden and back in place.
    h->Advance(4.0 - STEP);
    EXPECT_TRUE(label->ActiveSelf());
    // The table lays out a short rise, so the amount stays in the seat's own place.
    EXPECT_LT(Seat(1)->notifyRise, Player::NOTIFY_RISE);
    EXPECT_GT(label->LocalPosition().y, rest.y + 0.9f * Seat(1)->notifyRise);
    EXPECT_LE(label->LocalPosition().y, rest.y + Seat(1)->notifyRise);
    h->Advance(2 * STEP);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(label->LocalPosition(), rest);
}

TEST_F(FrameSeat, OnlyABrokeComputerPlayerLeaves) {
    Open();
    // Neither leaves: seat 0 is broke but is the local player, and seat 2 still has 1 gold. The 5
    // s wait is longer than the 4 s a leaver may take to stand up.
    Seat(0)->Gold(0);
    Seat(0)->Leave();
    Seat(2)->Gold(1);
    Seat(2)->Leave();
    h->Advance(5);
    EXPECT_TRUE(Seat(0)->isRemaker);
    EXPECT_TRUE(Seat(2)->isRemaker);
    EXPECT_EQ(Seat(2)->Gold(), 1);

    Seat(2)->Gold(0);
    const engine::Vec2 seated = Seat(2)->gameObject->anchoredPosition;
    Seat(2)->Leave();
    // Turns false as soon as the player starts to leave and true again once the replacement sits.
    EXPECT_FALSE(Seat(2)->isRemaker);
    h->Advance(3.0 - STEP);
    EXPECT_EQ(Seat(2)->gameObject->anchoredPosition, seated) << "it takes 3 or 4 s to stand up";
    // Brings the total to 4 s, the longest wait, so the player must be at the away position by
    // now.
    h->Advance(1.0 + STEP);
    EXPECT_EQ(Seat(2)->gameObject->LocalPosition().x, Player::AWAY_POSITION);
    ASSERT_GE(SecondsUntil([&] { return Seat(2)->isRemaker; }, 4.1), 0);
    EXPECT_EQ(Seat(2)->gameObject->anchoredPosition, seated);
    // The entry gold is 200 at the default table, so the stranger brings 500 to 999 times that,
    // 100000 to 199800, far more than the 20 to 49 times of the first computers.
    EXPECT_GE(Seat(2)->Gold(), 500 * 200);
    EXPECT_LE(Seat(2)->Gold(), 999 * 200);
}

TEST_F(FrameSeat, TheLocalAvatarOpensTheProfileAndAComputersDoesNot) {
    Open();
    // The tap has to land for the check to mean anything. The computer's avatar goes first, while
    // the popup is still closed.
    ASSERT_TRUE(h->Tap("NorthCard/Seats/Seat1/Avatar"));
    h->Advance(0.5);
    EXPECT_FALSE(h->IsShown("NorthCard/LayerPersional/PopupPersional"));
    ASSERT_TRUE(h->Tap("NorthCard/Seats/Seat0/Avatar"));
    h->Advance(0.5);
    EXPECT_TRUE(h->IsShown("NorthCard/LayerPersional/PopupPersional"));
}

}  // namespace
