/*
 * Checks the key/value store through the PrefsStore interface: a value reads back only as the type
 * written, rewriting an equal value is not a change, and only flushed changes survive reopening.
 * The parameterised tests take table rows that pair a lambda editing a store with the state
 * expected afterwards. Put and Read translate between the variant in those tables and the setters
 * and finders of each type, and Same does the strict comparison. File tests drop the first store
 * before opening the path again, so what they compare has come from the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/MemoryPrefs.h"
#include "engine/PrefsStore.h"
#include "engine/SqlitePrefs.h"

namespace {

using namespace prefs_test;
using engine::MemoryPrefs;
using engine::PrefValue;

// get_if gives null for every alternative except the one held, so at most one setter runs for a
// value.
void Put(PrefsStore& store, const std::string& key, const PrefValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// The value under `key` whatever its type, or none.
std::optional<PrefValue> Read(const PrefsStore& store, const std::string& key) {
    // A finder answers only for the type stored under the key, so at most one of the three hits
    // and their order does not matter.
    if (auto i = store.FindInt(key)) return PrefValue(*i);
    if (auto f = store.FindFloat(key)) return PrefValue(*f);
    if (auto s = store.FindString(key)) return PrefValue(*s);
    return std::nullopt;
}

// Floats by their bits (so -0.0 is not 0.0); any NaN matches a NaN.
bool Same(const PrefValue& a, const PrefValue& b) {
    // Must come first: std::get<float>(b) below throws if b holds another type. It also keeps the
    // int 1 apart from the float 1.0f.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // With == the floats 0.0f and -0.0f are equal and a NaN differs even from itself, so
        // neither would be judged as these tests need. By bits, 0.0f is 0x00000000 and -0.0f is
        // 0x80000000.
        return std::isnan(*fa) ? std::isnan(fb) : std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(fb);
    }
    // Floats have returned by now. Strings compare by their full length, so text after an embedded
    // zero byte counts too.
    return a == b;
}

// --- types ------------------------------------------------------------------------------

struct TypeCase {
    const char* name;
    std::function<void(PrefsStore&)> write;
    // Each row fills exactly one of the three expectations; the empty ones mean that the finder of
    // that type must return nothing.
    std::optional<int32_t> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asText;
};

// GoogleTest finds this by argument-dependent lookup and shows the name for a failing case instead
// of dumping the bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

// The overwriting rows reuse values that would look right after a conversion: int 3 becomes text
// "3", int 1 becomes 1.0f. A leftover of the old type, or a store that converts on read, therefore
// shows up in the other finders. Likewise the text "5000" must not be found as an int.
const TypeCase TYPE_CASES[] = {
    {"Int", [](PrefsStore& s) { s.SetInt("k", 7); }, 7, {}, {}},
    {"Float", [](PrefsStore& s) { s.SetFloat("k", 2.5f); }, {}, 2.5f, {}},
    {"TextOfDigits", [](PrefsStore& s) { s.SetString("k", "5000"); }, {}, {}, "5000"},
    {"IntOverwrittenByText",
     [](PrefsStore& s) {
         s.SetInt("k", 3);
         s.SetString("k", "3");
     },
     {},
     {},
     "3"},
    {"TextOverwrittenByInt",
     [](PrefsStore& s) {
         s.SetString("k", "x");
         s.SetInt("k", 9);
     },
     9,
     {},
     {}},
    {"IntOverwrittenByFloat",
     [](PrefsStore& s) {
         s.SetInt("k", 1);
         s.SetFloat("k", 1.0f);
     },
     {},
     1.0f,
     {}},
};

// PrefsFileTest derives from the plain Test class, so the parameter support has to be mixed in
// here for GetParam to exist.
class PrefsTypeTest : public PrefsFileTest, public ::testing::WithParamInterface<TypeCase> {};

// The fallbacks -1, -1.5f and "none" equal no value in TYPE_CASES, so a getter that wrongly falls
// back, or wrongly finds something, cannot pass by chance.
void ExpectTyped(const PrefsStore& s, const TypeCase& c) {
    EXPECT_TRUE(s.HasKey("k"));
    EXPECT_EQ(s.FindInt("k"), c.asInt);
    EXPECT_EQ(s.FindFloat("k"), c.asFloat);
    EXPECT_EQ(s.FindString("k"), c.asText);
    EXPECT_EQ(s.GetInt("k", -1), c.asInt.value_or(-1));
    EXPECT_EQ(s.GetFloat("k", -1.5f), c.asFloat.value_or(-1.5f));
    EXPECT_EQ(s.GetString("k", "none"), c.asText.value_or("none"));
}

// Runs the same write against the memory store and the file store and expects the same answers
// from both, so the two implementations cannot drift apart in how they treat types.
TEST_P(PrefsTypeTest, ReadsOnlyAsTheTypeWritten) {
    MemoryPrefs memory;
    GetParam().write(memory);
    {
        SCOPED_TRACE("in memory");
        ExpectTyped(memory, GetParam());
    }
    auto file = Open(PrefsOpenOutcome::Created);
    GetParam().write(*file);
    ASSERT_TRUE(file->Flush());
    // Closes the first store, so the check below can only see what reached the file.
    file.reset();
    SCOPED_TRACE("file, reopened");
    ExpectTyped(*Open(), GetParam());
}

// The generator's result becomes part of the test name, so each case name must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsTypeTest, ::testing::ValuesIn(TYPE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStoreTest, AbsentKeyFindsNothingAndGivesTheFallback) {
    MemoryPrefs store;
    EXPECT_FALSE(store.HasKey("gold0"));
    EXPECT_EQ(store.FindString("gold0"), std::nullopt);
    EXPECT_EQ(store.GetInt("win0", 4), 4);
    EXPECT_EQ(store.GetString("username0"), "");
    // A flush with nothing to write still counts as a success.
    EXPECT_TRUE(store.Flush());
}

TEST(PrefsStoreTest, MemoryStoreFlushOnlyClearsThePendingMark) {
    MemoryPrefs store;
    store.SetInt("win0", 2);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("win0"), 2);
}

// The profile is saved whole at every save point; an unchanged save must not count as a change,
// but a float whose only change is its sign must.
TEST(PrefsStoreTest, RewritingTheSameValueLeavesNothingPending) {
    MemoryPrefs store;
    store.SetString("gold0", "5000");
    store.SetFloat("volume", 0.0f);
    ASSERT_TRUE(store.Flush());
    store.SetString("gold0", "5000");
    store.SetFloat("volume", 0.0f);
    EXPECT_FALSE(store.HasPendingChanges());
    // 0.0f == -0.0f holds, so a store that looked for changes with == would miss this write.
    store.SetFloat("volume", -0.0f);
    EXPECT_TRUE(store.HasPendingChanges());
    store.DeleteKey("absent");
    // The wipe takes gold0 away, so the next write has to put it back even though its text matches
    // the last flushed one.
    store.DeleteAll();
    store.SetString("gold0", "5000");  // the same text, but the wipe before it is pending
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.GetString("gold0"), "5000");
}

// --- values across reopening ------------------------------------------------------------

TEST_F(PrefsFileTest, EveryValueAndKeyComesBackExactly) {
    const float inf = std::numeric_limits<float>::infinity();
    // Picks keys and values that storage tends to bend: int32 limits, an empty key and an empty
    // text, SQL and bind-parameter characters, four-byte UTF-8, long text, and floats at the edges
    // of their range. Texts with a zero byte pass their length explicitly (3 + 1 + 6 = 10 for the
    // key), since the constructor would otherwise stop at the zero. SQLite turns a NaN bound as a
    // double into NULL, which makes that row worth having.
    const std::vector<std::pair<std::string, PrefValue>> entries = {
        {"gold0", std::string("5000000000")},
        {"win0", std::numeric_limits<int32_t>::max()},
        {"lose0", std::numeric_limits<int32_t>::min()},
        {"minus one", -1},
        {"", std::string("empty key")},
        {"tên người chơi", std::string("Nguyễn Thị Ánh Tuyết")},
        {"Tiến lên", std::string("Ba bích đi trước; chặt heo bằng tứ quý")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"'; DROP TABLE prefs; --", std::string("\"); DELETE FROM prefs; --")},
        {"%_?1 :a @b $c", std::string()},
        {"🎲", std::string("🎲🎲🎲")},
        {"long", std::string(200000, 'x')},
        {"negative zero", -0.0f},
        {"infinity", inf},
        {"minus infinity", -inf},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"tenth", 0.1f},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
    };
    auto store = Open(PrefsOpenOutcome::Created);
    for (const auto& [key, value] : entries) Put(*store, key, value);
    ASSERT_TRUE(store->Flush());
    store.reset();

    store = Open();
    for (const auto& [key, value] : entries) {
        std::optional<PrefValue> back = Read(*store, key);
        // Fatal on purpose: the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << "key " << key;
        EXPECT_TRUE(Same(*back, value)) << "key " << key;
    }
    // Would be found if a key were cut at its first zero byte, turning "nul\0inside" into "nul".
    EXPECT_FALSE(store->HasKey("nul"));
    // Loading the rows of a file must not mark them as changes.
    EXPECT_FALSE(store->HasPendingChanges());
}

// Changes made on a store holding gold0 = "5000", win0 = 3, lose0 = 1 (flushed), and what a
// reopened store holds afterwards.
struct ChangeCase {
    const char* name;
    std::function<void(PrefsStore&)> change;
    // When false, the store is destroyed with its changes still pending, and the reopened file
    // must not show them.
    bool flush;
    // The full expected content: a key from KNOWN_KEYS that is missing here must be missing from
    // the store as well.
    std::map<std::string, PrefValue> afterReopen;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Serves as the starting content and as the expectation of rows that must change nothing. It has
// to stay above CHANGE_CASES, which copies it during static initialisation, and that runs in order
// of definition within a file.
const std::map<std::string, PrefValue> SAVED = {{"gold0", std::string("5000")}, {"win0", 3}, {"lose0", 1}};
// The reopened store is checked for these keys only, so a new case that touches another key must
// add it here.
const char* const KNOWN_KEYS[] = {"gold0", "win0", "lose0", "new"};

const ChangeCase CHANGE_CASES[] = {
    {"DeleteKeyFlushed",
     [](PrefsStore& s) { s.DeleteKey("win0"); },
     true,
     {{"gold0", std::string("5000")}, {"lose0", 1}}},
    {"DeleteAllFlushed", [](PrefsStore& s) { s.DeleteAll(); }, true, {}},
    {"DeleteAllThenWriteFlushed",
     [](PrefsStore& s) {
         // The wipe and the later writes share one flush. They must take effect in this order:
         // win0 ends as 4 rather than gone, while gold0 and lose0 disappear.
         s.DeleteAll();
         s.SetInt("new", 1);
         s.SetInt("win0", 4);
     },
     true,
     {{"new", 1}, {"win0", 4}}},
    {"DeleteThenWriteAnotherType",
     [](PrefsStore& s) {
         // The key is deleted and comes back as an int before any flush, so the later write must
         // win and no text may remain under it.
         s.DeleteKey("gold0");
         s.SetInt("gold0", 7);
     },
     true,
     {{"gold0", 7}, {"win0", 3}, {"lose0", 1}}},
    {"WriteThenDelete",
     [](PrefsStore& s) {
         // This key was never in the file, so the delete must cancel the write still waiting for
         // the flush.
         s.SetInt("new", 5);
         s.DeleteKey("new");
     },
     true, SAVED},
    {"WritesNotFlushed",
     [](PrefsStore& s) {
         s.SetString("gold0", "9");
         s.SetInt("new", 2);
     },
     false, SAVED},
    {"DeleteAllNotFlushed", [](PrefsStore& s) { s.DeleteAll(); }, false, SAVED},
};

class PrefsChangeTest : public PrefsFileTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PrefsChangeTest, ReopenedStoreHoldsWhatWasFlushed) {
    auto store = Open(PrefsOpenOutcome::Created);
    for (const auto& [key, value] : SAVED) Put(*store, key, value);
    ASSERT_TRUE(store->Flush());
    // The starting content is committed by now, so a case without a flush has a known state to
    // fall back to.
    GetParam().change(*store);
    if (GetParam().flush) {
        ASSERT_TRUE(store->Flush());
        EXPECT_FALSE(store->HasPendingChanges());
    }
    store.reset();

    store = Open();
    for (const char* key : KNOWN_KEYS) {
        auto expected = GetParam().afterReopen.find(key);
        std::optional<PrefValue> actual = Read(*store, key);
        if (expected == GetParam().afterReopen.end()) {
            EXPECT_FALSE(actual.has_value()) << key;
        } else {
            // Testing actual first keeps a missing key from being dereferenced; it fails the
            // expectation instead.
            EXPECT_TRUE(actual && Same(*actual, expected->second)) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsChangeTest, ::testing::ValuesIn(CHANGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, FailedFlushKeepsChangesPendingAndLogsOnce) {
    auto store = Open(PrefsOpenOutcome::Created);
    store->SetString("gold0", "5000");
    ASSERT_TRUE(store->Flush());

    // Another connection holding the write lock makes our commits fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetString("gold0", "7500");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store->Flush());
    // The second failure in a row must add no further log line, hence the count of 1 for two
    // calls.
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 1);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetString("gold0"), "7500");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing is set again after the lock is gone: the change kept from the failed flushes must be
    // enough to write 7500.
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingChanges());
    store.reset();
    EXPECT_EQ(Open()->GetString("gold0"), "7500");
}

}  // namespace
