// The wallet on the real store file: its sums stop at the ends of the range, a change and the keys
// it consumes reach the file in one commit (a kill keeps both or neither), and a commit the file
// refuses leaves memory and the store's reads agreeing while the file keeps the old profile whole.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "StoreRun.h"
#include "engine/PrefsStore.h"
#include "frame/LoginResult.h"
#include "frame/Wallet.h"
#include "rules/GoldMath.h"

namespace {

class WalletTest : public StoreRun {
protected:
    void SetUp() override {
        StoreRun::SetUp();
        Start();
    }
    engine::PrefsStore& Prefs() { return engine->Prefs(); }
    // A gift's counted time: the key a payment consumes.
    static void ClearCountedTime(engine::PrefsStore& prefs) { prefs.SetString("online_time", ""); }
};

// The text a connection of its own reads from the file for `key`, or none.
std::optional<std::string> FileText(sqlite3* db, const char* key) {
    sqlite3_stmt* row = nullptr;
    std::optional<std::string> text;
    if (sqlite3_prepare_v2(db, "SELECT svalue FROM prefs WHERE key = ?1", -1, &row, nullptr) != SQLITE_OK) return text;
    sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(row) == SQLITE_ROW) text = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
    sqlite3_finalize(row);
    return text;
}

struct SumCase {
    const char* name;
    int64_t start;
    bool add;
    int64_t amount;
    int64_t left;
};

constexpr SumCase SUMS[] = {
    {"PrizeAddsUp", 5'000, true, 2'500, 7'500},
    {"PrizeStopsAtTheTop", GoldMath::MAX - 10, true, 1'000, GoldMath::MAX},
    {"PaymentTakesItsAmount", 5'000, false, 4'000, 1'000},
    {"PaymentBeyondThePurseLeavesNothing", 5'000, false, 9'000, 0},
    {"HugeFineLeavesNothing", 10, false, GoldMath::MAX, 0},
};

class WalletSumTest : public WalletTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(WalletSumTest, StopsAtTheEndsAndKeepsWhatItShows) {
    const SumCase& c = GetParam();
    Wallet::Open(c.start);
    const int64_t shown = c.add ? Wallet::Add(c.amount) : Wallet::Take(c.amount);
    EXPECT_EQ(shown, c.left);
    EXPECT_EQ(Wallet::Gold(), c.left);
    ASSERT_TRUE(Wallet::Commit());
    Start();
    EXPECT_EQ(Wallet::Gold(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalletSumTest, ::testing::ValuesIn(SUMS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, AChangeAndItsKeysReachTheFileInOneCommit) {
    Wallet::Open(5'000);
    Prefs().SetString("online_time", "1:30:00");
    ASSERT_TRUE(Wallet::Commit());

    Wallet::Add(1'500);  // staged: shown at once, not yet kept
    EXPECT_EQ(Wallet::Gold(), 6'500);
    Start();  // killed before the commit: neither the gold nor the cleared time
    EXPECT_EQ(Wallet::Gold(), 5'000);
    EXPECT_EQ(Prefs().GetString("online_time"), "1:30:00");

    int commits = 0;
    Prefs().CommittingHook() = [&commits] { ++commits; };
    Wallet::Add(1'500);
    ASSERT_TRUE(Wallet::Commit(ClearCountedTime));
    EXPECT_EQ(commits, 1);
    Start();  // killed right after: both
    EXPECT_EQ(Wallet::Gold(), 6'500);
    EXPECT_EQ(Prefs().GetString("online_time"), "");
}

TEST_F(WalletTest, StakesStayThePlayersInTheFileUntilBettingCloses) {
    Wallet::Open(5'000);
    Wallet::Stake(2'000);
    EXPECT_EQ(Wallet::Gold(), 3'000);
    ASSERT_TRUE(Wallet::Commit());
    Start();  // killed in the open round: the stake is still the player's
    EXPECT_EQ(Wallet::Gold(), 5'000);

    Wallet::Stake(2'000);
    Wallet::Unstake(500);
    Wallet::CloseStakes();  // the door lost: what is left on it is spent
    ASSERT_TRUE(Wallet::Commit());
    Start();
    EXPECT_EQ(Wallet::Gold(), 3'500);
}

TEST_F(WalletTest, ARefusedCommitKeepsMemoryAndStoreAgreeingAndTheNextCommitCarriesBoth) {
    Wallet::Open(5'000);
    Prefs().SetString("online_time", "1:30:00");
    ASSERT_TRUE(Wallet::Commit());

    // Another program holds the file: the store waits a moment, then gives up.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Wallet::Add(1'500);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Wallet::Commit(ClearCountedTime));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << "a refused commit leaves a log line";
    EXPECT_EQ(Wallet::Gold(), 6'500);
    EXPECT_EQ(Prefs().FindString("gold0"), "6500");
    EXPECT_EQ(Prefs().GetString("online_time"), "");
    EXPECT_TRUE(Prefs().HasPendingChanges());
    EXPECT_EQ(FileText(other, "gold0"), "5000");
    EXPECT_EQ(FileText(other, "online_time"), "1:30:00");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(Wallet::Commit());
    Start();
    EXPECT_EQ(Wallet::Gold(), 6'500);
    EXPECT_EQ(Prefs().GetString("online_time"), "");
}

}  // namespace
