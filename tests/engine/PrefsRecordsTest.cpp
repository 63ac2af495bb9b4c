// The rows kept beside the preferences: one flush writes both in one transaction, a reopened
// file gives them back, a file without the table reads as before, DeleteAll wipes them.
#include "PrefsTestSupport.h"

namespace prefs_test {
namespace {

class PrefsRecordsTest : public PrefsFileTest {};

TEST_F(PrefsRecordsTest, RecordsAndValuesFlushTogetherAndComeBack) {
    {
        auto store = SqlitePrefs::Open(path);
        store->SetString("gold0", "500");
        store->SetRecord("stats", "tienlen", "{\"hands\":3}");
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_TRUE(store->Flush());
        EXPECT_FALSE(store->HasPendingChanges());
        store->SetRecord("stats", "tienlen", "{\"hands\":3}");  // unchanged: nothing to write
        EXPECT_FALSE(store->HasPendingChanges());
        store->SetRecord("stats", "tienlen", "{\"hands\":4}");
        // Dropped with the store, as a kill would drop it: neither half reaches the file.
        store->SetString("gold0", "600");
    }
    auto store = SqlitePrefs::Open(path);
    EXPECT_EQ(store->FindString("gold0"), "500");
    EXPECT_EQ(store->FindRecord("stats", "tienlen"), "{\"hands\":3}");
    EXPECT_EQ(store->FindRecord("stats", "taixiu"), std::nullopt);
    EXPECT_FALSE(store->HasKey("tienlen"));  // the rows are not preferences
}

TEST_F(PrefsRecordsTest, AFileWithoutTheTableReadsAsBeforeAndDeleteAllWipesThem) {
    MakeOwnStore(path, 3);
    {
        auto store = SqlitePrefs::Open(path);
        EXPECT_EQ(store->FindRecord("stats", "tienlen"), std::nullopt);
        EXPECT_EQ(store->GetString("key2"), std::string(100, 'v'));
        store->SetRecord("stats", "chart", "[1,2]");
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = SqlitePrefs::Open(path);
        ASSERT_EQ(store->FindRecord("stats", "chart"), "[1,2]");
        store->DeleteAll();
        EXPECT_EQ(store->FindRecord("stats", "chart"), std::nullopt);
        ASSERT_TRUE(store->Flush());
    }
    auto store = SqlitePrefs::Open(path);
    EXPECT_EQ(store->FindRecord("stats", "chart"), std::nullopt);
    EXPECT_FALSE(store->HasKey("key0"));
}

}  // namespace
}  // namespace prefs_test
