/*
 * Puts the SQLite-backed store in front of damaged files, locks, unusable folders and killed
 * processes. A file whose content cannot be used is moved aside under a dated name and a fresh
 * store takes its place; a file or folder that cannot be accessed properly is left alone and the
 * store works in memory. Both are expected to log one line. Tests that check the dated name fix
 * the wall clock first. The kill tests fork a child that reports over a pipe, so the parent knows
 * what was committed before it sends SIGKILL.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/PrefsStore.h"
#include "engine/SqlitePrefs.h"
#include "engine/WallClock.h"

namespace {

using namespace prefs_test;

// 2024-03-05 07:08:09 in Hà Nội (UTC+7), the moment every moved-aside file in these tests is dated.
constexpr double MOVE_MOMENT_UTC = 1709597289.0;
constexpr int HANOI_OFFSET_MINUTES = 7 * 60;
// The local time of that moment: 00:08:09 UTC plus 7 hours.
constexpr const char* MOVE_STAMP = "20240305-070809";

class SqlitePrefsTest : public PrefsFileTest {};

// --- damaged and foreign files ------------------------------------------------------------

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool sideFiles;  // also leave garbage -wal and -shm files beside it
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Ranges from plain noise to valid databases that are not ours. In the magic case the 16 bytes
// include the literal's closing zero, which belongs to SQLite's header; with 4080 random bytes the
// file is 4096 long. Each random block has its own seed, so no two share their content.
const DamageCase DAMAGE_CASES[] = {
    {"RandomBytes", [](const std::string& p) { WriteBytes(p, RandomBytes(8192, 1)); }, false},
    {"RandomBytesWithSideFiles", [](const std::string& p) { WriteBytes(p, RandomBytes(8192, 2)); }, true},
    {"SqliteMagicThenGarbage",
     [](const std::string& p) { WriteBytes(p, std::string("SQLite format 3", 16) + RandomBytes(4080, 3)); }, false},
    {"ForeignSchema",
     [](const std::string& p) {
         // A healthy database, but without the store's table, so being readable by SQLite must not
         // be enough to accept it.
         RawExec(p, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('an', 9);");
     },
     false},
    {"PrefsTableOfAnotherProgram",
     [](const std::string& p) {
         // The table has the right name but was not created by the store, so the name alone must
         // not be enough either.
         RawExec(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue, fvalue, svalue);");
     },
     false},
    {"DamagedPages",
     [](const std::string& p) {
         MakeOwnStore(p, 300);
         std::string bytes = ReadBytes(p);
         // The bytes replaced below end at 3 * 4096, so a longer file keeps its size and only
         // loses content.
         ASSERT_GT(bytes.size(), 3u * 4096u);
         // Spares the first 4096 bytes, where SQLite keeps its header and the start of the schema.
         // The file therefore still looks like a proper store until its later pages are read.
         bytes.replace(4096, 2 * 4096, RandomBytes(2 * 4096, 4));
         WriteBytes(p, bytes);
     },
     false},
};

class PrefsDamageTest : public PrefsFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, MovesTheFileAsideAndStartsFresh) {
    GetParam().make(path);
    if (GetParam().sideFiles) {
        WriteBytes(path + "-wal", RandomBytes(5000, 5));
        WriteBytes(path + "-shm", RandomBytes(32768, 6));
    }
    // Has to be read before Open, which moves the files away. Side files that do not exist read as
    // empty.
    const std::string oldMain = ReadBytes(path), oldWal = ReadBytes(path + "-wal"), oldShm = ReadBytes(path + "-shm");
    // The clock stays on this moment, so the name of the moved file is known in advance.
    engine::WallClock::UseVirtual(MOVE_MOMENT_UTC, HANOI_OFFSET_MINUTES, [] { return 0.0; });

    testing::internal::CaptureStderr();
    PrefsOpenReport report;
    auto store = SqlitePrefs::Open(path, &report);
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(report.outcome, PrefsOpenOutcome::MovedAside) << report.problem;
    const std::string moved = path + ".corrupt-" + MOVE_STAMP;
    EXPECT_EQ(report.movedTo, moved);
    EXPECT_EQ(LogLines(err), 1) << err;
    EXPECT_NE(err.find(moved), std::string::npos) << err;
    // EXPECT_TRUE on a comparison keeps a failure from printing kilobytes of binary data, as
    // EXPECT_EQ would.
    EXPECT_TRUE(ReadBytes(moved) == oldMain) << "the moved file differs from the old one";
    // The side files must move along with the database. Left behind, they would sit under the very
    // names SQLite looks for beside the new one.
    if (GetParam().sideFiles) {
        EXPECT_TRUE(ReadBytes(moved + "-wal") == oldWal) << "the moved WAL differs";
        EXPECT_TRUE(ReadBytes(moved + "-shm") == oldShm) << "the moved shared-memory file differs";
    }

    // MakeOwnStore wrote key0 in the damaged-pages case; nothing from the old file may turn up in
    // the fresh store.
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetString("username0", "Player1234");
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetString("username0"), "Player1234");
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsDamageTest, ::testing::ValuesIn(DAMAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, SecondMoveInTheSameSecondKeepsTheFirst) {
    engine::WallClock::UseVirtual(MOVE_MOMENT_UTC, HANOI_OFFSET_MINUTES, [] { return 0.0; });
    const std::string first = RandomBytes(3000, 7), second = RandomBytes(3000, 8);
    WriteBytes(path, first);
    // The returned store is destroyed at the end of this statement, so the path is closed before
    // it is overwritten.
    Open(PrefsOpenOutcome::MovedAside);
    WriteBytes(path, second);
    PrefsOpenReport report;
    SqlitePrefs::Open(path, &report);
    const std::string moved = path + ".corrupt-" + MOVE_STAMP;
    // The clock has not moved, so both files would get the same name; the later one takes a suffix
    // and the first stays as it was.
    EXPECT_EQ(report.movedTo, moved + "-2");
    EXPECT_TRUE(ReadBytes(moved) == first);
    EXPECT_TRUE(ReadBytes(moved + "-2") == second);
}

TEST_F(SqlitePrefsTest, ZeroLengthFileIsAFreshStore) {
    WriteBytes(path, "");
    testing::internal::CaptureStderr();
    // SQLite itself takes an empty file for an empty database, so this counts as a new store
    // rather than as damage: no log line and no file moved aside.
    auto store = Open(PrefsOpenOutcome::Created);
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 0);
    store->SetInt("win0", 1);
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetInt("win0"), 1);
    for (const std::string& name : Files()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
}

TEST_F(SqlitePrefsTest, LockedFileIsLeftAloneAndTheGameRunsInMemory) {
    MakeOwnStore(path, 2);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read; the exclusive locking
    // mode keeps them out too.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    testing::internal::CaptureStderr();
    auto store = Open(PrefsOpenOutcome::InMemory);
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 1);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (const std::string& name : Files()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
    // With the lock gone, the file opens normally and still holds its values: the earlier failure
    // did not touch it.
    EXPECT_EQ(Open()->GetString("key1"), std::string(100, 'v'));
}

// --- folders that cannot be used ----------------------------------------------------------

class PrefsFolderTest : public PrefsFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrefsFolderTest, FallsBackToMemoryWithOneLogLine) {
    const std::string kind = GetParam();
    std::string target;
    if (kind == "ParentIsAFile") {
        // A regular file stands where a folder is needed, so the path can be neither opened nor
        // created. This holds for root too, so only the other case is skipped.
        WriteBytes(dir + "/data", "not a folder");
        target = dir + "/data/dade/prefs.db";
    } else {
        if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
        fs::create_directory(dir + "/locked");
        fs::permissions(dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
        target = dir + "/locked/prefs.db";
    }
    testing::internal::CaptureStderr();
    PrefsOpenReport report;
    auto store = SqlitePrefs::Open(target, &report);
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(report.outcome, PrefsOpenOutcome::InMemory);
    store->SetString("username0", "Player5555");
    // Succeeds although nothing reaches a disk, so the game can carry on saving as usual.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->GetString("username0"), "Player5555");
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsFolderTest, ::testing::Values("ParentIsAFile", "ReadOnlyFolder"));

TEST_F(SqlitePrefsTest, ReadOnlyFolderStillShowsTheStoredProfile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    {
        auto store = Open(PrefsOpenOutcome::Created);
        store->SetString("username0", "Player4321");
        ASSERT_TRUE(store->Flush());
    }
    // The store above is closed by now, so its row is in the file. The folder can still be listed
    // and entered, but SQLite cannot create anything in it.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    testing::internal::CaptureStderr();
    auto store = Open(PrefsOpenOutcome::InMemory);
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 1);
    // The outcome is InMemory, yet the values already in the file were loaded; only saving is
    // lost.
    EXPECT_EQ(store->GetString("username0"), "Player4321");
}

// Rows another tool put in our file that do not hold a value of their kind are left out with one
// line; the rest of the profile loads.
TEST_F(SqlitePrefsTest, RowsThatDoNotFitTheirKindAreLeftOut) {
    MakeOwnStore(path, 2);
    // The second row leaves its integer column NULL and has text in the last one instead. The
    // third holds 5000000000, above the int32 maximum of 2147483647, and must be dropped rather
    // than cut to fit.
    RawExec(path,
            "INSERT INTO prefs VALUES('odd kind', 9, 1, NULL, NULL);"
            "INSERT INTO prefs VALUES('int as text', 1, NULL, NULL, 'x');"
            "INSERT INTO prefs VALUES('too big', 1, 5000000000, NULL, NULL);");
    testing::internal::CaptureStderr();
    auto store = Open();
    EXPECT_EQ(LogLines(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(store->GetString("key1"), std::string(100, 'v'));
    EXPECT_FALSE(store->HasKey("odd kind"));
    EXPECT_FALSE(store->HasKey("int as text"));
    EXPECT_FALSE(store->HasKey("too big"));
}

// --- killed processes -------------------------------------------------------------------

// Every key of one round; a reopened store must show exactly one round, never a mix.
void WriteRound(PrefsStore& s, int32_t round) {
    s.SetInt("round", round);
    s.SetString("round.text", std::to_string(round));
    s.SetFloat("round.half", static_cast<float>(round) / 2.0f);
    for (int k = 0; k < 40; ++k) {
        // The letter follows the round, for example 'b' for round 27 (27 % 26 = 1). The 40 texts
        // come to 12000 bytes, more than fits in one 4096-byte page, so a commit that was only
        // partly applied would show as mixed letters.
        s.SetString("bulk" + std::to_string(k), std::string(300, static_cast<char>('a' + round % 26)));
    }
    // Rounds alternate between writing this key and deleting it, so commits with deletions are
    // interrupted too.
    if (round % 2 == 0) {
        s.SetInt("even", round);
    } else {
        s.DeleteKey("even");
    }
}

void ExpectRound(const PrefsStore& s, int32_t round) {
    EXPECT_EQ(s.GetString("round.text"), std::to_string(round));
    EXPECT_EQ(s.FindFloat("round.half"), static_cast<float>(round) / 2.0f);
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(s.GetString("bulk" + std::to_string(k)), std::string(300, static_cast<char>('a' + round % 26))) << k;
    }
    EXPECT_EQ(s.FindInt("even"), round % 2 == 0 ? std::optional<int32_t>(round) : std::nullopt);
}

// Child side: flushes rounds as fast as it can and reports each committed one on the pipe.
[[noreturn]] void FlushRoundsForever(const std::string& path, int reportFd) {
    auto store = SqlitePrefs::Open(path);
    for (int32_t round = 1;; ++round) {
        WriteRound(*store, round);
        // _exit leaves at once, without running the exit handlers inherited from the test process.
        // The codes 3 and 4 tell the parent which call failed.
        if (!store->Flush()) _exit(3);
        // Sent only after the flush has returned, so a number in the pipe proves that its round
        // was committed.
        if (write(reportFd, &round, sizeof round) != sizeof round) _exit(4);
    }
}

TEST_F(SqlitePrefsTest, KillDuringFlushesLeavesTheLastCommittedRound) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        // A new file for each attempt, so rounds start again from 1 with no trace of the last
        // kill.
        const std::string file = dir + "/kill" + std::to_string(attempt) + ".db";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            FlushRoundsForever(file, fds[1]);
        }
        // The parent must give up its copy of the write end, or the reads below would never see
        // the end of the pipe once the child is dead.
        close(fds[1]);
        // The next loop waits for 3 confirmed rounds on the first attempt and for 38 on the last
        // (3 + 7 * 5), so the kill meets files of different ages.
        int32_t confirmed = 0, report = 0;
        while (confirmed < 3 + attempt * 5 && read(fds[0], &report, sizeof report) == sizeof report) confirmed = report;
        usleep(static_cast<useconds_t>(attempt * 311));  // land the kill at different points of a flush
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is gone, nothing more can enter the pipe. Draining it afterwards makes
        // confirmed the last round that was reported at all.
        waitpid(child, &status, 0);
        while (read(fds[0], &report, sizeof report) == sizeof report) confirmed = report;
        close(fds[0]);
        // A child that ended on its own has hit a failing flush or write, so the attempt would
        // prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with " << WEXITSTATUS(status);

        PrefsOpenReport opened;
        auto store = SqlitePrefs::Open(file, &opened);
        // What an interrupted flush leaves behind must be recovered, not taken for damage and
        // moved aside.
        ASSERT_EQ(opened.outcome, PrefsOpenOutcome::Opened) << opened.problem;
        const int32_t round = store->GetInt("round");
        EXPECT_GE(round, confirmed);
        EXPECT_LE(round, confirmed + 1);  // committed, killed before it could report
        ExpectRound(*store, round);
    }
}

TEST_F(SqlitePrefsTest, KillDropsUnflushedWritesAndKeepsFlushedOnes) {
    constexpr int FLUSHED = 50;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        auto store = SqlitePrefs::Open(path);
        for (int i = 0; i < FLUSHED; ++i) store->SetInt("flushed" + std::to_string(i), i);
        store->SetString("username0", "Người chơi");
        if (!store->Flush()) _exit(3);
        // From here on nothing is flushed: two overwrites, a delete and 50 new keys, one of each
        // kind of change that the kill must undo.
        store->SetString("username0", "changed");
        store->SetInt("flushed0", -1);
        store->DeleteKey("flushed1");
        for (int i = 0; i < FLUSHED; ++i) store->SetInt("unflushed" + std::to_string(i), i);
        // Tells the parent that the unflushed changes have been made, so the kill cannot arrive
        // before them.
        if (write(fds[1], "x", 1) != 1) _exit(4);
        // The child must not leave this scope, so the store is never closed in an orderly way.
        for (;;) pause();
    }
    close(fds[1]);
    char ready = 0;
    // Blocks until the child is ready. If the child exits early, read returns 0 and the test stops
    // here.
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(fds[0]);

    auto store = Open();
    for (int i = 0; i < FLUSHED; ++i) {
        // For i = 0 this shows that the -1 was lost, and for i = 1 that the delete was.
        EXPECT_EQ(store->FindInt("flushed" + std::to_string(i)), i);
        EXPECT_FALSE(store->HasKey("unflushed" + std::to_string(i)));
    }
    EXPECT_EQ(store->GetString("username0"), "Người chơi");
}

}  // namespace
