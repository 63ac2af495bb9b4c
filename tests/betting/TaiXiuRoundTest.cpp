// The round on the virtual clock: each timing checked just before and just after it is due.
#include "TaiXiuFixture.h"
#include "betting/BatDia.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

#include <array>

namespace {

// Follows a round through its phases: bowl parked, betting open, close, reveal, countdown,
// settlement, reset and the next start. The tests move the virtual clock to just short of a
// deadline, check that nothing has changed, then step over it. Waits are therefore cumulative, and
// changing one advance shifts the checks after it. Game state is read from GameStatic, the round
// and the labels on screen.
class TaiXiuRound : public TaiXiuFixture {
protected:
    std::string Clock() const { return table->txtTimer->text; }
    std::string ResultBox() const { return table->txtTimerOpen->text; }
};

TEST_F(TaiXiuRound, BettingOpensOnlyOnceTheBowlIsParked) {
    Open();
    QuietBettors();
    SetMyGold(1'000);
    // The bowl shakes, then parks: a click meanwhile is refused and records nothing.
    h->Advance(1.0);
    ASSERT_FALSE(GameStatic::isStartGame);
    Bet(0, 10);
    EXPECT_EQ(Notice(), Helper::GetText("not_time_bet"));
    EXPECT_EQ(table->Round().DoorTotal(0), 0);
    EXPECT_EQ(LoginResult::gold, 1'000);
    ASSERT_TRUE(UntilBettingOpens());
    const engine::Vec3 bowl = table->batDia->gameObject->LocalPosition();
    EXPECT_NEAR(bowl.x, 335, 0.5);
    EXPECT_NEAR(bowl.y, 335, 0.5);
    EXPECT_NEAR(table->batDia->gameObject->localScale.x, 0.4, 1e-3);
    Bet(0, 10);
    EXPECT_EQ(table->Round().StakeOf(0, 0), 10);
}

TEST_F(TaiXiuRound, TheClockShowsSixtyThenFiftyEightDownToOneAndClosesAtFiftyNine) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    EXPECT_TRUE(table->clock->ActiveSelf());
    EXPECT_EQ(Clock(), "60");
    EXPECT_NEAR(table->bgCountTime->fillAmount, 1.0, 0.01) << "the ring starts full";
    // Stops one step short of the first second; the next advance of two steps ends one step past
    // it. From then on the clock reads 59 minus the whole seconds gone, so 53 s in gives 06.
    h->Advance(1.0 - STEP);
    EXPECT_EQ(Clock(), "60") << "just before the first second";
    h->Advance(2 * STEP);
    EXPECT_EQ(Clock(), "58");
    h->Advance(52.0);  // 53 s in
    EXPECT_EQ(Clock(), "06");
    EXPECT_TRUE(engine::Scheduler::IsScheduled(table, GameBetting::PROMPTING)) << "6 s left: still prompting";
    h->Advance(1.0);
    // 54 s in. A bettor prompted now waits until 58 s at the latest, a second before the close.
    EXPECT_EQ(Clock(), "05");
    EXPECT_FALSE(engine::Scheduler::IsScheduled(table, GameBetting::PROMPTING)) << "prompting stops at 5 s";
    h->Advance(4.0);  // 58 s in
    EXPECT_EQ(Clock(), "01");
    EXPECT_TRUE(GameStatic::isStartGame);
    // A bettor prompted before the stop waits at most 4 s: nothing is pending at the close.
    for (size_t s = 1; s < table->PlayerCount(); ++s) EXPECT_FALSE(Seat(static_cast<int>(s))->isBet) << "seat " << s;
    h->Advance(1.0);
    EXPECT_FALSE(GameStatic::isStartGame);
    EXPECT_FALSE(table->clock->ActiveSelf());
    Bet(3, 10);
    EXPECT_EQ(Notice(), Helper::GetText("not_time_bet"));
}

TEST_F(TaiXiuRound, TheResultShowsTheSumThenCountsDownAndTheNextRoundFollows) {
    OpenWithDice({{5, 5, 6}});
    ASSERT_TRUE(UntilBettingOpens());
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameStatic::isStartGame; }, 60));
    // Back in 0.3 s, lifted 3 s later over 1 s: the result 4.3 s after the close.
    h->Advance(4.3 - 0.1);
    EXPECT_FALSE(table->bgOpentTimer->ActiveSelf()) << "just before the bowl is off";
    EXPECT_TRUE(table->XucXacBig->ActiveSelf());
    // The wait stopped 0.1 s early, so a window of 0.2 s accepts the reveal only within about 0.1
    // s of its due time.
    ASSERT_TRUE(h->AdvanceUntil([&] { return table->bgOpentTimer->ActiveSelf(); }, 0.2));
    h->Steps(1);
    EXPECT_EQ(ResultBox(), "16");
    // The order counts in this comparison. Door 0 is big, 27 and 28 are the faces 5 and 6, and 21
    // is the sum 16; the pair of fives lists its door once.
    EXPECT_EQ(table->Round().Winning(), (std::vector<int32_t>{0, 27, 28, 21}));
    for (int id : {0, 27, 28, 21}) EXPECT_TRUE(Door(id)->IsLit()) << "door " << id;
    EXPECT_FALSE(Door(7)->IsLit());
    h->Advance(0.3);
    EXPECT_GT(table->txtTai->gameObject->localScale.x, 1.0f) << "big pulses";
    EXPECT_FLOAT_EQ(table->txtXiu->gameObject->localScale.x, 1.0f);

    // The sum for 5 s, then 05 .. 00 a second apart.
    h->Advance(5.0 + 1.0 - 0.3 - 0.1);
    EXPECT_EQ(ResultBox(), "16");
    ASSERT_TRUE(h->AdvanceUntil([&] { return ResultBox() == "05"; }, 0.2));
    h->Advance(1.0 - STEP);
    EXPECT_EQ(ResultBox(), "05") << "just before the next count";
    ASSERT_TRUE(h->AdvanceUntil([&] { return ResultBox() == "00"; }, 4.2));
    EXPECT_FALSE(table->bgOpentTimer->ActiveSelf());
    EXPECT_FALSE(table->batDia->gameObject->ActiveSelf());
    const int64_t settled = table->Settlements();
    // The settlement is due 3 s after 00: one step short must leave the counter alone, and two
    // steps more must raise it by exactly one.
    h->Advance(3.0 - STEP);
    EXPECT_EQ(table->Settlements(), settled) << "just before the settlement";
    h->Advance(2 * STEP);
    EXPECT_EQ(table->Settlements(), settled + 1);
    h->Advance(0.5);
    EXPECT_FALSE(Door(0)->IsLit()) << "the reset follows the settlement";
    EXPECT_FLOAT_EQ(table->txtTai->gameObject->localScale.x, 1.0f);
    h->Advance(5.0);
    EXPECT_EQ(Notice(), Helper::GetText("game_start_after") + " 5 " + Helper::GetText("second"));
    ASSERT_TRUE(h->AdvanceUntil(
        [&] { return Notice() == Helper::GetText("game_start_after") + " 0 " + Helper::GetText("second"); }, 5.2));
    // The slide takes 0.4 s, so the next round must start within the three steps that follow.
    h->Advance(0.4 - 2 * STEP);
    EXPECT_EQ(table->RoundsStarted(), 1) << "the banner slides out before the next round";
    h->Advance(3 * STEP);
    EXPECT_EQ(table->RoundsStarted(), 2);
    EXPECT_FALSE(NoticeShown());
    ASSERT_TRUE(UntilBettingOpens());
    EXPECT_EQ(Clock(), "60");
    EXPECT_NEAR(table->bgCountTime->fillAmount, 1.0, 0.01) << "the ring is full again";
}

// Revealed in the middle, the dice plate and the sum then move up out of the doors' way while
// the winners are lit, and are back in the middle, full size, for the next reveal.
TEST_F(TaiXiuRound, TheResultMovesAsideOffTheDoors) {
    OpenWithDice({{3, 4, 4}});
    // Left, bottom, right and top in world units. Half the size is laid off on both sides of the
    // pivot, so the result fits objects whose pivot is at their centre.
    const auto box = [](const engine::GameObject* o) {
        const engine::Vec2 c = o->WorldPivot(), s = o->WorldScale();
        const float w = o->RectSize().w * s.x / 2, hh = o->RectSize().h * s.y / 2;
        return std::array<float, 4>{c.x - w, c.y - hh, c.x + w, c.y + hh};
    };
    // Strict comparisons: boxes that merely share an edge do not overlap.
    const auto overlaps = [&](const engine::GameObject* a, const engine::GameObject* b) {
        const auto p = box(a), q = box(b);
        return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
    };
    // The winning list is empty until the reveal, which makes it the signal to wait for;
    // SecondsUntil gives -1 on a timeout.
    ASSERT_GE(SecondsUntil([&] { return !table->Round().Winning().empty(); }, 90), 0);
    EXPECT_TRUE(overlaps(table->XucXacBig, Door(17)->gameObject)) << "revealed over the middle (sum 11)";
    h->Advance(GameTaiXiu::ASIDE_SECONDS + 0.1);
    for (int d = 0; d < 29; ++d) {
        EXPECT_FALSE(overlaps(table->XucXacBig, Door(d)->gameObject)) << "the plate over door " << d;
        EXPECT_FALSE(overlaps(table->bgOpentTimer, Door(d)->gameObject)) << "the sum over door " << d;
    }
    EXPECT_FALSE(overlaps(table->XucXacBig, table->bgOpentTimer));
    ASSERT_TRUE(UntilSettled());
    // Almost 11 s pass between the settlement and the next round, and the bowl must still park, so
    // the default limit of 10 s is too short.
    ASSERT_TRUE(UntilBettingOpens(30));
    EXPECT_FLOAT_EQ(table->XucXacBig->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(table->XucXacBig->anchoredPosition.x, 0.0f);
}

// The doors' numbers, ratios and totals draw over the chips that land on them.
TEST_F(TaiXiuRound, DoorLabelsDrawAboveTheChips) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    SetMyGold(10'000);
    Bet(17, 100);
    h->Advance(1.0);
    for (const char* label : {"Sum", "Ratio", "Total", "Me"})
        EXPECT_TRUE(h->Find(std::string("DiskShake/Table/Door17/") + label)->raised) << label;
    EXPECT_FALSE(h->Find("DiskShake/Table/Door17/Light")->raised) << "the highlight stays under the chips";
    EXPECT_NE(Door(17)->txtTotalGoldBet->text, "") << "the door still shows its stakes";
}

TEST_F(TaiXiuRound, ARefusalDuringTheLastCountdownDoesNotHoldUpTheNextRound) {
    Open();
    ASSERT_TRUE(UntilSettled());
    // Half a second for the reset and ten for the countdown bring the clock to the start of the
    // banner's 0.4 s slide.
    h->Advance(0.5 + 10.0 + STEP);
    // The banner is sliding out; a tap brings it back with a refusal.
    Bet(0, 10);
    EXPECT_EQ(Notice(), Helper::GetText("not_time_bet"));
    h->Advance(0.6);
    EXPECT_EQ(table->RoundsStarted(), 2);
    // Long enough for a second start, had the returning banner triggered one.
    h->Advance(3.0);
    EXPECT_EQ(table->RoundsStarted(), 2) << "one round, not two";
    EXPECT_TRUE(UntilBettingOpens());
}

TEST_F(TaiXiuRound, RestartingTheRoundLeavesOneClockAndOnePrompting) {
    Open();
    ASSERT_TRUE(UntilBettingOpens());
    h->Advance(10.0);
    // Restarts with 10 s already played. Had the old clock carried on, it would read 48 at the
    // next check instead of 58.
    table->StartGame();
    ASSERT_TRUE(UntilBettingOpens());
    h->Advance(1.0 + STEP);
    EXPECT_EQ(table->txtTimer->text, "58");
    // A leftover second clock would take off two here and show 56.
    h->Advance(1.0);
    EXPECT_EQ(table->txtTimer->text, "57") << "one clock: one second per second";
    EXPECT_TRUE(engine::Scheduler::IsScheduled(table, GameBetting::PROMPTING));
}

TEST_F(TaiXiuRound, TheLocalPlayersRefusals) {
    Open();
    QuietBettors();
    SetMyGold(5'000);
    ASSERT_TRUE(UntilBettingOpens());
    // A stake equal to the whole gold is accepted and leaves exactly 0; the same bet again is
    // refused and leaves the stake as it was.
    Bet(3, 5'000);
    EXPECT_EQ(LoginResult::gold, 0);
    EXPECT_EQ(table->Round().StakeOf(0, 3), 5'000);
    Bet(3, 5'000);
    EXPECT_EQ(Notice(), Helper::GetText("enought_money_bet"));
    EXPECT_EQ(table->Round().StakeOf(0, 3), 5'000);
    // The flag is global, so it is cleared below. The checks in between are EXPECTs, which cannot
    // skip that line.
    GameStatic::isPause = true;
    Bet(4, 10);
    EXPECT_EQ(Notice(), Helper::GetText("not_bet_game_pause"));
    EXPECT_EQ(table->Round().DoorTotal(4), 0);
    GameStatic::isPause = false;
    // The refusal closes by itself 2 s later.
    h->Advance(2.0 + 0.4 + STEP);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(TaiXiuRound, TheLocalSeatReusesItsChipsAtTheNextRoundsValue) {
    Open();
    QuietBettors();
    SetMyGold(100'000);
    ASSERT_TRUE(UntilBettingOpens());
    for (int i = 0; i < 3; ++i) Bet(0, 10);
    const size_t chips = Seat(0)->ChipCount();
    EXPECT_EQ(chips, 3u);
    ASSERT_TRUE(UntilSettled());
    ASSERT_TRUE(UntilBettingOpens(30));
    // Read again after the settlement, since the three chips on door 0 may have won.
    const int64_t before = LoginResult::gold;
    Bet(7, 5'000);
    // Still three chip objects: one that was worth 10 now carries 5'000, and both the stake and
    // the gold must follow the new value.
    EXPECT_EQ(Seat(0)->ChipCount(), chips) << "a chip taken back is used again";
    EXPECT_EQ(Seat(0)->listChipsPlayed.back()->chipValue, 5'000);
    EXPECT_EQ(table->Round().StakeOf(0, 7), 5'000);
    EXPECT_EQ(LoginResult::gold, before - 5'000);
}

}  // namespace
