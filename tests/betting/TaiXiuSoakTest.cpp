// Many seeded rounds with --autoplay: after every settlement the store holds the profile's gold
// and the local seat shows it; chip objects stay bounded; the card counters are never touched.
#include "TaiXiuFixture.h"

namespace {

class TaiXiuSoak : public TaiXiuFixture, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(TaiXiuSoak, TheStoreFollowsEverySettlement) {
    Harness::Config c;
    c.seed = GetParam();
    c.autoplay = true;
    Open(c);
    LoginResult::win = 3;
    LoginResult::lose = 4;
    LoginResult::Save(0);
    size_t mostChips = 0;
    for (int round = 0; round < 120; ++round) {
        ASSERT_TRUE(UntilSettled()) << "seed " << GetParam() << " round " << round;
        ASSERT_EQ(Seat(0)->Gold(), LoginResult::gold) << "seed " << GetParam() << " round " << round;
        ASSERT_EQ(h->Store().GetString("gold0", ""), std::to_string(LoginResult::gold)) << "round " << round;
        ASSERT_GE(LoginResult::gold, 0);
        size_t chips = 0;
        for (size_t s = 0; s < table->PlayerCount(); ++s) chips += Seat(static_cast<int>(s))->ChipCount();
        if (round == 10) mostChips = chips * 3 + 50;
        if (round > 10) {
            ASSERT_LE(chips, mostChips) << "chip objects grow, round " << round;
        }
    }
    EXPECT_EQ(StoredGold(), LoginResult::gold) << "a kill now loses nothing";
    auto store = h->ReopenStore();
    EXPECT_EQ(store->GetInt("win0", -1), 3);
    EXPECT_EQ(store->GetInt("lose0", -1), 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TaiXiuSoak, ::testing::Values(3, 11));

}  // namespace
