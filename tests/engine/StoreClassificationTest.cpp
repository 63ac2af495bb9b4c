// A save file that only cannot be used now is never moved aside: the player's profile waits in
// place, exactly as it was, and the game plays on in memory with one line saying why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/SqlitePrefs.h"

namespace {

using namespace prefs_test;

constexpr uid_t NOBODY = 65534;

// What one Open saw, as a child process reports it.
struct Seen {
    int outcome = -1;
    std::string log;
    std::string userName;  // the profile the store shows, when it shows one
};

// Opens `path` in a child process, so a test can take away permissions (as an ordinary user when
// the tests run as root), shrink the file size limit or hang on a FIFO without harming the rest.
Seen OpenInChild(const std::string& path, const std::function<void()>& beforeOpen = {}) {
    int fds[2], logFds[2];
    if (pipe(fds) != 0 || pipe(logFds) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        close(logFds[0]);
        dup2(logFds[1], STDERR_FILENO);
        alarm(10);  // a store that blocks fails the test instead of hanging it
        if (beforeOpen) beforeOpen();
        PrefsOpenReport report;
        auto store = SqlitePrefs::Open(path, &report);
        std::string line = std::to_string(static_cast<int>(report.outcome)) + "\n" + store->GetString("username0");
        if (write(fds[1], line.data(), line.size()) < 0) _exit(4);
        _exit(0);
    }
    close(fds[1]);
    close(logFds[1]);
    auto drain = [](int fd) {
        std::string got;
        char buffer[256];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<size_t>(n));
        close(fd);
        return got;
    };
    const std::string got = drain(fds[0]);
    Seen seen;
    seen.log = drain(logFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got.find('\n') == std::string::npos) {
        ADD_FAILURE() << "the child did not finish its open (status " << status << "): " << seen.log;
        return seen;
    }
    seen.outcome = std::stoi(got.substr(0, got.find('\n')));
    seen.userName = got.substr(got.find('\n') + 1);
    return seen;
}

void BecomeOrdinaryUser() {
    if (geteuid() != 0) return;
    if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(5);
}

// Disk full at start-up: no file may grow, not even the WAL index.
void NoRoomOnTheDisk() {
    signal(SIGXFSZ, SIG_IGN);
    rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
}

struct HoldCase {
    const char* name;
    std::function<void(const std::string& dir, const std::string& path)> make;  // after the profile is saved
    std::function<void()> inChild;
    const char* said;        // the log line says what happened
    bool keepsProfile;       // the stored profile is still shown this run
    bool needsRoot = false;  // the case is built by handing files to another user
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

void Chmod(const std::string& path, mode_t mode) { ASSERT_EQ(chmod(path.c_str(), mode), 0) << path; }

const HoldCase HOLD_CASES[] = {
    {"NewerFormat",
     [](const std::string&, const std::string& p) { RawExec(p, "PRAGMA user_version = 2;"); },
     {},
     "newer version",
     false},
    {"UnreadableFile",
     [](const std::string& d, const std::string& p) {
         Chmod(d, 0777);
         Chmod(p, 0600);
     },
     BecomeOrdinaryUser, "permission denied", false, true},
    {"ReadOnlyFolder",
     [](const std::string& d, const std::string& p) {
         Chmod(p, 0644);
         Chmod(d, 0555);
     },
     BecomeOrdinaryUser, "folder that cannot be written", true, true},
    {"StaleSharedMemoryOfAnotherUser",
     [](const std::string& d, const std::string& p) {
         Chmod(d, 0777);
         ASSERT_EQ(chown(p.c_str(), NOBODY, NOBODY), 0);
         WriteBytes(p + "-shm", std::string(32768, '\0'));
         Chmod(p + "-shm", 0644);
     },
     BecomeOrdinaryUser, "cannot be written", true, true},
    // The file can still be read: the player sees their stored profile, not a stranger's.
    {"DiskFull", [](const std::string&, const std::string&) {}, NoRoomOnTheDisk, "cannot be used now", true},
};

class StoreHoldTest : public PrefsFileTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(StoreHoldTest, LeavesTheFileAsItWasAndPlaysInMemory) {
    const HoldCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) GTEST_SKIP() << "needs root to hand the files to another user";
    {
        auto store = SqlitePrefs::Open(path);
        store->SetString("username0", "Player2468");
        store->SetString("gold0", "987654321");
        ASSERT_TRUE(store->Flush());
    }
    c.make(dir, path);
    std::map<std::string, std::string> before;
    for (const std::string& name : Files()) before[name] = ReadBytes(dir + "/" + name);

    const Seen seen = OpenInChild(path, c.inChild);

    EXPECT_EQ(seen.outcome, static_cast<int>(PrefsOpenOutcome::InMemory)) << seen.log;
    EXPECT_EQ(LogLines(seen.log), 1) << seen.log;
    EXPECT_NE(seen.log.find(c.said), std::string::npos) << seen.log;
    EXPECT_EQ(seen.log.find("moved"), std::string::npos) << seen.log;
    EXPECT_EQ(seen.userName, c.keepsProfile ? "Player2468" : "") << seen.log;
    // SQLite may leave an empty WAL beside a file it only read; every byte that was there stays.
    for (const std::string& name : Files()) {
        if (!before.contains(name)) {
            EXPECT_EQ(fs::file_size(dir + "/" + name), 0u) << name << " appeared";
        }
    }
    for (const auto& [name, bytes] : before) EXPECT_TRUE(ReadBytes(dir + "/" + name) == bytes) << name << " changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreHoldTest, ::testing::ValuesIn(HOLD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreClaimTest : public PrefsFileTest {};

// A FIFO or a folder in the save's place is not ours to open, wait on or move.
TEST_F(StoreClaimTest, SpecialFilesAreLeftAloneWithoutWaiting) {
    const std::map<std::string, std::function<void()>> kinds = {
        {"named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"folder", [&] { fs::create_directory(path); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        make();
        const Seen seen = OpenInChild(path);
        EXPECT_EQ(seen.outcome, static_cast<int>(PrefsOpenOutcome::InMemory)) << seen.log;
        EXPECT_EQ(LogLines(seen.log), 1) << seen.log;
        EXPECT_NE(seen.log.find(kind), std::string::npos) << seen.log;
        EXPECT_EQ(Files(), std::vector<std::string>{"prefs.db"});
        fs::remove(path);
    }
}

// A read-only data folder is not a missing one: the line says which it is.
TEST_F(StoreClaimTest, AReadOnlyFolderWithoutASaveSaysItCannotBeWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to hand the folder to another user";
    Chmod(dir, 0555);
    const Seen seen = OpenInChild(path, BecomeOrdinaryUser);
    EXPECT_EQ(seen.outcome, static_cast<int>(PrefsOpenOutcome::InMemory)) << seen.log;
    EXPECT_EQ(LogLines(seen.log), 1) << seen.log;
    EXPECT_NE(seen.log.find("cannot be created (the folder does not let us write)"), std::string::npos) << seen.log;
    EXPECT_TRUE(Files().empty());
}

// Two copies of the game on one save would each overwrite the other's hands.
TEST_F(StoreClaimTest, ASecondCopyPlaysInMemoryAndWritesNothing) {
    auto first = Open(PrefsOpenOutcome::Created);
    first->SetString("username0", "Player1111");
    first->SetInt("win0", 3);
    ASSERT_TRUE(first->Flush());

    testing::internal::CaptureStderr();
    PrefsOpenReport report;
    auto second = SqlitePrefs::Open(path, &report);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.outcome, PrefsOpenOutcome::InMemory);
    EXPECT_EQ(LogLines(err), 1) << err;
    EXPECT_NE(err.find("in use by another copy of the game"), std::string::npos) << err;
    EXPECT_EQ(second->GetString("username0"), "Player1111");  // shown, but only for this run
    second->SetInt("win0", 99);
    EXPECT_TRUE(second->Flush());

    first->SetInt("win0", 4);
    ASSERT_TRUE(first->Flush());
    second.reset();
    first.reset();
    EXPECT_EQ(Open()->GetInt("win0"), 4);
    for (const std::string& name : Files()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
}

// A WAL with no database beside it holds nobody's profile we could read, but it is somebody's data.
TEST_F(StoreClaimTest, AnOrphanWalIsMovedAsideWithTheDamageLine) {
    engine::WallClock::UseVirtual(1709597289.0, 7 * 60, [] { return 0.0; });
    const std::string wal = RandomBytes(4120, 9);
    WriteBytes(path + "-wal", wal);
    testing::internal::CaptureStderr();
    PrefsOpenReport report;
    auto store = SqlitePrefs::Open(path, &report);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string moved = path + ".corrupt-20240305-070809";
    EXPECT_EQ(report.outcome, PrefsOpenOutcome::MovedAside) << report.problem;
    EXPECT_EQ(LogLines(err), 1) << err;
    EXPECT_NE(err.find("moved it to \"" + moved + "-wal\" and started a fresh store"), std::string::npos) << err;
    EXPECT_TRUE(ReadBytes(moved + "-wal") == wal) << "the moved WAL differs";
    store->SetString("username0", "Player3333");
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetString("username0"), "Player3333");
}

}  // namespace
