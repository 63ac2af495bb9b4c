/*
 * Checks how the player's profile passes between LoginResult's static fields and the key store,
 * and what happens when stored values are missing, of another type or out of range. The tests set
 * fields or raw keys, run Save, Load or SplashScene::CreatePlayerMe, then compare memory with the
 * store and look at the lines logged to stderr. One test uses a real SQLite file, because it needs
 * a row written by plain SQL. The last two need no engine and check the tables of computer
 * players' names and pictures.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/MemoryPrefs.h"
#include "engine/PrefsStore.h"
#include "engine/SqlitePrefs.h"
#include "frame/LoginResult.h"
#include "frame/PlayerInfoConfig.h"
#include "frame/SplashScene.h"

namespace {

// An engine with an in-memory store, and the profile at its class defaults.
class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        // LoginResult outlives the engine, so it is reset on both sides of a test; otherwise one
        // test's gold or name would show in the next.
        LoginResult::Reset();
        engine::EngineOptions o;
        o.headless = true;
        // A fixed seed makes the drawn names and avatars the same on every run.
        o.seed = 11;
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        engine = std::make_unique<engine::Engine>(std::move(o));
    }
    void TearDown() override {
        engine.reset();
        LoginResult::Reset();
    }
    engine::PrefsStore& Prefs() { return engine->Prefs(); }

    std::unique_ptr<engine::Engine> engine;
};

bool IsGeneratedName(const std::string& name) {
    // Ten characters are the six of "Player" and four digits.
    if (name.size() != 10 || name.rfind("Player", 0) != 0) return false;
    for (size_t i = 6; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    // The digit check above has to come first: std::stoi throws on text that does not start with a
    // number.
    const int n = std::stoi(name.substr(6));
    return n >= 1000 && n <= 9998;
}

TEST_F(Profile, SaveWritesGoldAsTextAndTheCountersAsIntegersInOneFlush) {
    LoginResult::gold = -250;
    LoginResult::userName = "Ngọc Ánh";
    LoginResult::pathAvatar = "avatar4";
    LoginResult::win = 12;
    LoginResult::lose = 3;
    LoginResult::Save(0);
    EXPECT_FALSE(Prefs().HasPendingChanges());
    EXPECT_EQ(Prefs().FindString("gold0"), "-250");
    // The store does not convert between types: a key written as text is absent to FindInt, and
    // one written as an integer is absent to FindString. Code that reads a key must therefore
    // know, or try, both.
    EXPECT_FALSE(Prefs().FindInt("gold0").has_value()) << "gold read as an integer finds nothing";
    EXPECT_EQ(Prefs().FindString("username0"), "Ngọc Ánh");
    EXPECT_EQ(Prefs().FindString("avatar0"), "avatar4");
    EXPECT_EQ(Prefs().FindInt("win0"), 12);
    EXPECT_EQ(Prefs().FindInt("lose0"), 3);
    EXPECT_FALSE(Prefs().FindString("win0").has_value());
}

struct GoldCase {
    const char* name;
    std::string stored;
    int64_t loaded;
    bool logged;  // a text that is no number leaves one line naming the key
};

// Blanks around the number and leading zeros are accepted, but the rest must be a whole number
// that fits 64 bits. Anything else gives 0 and one log line; "250abc" is not cut down to 250.
TEST_F(Profile, StoredGoldIsReadLeniently) {
    const std::vector<GoldCase> cases = {
        {"plain", "5000", 5000, false},
        {"blanks on both sides", "  250 ", 250, false},
        {"beyond 32 bits", "5000000000", 5000000000LL, false},
        {"zero", " -000 ", 0, false},
        {"letters after the digits", "250abc", 0, true},
        {"letters only", "gold", 0, true},
        {"empty", "", 0, true},
        {"beyond 64 bits", "99999999999999999999", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetString("gold0", c.stored);
        // A value no case expects, so a Load that left gold alone would fail even the cases that
        // expect 0.
        LoginResult::gold = 777;
        testing::internal::CaptureStderr();
        LoginResult::Load(0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LoginResult::gold, c.loaded);
        EXPECT_EQ(err.empty() ? 0 : std::count(err.begin(), err.end(), '\n'), c.logged ? 1 : 0) << err;
        // The line must quote the stored text after the key, so that a lost amount can still be
        // read from the log.
        if (c.logged) {
            EXPECT_NE(err.find("gold0 \"" + c.stored), std::string::npos) << err;
        }
    }
}

TEST_F(Profile, GoldBeyond32BitsSurvivesARoundTrip) {
    LoginResult::gold = 5000000000LL;
    LoginResult::userName = "Player1234";
    LoginResult::Save(0);
    LoginResult::Reset();
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::gold, 5000000000LL);
    EXPECT_EQ(Prefs().FindString("gold0"), "5000000000");
}

TEST_F(Profile, LoadLeavesLevelAtOneAndTakesAbsentKeysAsDefaults) {
    LoginResult::level = 9;
    LoginResult::win = 4;
    // The store is empty here, so an absent key must overwrite the 4 wins in memory with 0 instead
    // of leaving them.
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::level, 9) << "Load never touches the level";
    EXPECT_EQ(LoginResult::win, 0);
    EXPECT_EQ(LoginResult::gold, 0);
    EXPECT_EQ(LoginResult::userName, "");
    LoginResult::Reset();
    EXPECT_EQ(LoginResult::level, 1);
}

// A store written by hand or by an old build with the other value types loses nothing.
TEST_F(Profile, KeysOfTheOtherTypeStillGiveTheirNumbers) {
    Prefs().SetInt("gold0", 1200);
    Prefs().SetString("win0", " 7 ");
    Prefs().SetString("lose0", "many");
    LoginResult::Load(0);
    EXPECT_EQ(LoginResult::gold, 1200);
    EXPECT_EQ(LoginResult::win, 7);
    EXPECT_EQ(LoginResult::lose, 0);
}

// A counter beyond 32 bits reads as 0 with one line naming it, and the next save leaves it as it
// was: the count is never written back smaller. A counter that is no number at all holds nothing
// to lose and is overwritten.
TEST_F(Profile, CountersThatCannotBeReadAreLoggedAndNeverShrunk) {
    Prefs().SetString("username0", "Player1234");
    Prefs().SetString("win0", "5000000000");
    Prefs().SetString("lose0", "many");
    testing::internal::CaptureStderr();
    LoginResult::Load(0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("win0 \"5000000000\""), std::string::npos) << err;
    EXPECT_NE(err.find("lose0 \"many\""), std::string::npos) << err;
    EXPECT_EQ(LoginResult::win, 0);
    // Both counters now hold 1 in memory. Writing win0 would turn 5000000000 into 1, so Save has
    // to skip that key, while lose0 changes from the text "many" to the integer 1.
    LoginResult::win += 1;
    LoginResult::lose += 1;
    LoginResult::Save(0);
    EXPECT_EQ(Prefs().FindString("win0"), "5000000000");
    EXPECT_EQ(Prefs().FindInt("lose0"), 1);
}

// The same for a counter row another tool filled with a 64-bit integer.
TEST(ProfileFile, ACounterRowBeyond32BitsIsLeftAsStored) {
    const std::string dir = ::testing::TempDir() + "dade-profile-wide";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/dade.db";
    {
        // This store only creates the file and its table. It closes at the end of the block,
        // before the test opens a connection of its own.
        auto store = engine::SqlitePrefs::Open(path);
        store->SetString("username0", "Player1234");
        ASSERT_TRUE(store->Flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The third value goes into ivalue, the column read back at the end of the test.
    ASSERT_EQ(
        sqlite3_exec(db, "INSERT INTO prefs VALUES('win0', 1, 5000000000, NULL, NULL)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    {
        LoginResult::Reset();
        engine::EngineOptions o;
        o.headless = true;
        // Capturing starts before the store is opened, so the single line expected below covers
        // opening the file as well as Load.
        testing::internal::CaptureStderr();
        o.prefs = engine::SqlitePrefs::Open(path);
        engine::Engine e(std::move(o));
        LoginResult::Load(0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("\"win0\""), std::string::npos) << err;
        EXPECT_EQ(LoginResult::win, 0);
        // A changed counter and changed gold give Save something to write; win0 must still be left
        // out of it.
        LoginResult::win = 1;
        LoginResult::gold = 10;
        LoginResult::Save(0);
    }
    // The engine and its store were closed with the block above, so the query below sees what
    // reached the file and not what was held in memory.
    LoginResult::Reset();
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = 'win0'", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Read as 64 bits, since a 32-bit read would cut the number down and hide whether the row was
    // kept.
    EXPECT_EQ(sqlite3_column_int64(stmt, 0), 5000000000LL);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}

TEST_F(Profile, EmptyStoreGetsTheFirstProfile) {
    // With no profile stored, CreatePlayerMe makes one with 5000 gold, a generated name and an
    // avatar from the list, and writes it to the store as well as to memory.
    SplashScene::CreatePlayerMe();
    EXPECT_TRUE(IsGeneratedName(LoginResult::userName)) << LoginResult::userName;
    EXPECT_EQ(Prefs().FindString("gold0"), "5000");
    EXPECT_EQ(Prefs().FindString("username0"), LoginResult::userName);
    const std::string avatar = Prefs().GetString("avatar0");
    const auto& pool = PlayerInfoConfig::PlayerListAvatar;
    EXPECT_NE(std::find(pool.begin(), pool.end(), avatar), pool.end()) << avatar;
    EXPECT_EQ(Prefs().FindInt("win0"), 0);
    EXPECT_EQ(Prefs().FindInt("lose0"), 0);
}

// A name that is missing or unusable is one damaged field: the gold, counters and avatar stay.
TEST_F(Profile, AnUnusableNameIsReplacedAndTheGoldKept) {
    // Each case spoils the name in its own way. Lambdas without captures convert to the plain
    // function pointer held here.
    struct Case {
        const char* what;
        void (*store)(engine::PrefsStore&);
    } cases[] = {
        {"empty", [](engine::PrefsStore& p) { p.SetString("username0", ""); }},
        {"blanks", [](engine::PrefsStore& p) { p.SetString("username0", "   "); }},
        {"an integer", [](engine::PrefsStore& p) { p.SetInt("username0", 7); }},
        {"absent", [](engine::PrefsStore& p) { p.DeleteKey("username0"); }},
    };
    for (const Case& c : cases) {
        // The case before left a generated name in both the store and memory. Clearing both makes
        // every value checked below come from this case's keys.
        Prefs().DeleteAll();
        LoginResult::Reset();
        c.store(Prefs());
        Prefs().SetString("gold0", "123456");
        Prefs().SetString("avatar0", "avatar6");
        Prefs().SetInt("win0", 5);
        Prefs().SetInt("lose0", 2);
        Prefs().Flush();
        testing::internal::CaptureStderr();
        SplashScene::CreatePlayerMe();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LoginResult::gold, 123456) << c.what;
        EXPECT_EQ(Prefs().FindString("gold0"), "123456") << c.what;
        EXPECT_TRUE(IsGeneratedName(LoginResult::userName)) << c.what;
        EXPECT_EQ(Prefs().FindString("username0"), LoginResult::userName) << c.what;
        EXPECT_EQ(LoginResult::pathAvatar, "avatar6") << c.what;
        EXPECT_EQ(LoginResult::win, 5) << c.what;
        EXPECT_EQ(LoginResult::lose, 2) << c.what;
        // Replacing the name must leave a log line that names the key.
        EXPECT_NE(err.find("username0"), std::string::npos) << c.what << ": " << err;
    }
}

TEST_F(Profile, AnAvatarOutOfTheListShowsTheDefaultOne) {
    Prefs().SetString("username0", "Lan");
    Prefs().SetString("gold0", "100");
    Prefs().SetString("avatar0", "avatar99");
    testing::internal::CaptureStderr();
    SplashScene::CreatePlayerMe();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("avatar99"), std::string::npos);
    // The unknown name is logged and the first avatar of the list takes its place; the gold beside
    // it is untouched.
    EXPECT_EQ(LoginResult::pathAvatar, PlayerInfoConfig::PlayerListAvatar.front());
    EXPECT_EQ(LoginResult::gold, 100);
}

TEST_F(Profile, AStoredProfileIsUsedUnchanged) {
    Prefs().SetString("username0", "Tuấn");
    Prefs().SetString("gold0", "5000000000");
    Prefs().SetString("avatar0", "avatar6");
    Prefs().SetInt("win0", 8);
    // Flushes the test's own writes, so that a change still pending after CreatePlayerMe could
    // only be one it made.
    Prefs().Flush();
    SplashScene::CreatePlayerMe();
    EXPECT_EQ(LoginResult::userName, "Tuấn");
    EXPECT_EQ(LoginResult::gold, 5000000000LL);
    EXPECT_EQ(LoginResult::pathAvatar, "avatar6");
    EXPECT_EQ(LoginResult::win, 8);
    EXPECT_FALSE(Prefs().HasPendingChanges()) << "nothing was written";
}

TEST_F(Profile, FirstProfilesDrawEveryAvatarAndNamesInRange) {
    std::set<std::string> avatars;
    for (int i = 0; i < 300; ++i) {
        // An empty store makes each pass create a first profile anew, while the engine's random
        // sequence runs on from pass to pass.
        Prefs().DeleteAll();
        SplashScene::CreatePlayerMe();
        ASSERT_TRUE(IsGeneratedName(LoginResult::userName)) << LoginResult::userName;
        avatars.insert(LoginResult::pathAvatar);
    }
    // All seven pictures must turn up. With even draws, 300 passes would miss one with a chance
    // far below one in a billion.
    EXPECT_EQ(avatars.size(), 7u);
}

TEST(PlayerInfoConfigTest, ComputerNamesAreDistinctSingleWordsOfFourToElevenLetters) {
    std::set<std::string> seen;
    int withDigits = 0;
    int lowerCase = 0;
    for (const std::string& name : PlayerInfoConfig::PlayerListName) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "repeated";
        // Counts characters, not bytes: "Hiếu" has four characters but takes six bytes in UTF-8,
        // so name.size() would give wrong lengths.
        EXPECT_GE(engine::InputField::CountCharacters(name), 4u);
        EXPECT_LE(engine::InputField::CountCharacters(name), 11u);
        bool digit = false;
        for (char c : name) {
            // A byte past ASCII is part of a Vietnamese letter (ế, ủ, ...).
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(std::isalnum(byte) || byte >= 0x80) << "only letters and digits";
            digit = digit || std::isdigit(byte);
        }
        withDigits += digit;
        // Looks at the first byte only. In the default C locale a name starting with an accented
        // letter counts as not lower case.
        lowerCase += std::islower(static_cast<unsigned char>(name[0])) != 0;
    }
    EXPECT_EQ(withDigits, 3);
    EXPECT_GE(lowerCase, 8);
    EXPECT_LE(lowerCase, 13);
    EXPECT_EQ(PlayerInfoConfig::PlayerListAvatar.front(), "avatar1");
    EXPECT_EQ(PlayerInfoConfig::PlayerListAvatar.back(), "avatar7");
    EXPECT_TRUE(seen.count("Hiếu") && seen.count("Thủy")) << "the given names carry their diacritics";
}

// Every picture has names of its own, enough for a table of strangers, and a name goes with one
// picture only.
TEST(PlayerInfoConfigTest, EachPictureHasItsOwnNames) {
    std::array<int, 7> names{};
    // Each entry is the index of a picture, 0 to 6, given to one computer name.
    for (int avatar : PlayerInfoConfig::PlayerNameAvatar) {
        // These are ASSERTs because the value indexes the array below; a bad one must end the test
        // before it is used.
        ASSERT_GE(avatar, 0);
        ASSERT_LT(avatar, 7);
        ++names[static_cast<size_t>(avatar)];
    }
    // At least four names for each of the seven pictures, so the list needs 28 entries or more.
    for (int count : names) EXPECT_GE(count, 4);
}

}  // namespace
