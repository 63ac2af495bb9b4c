// Rebet, ×2, undo and clear at the betting tables, tapped as the player taps them: each goes
// through the seat's MeBet, is refused outside betting with the table's notice, never takes the
// gold below 0, and leaves the store holding the gold before the round's stakes.
#include <gtest/gtest.h>

#include "TaiXiuFixture.h"
#include "XocDiaFixture.h"
#include "core/ExtraText.h"

namespace {

constexpr const char* COMFORTS = "DiskShake/Table/Comforts/";

class BetComfortsTest : public TaiXiuFixture {
protected:
    void SetUp() override {
        Open();
        QuietBettors();
        ASSERT_TRUE(UntilBettingOpens());
    }
    bool Tap(const char* button) { return h->Tap(std::string(COMFORTS) + button); }
    int64_t Me(int door) { return table->Round().StakeOf(0, door); }
    // A notice holds the taps of the table while it shows, as for a tap on a door.
    void UntilNoticeGone() {
        ASSERT_TRUE(h->AdvanceUntil([&] { return !NoticeShown(); }, 10));
    }
    // The player's gold, as stored.
    void Give(int64_t gold) {
        SetMyGold(gold);
        LoginResult::Save(0);
    }
    // The store holds the gold before this round's stakes: they stay the player's until
    // betting closes.
    void ExpectStored(const std::string& when) {
        EXPECT_EQ(StoredGold(), LoginResult::gold + LoginResult::stakesOnTable) << when;
        EXPECT_EQ(Seat(0)->Gold(), LoginResult::gold) << when;
        EXPECT_GE(LoginResult::gold, 0) << when;
    }
};

TEST_F(BetComfortsTest, UndoDoubleClearAndRebetMoveChipsAndGold) {
    Give(1'000);
    Bet(0, 100);
    Bet(16, 10);
    Bet(0, 100);
    ASSERT_EQ(LoginResult::gold, 790);

    ASSERT_TRUE(Tap("BtnUndo"));  // the last chip: 100 on door 0
    EXPECT_EQ(Me(0), 100);
    EXPECT_EQ(Me(16), 10);
    EXPECT_EQ(LoginResult::gold, 890);
    ExpectStored("after undo");

    ASSERT_TRUE(Tap("BtnDouble"));  // 100 on 0 and 10 on 16 once more
    EXPECT_EQ(Me(0), 200);
    EXPECT_EQ(Me(16), 20);
    EXPECT_EQ(LoginResult::gold, 780);
    EXPECT_EQ(table->Round().DoorTotal(0), 200);
    ExpectStored("after ×2");

    ASSERT_TRUE(Tap("BtnClear"));
    EXPECT_EQ(Me(0), 0);
    EXPECT_EQ(Me(16), 0);
    EXPECT_EQ(table->Round().DoorTotal(16), 0);
    EXPECT_EQ(h->Label("DiskShake/Table/Door16/Me"), "");
    EXPECT_EQ(LoginResult::gold, 1'000);
    EXPECT_TRUE(Seat(0)->listChipsPlayed.empty());
    ExpectStored("after clear");

    // Next round: rebet places the last round's stakes again, in the order they were placed.
    Bet(5, 10);
    Bet(23, 100);
    ASSERT_TRUE(UntilSettled());
    ASSERT_TRUE(UntilBettingOpens(30));
    const int64_t before = LoginResult::gold;
    ASSERT_TRUE(Tap("BtnRebet"));
    EXPECT_EQ(Me(5), 10);
    EXPECT_EQ(Me(23), 100);
    EXPECT_EQ(LoginResult::gold, before - 110);
    ExpectStored("after rebet");
}

TEST_F(BetComfortsTest, RefusedOutsideBettingWithTheTablesNotice) {
    Give(1'000);
    Bet(3, 100);
    // The clock closes betting 59 s after it opened: just before, undo is taken; just after, not.
    h->Advance(GameTaiXiu::BET_SECONDS - 0.1);
    ASSERT_TRUE(GameStatic::isStartGame);
    Bet(3, 10);
    ASSERT_TRUE(Tap("BtnUndo"));
    EXPECT_EQ(Me(3), 100);
    h->Advance(0.2);
    ASSERT_FALSE(GameStatic::isStartGame);
    for (const char* button : {"BtnUndo", "BtnClear", "BtnDouble", "BtnRebet"}) {
        ASSERT_TRUE(Tap(button)) << button;
        EXPECT_EQ(Notice(), Helper::GetText("not_time_bet")) << button;
        EXPECT_EQ(Me(3), 100) << button;
        EXPECT_EQ(LoginResult::gold, 900) << button;
        UntilNoticeGone();
    }
    ExpectStored("after the refusals");
}

TEST_F(BetComfortsTest, NeverBelowZeroGold) {
    Give(150);
    Bet(0, 100);
    ASSERT_TRUE(Tap("BtnDouble"));  // 100 more, with 50 left
    EXPECT_EQ(Notice(), Helper::GetText("enought_money_bet"));
    EXPECT_EQ(Me(0), 100);
    EXPECT_EQ(LoginResult::gold, 50);
    Bet(1, 10);
    Bet(2, 10);
    Bet(4, 10);
    ASSERT_TRUE(UntilSettled());
    ASSERT_TRUE(UntilBettingOpens(30));
    // Rebet places chip after chip as far as the gold goes, then stops with the notice.
    Give(115);
    ASSERT_TRUE(Tap("BtnRebet"));
    EXPECT_EQ(Me(0), 100);
    EXPECT_EQ(Me(1), 10);
    EXPECT_EQ(Me(2), 0);
    EXPECT_EQ(Me(4), 0);
    EXPECT_EQ(LoginResult::gold, 5);
    EXPECT_EQ(Notice(), Helper::GetText("enought_money_bet"));
    ExpectStored("after a rebet the gold could not cover");
}

TEST_F(BetComfortsTest, NothingToTakeBackOrRepeat) {
    Give(500);
    for (const char* button : {"BtnUndo", "BtnClear", "BtnDouble"}) {
        ASSERT_TRUE(Tap(button)) << button;
        EXPECT_EQ(Notice(), ExtraText::Get("no_bet_this_round")) << button;
        UntilNoticeGone();
    }
    ASSERT_TRUE(Tap("BtnRebet"));
    EXPECT_EQ(Notice(), ExtraText::Get("no_last_bet"));
    EXPECT_EQ(LoginResult::gold, 500);
}

}  // namespace

namespace {

// The same shortcuts at the Xóc Đĩa table, tapped on its own layout.
class XocDiaComfortsTest : public XocDiaFixture {
protected:
    // The stakes stay the player's in storage until betting closes.
    std::string StoredBeforeTheClose() const { return h->ReopenStore()->GetString("gold0", ""); }
};

TEST_F(XocDiaComfortsTest, DoubleUndoAndClear) {
    Open();
    for (size_t s = 1; s < table->PlayerCount(); ++s)
        if (auto* seat = table->Seat(s)) seat->listValueChip.clear();
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(1'000);
    table->ChipValue(100);
    Door(2)->OnClick();
    const std::string at = "XocDia/Comforts/";
    ASSERT_TRUE(h->Tap(at + "BtnDouble"));
    EXPECT_EQ(table->Round().StakeOf(0, 2), 200);
    EXPECT_EQ(LoginResult::gold, 800);
    EXPECT_EQ(StoredBeforeTheClose(), "5000") << "after ×2";
    ASSERT_TRUE(h->Tap(at + "BtnUndo"));
    EXPECT_EQ(table->Round().StakeOf(0, 2), 100);
    EXPECT_EQ(StoredBeforeTheClose(), "5000") << "after undo";
    ASSERT_TRUE(h->Tap(at + "BtnClear"));
    EXPECT_EQ(table->Round().StakeOf(0, 2), 0);
    EXPECT_EQ(LoginResult::gold, 1'000);
    EXPECT_EQ(StoredBeforeTheClose(), "5000") << "after clear";
}

}  // namespace
