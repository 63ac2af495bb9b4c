/*
 * Guards the save file at the operating system level, before a database library opens it. Claim
 * checks the path, opens or creates the file, checks the opened descriptor again and takes the
 * lock. The descriptor carries that lock, so it stays open until Release, which the destructor and
 * move assignment also call. The static helpers need no claim: they work from the path and look at
 * or rename the file together with its side files.
 */
#include "engine/StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/WallClock.h"

#ifdef __EMSCRIPTEN__
extern "C" int dade_store_locked();  // src/engine/browser/library.js
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__
// A page's file system has no locks (flock always succeeds there): the other copies of the game
// are the page's other tabs, and the page holds its lock for the first one.
bool LockFile(int) { return dade_store_locked() != 0; }
#else
// False only when another copy holds the file.
bool LockFile(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR); }
#endif

// The empty suffix stands for the database itself and comes first, so MoveAside renames it before
// its side files.
const char* const SIDE_FILES[] = {"", "-wal", "-shm"};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// What an open() failure means for the player, in words.
std::string OpenProblem(int error, bool creating) {
    switch (error) {
        case EACCES:
        case EPERM:
            return creating ? "cannot be created (the folder does not let us write)"
                            : "cannot be read (permission denied)";
        case EROFS:
            return "cannot be created (the folder is on a read-only disk)";
        case ENOSPC:
        case EDQUOT:
            return "cannot be created (the disk is full)";
        default:
            return std::string(creating ? "cannot be created (" : "cannot be opened (") + std::strerror(error) + ")";
    }
}

// setfill stays in force but setw lasts for one value, so each number sets its own width: month 3
// prints as 03.
std::string Stamp(const DateTime& t) {
    std::ostringstream out;
    out << std::setfill('0') << std::setw(4) << t.year << std::setw(2) << t.month << std::setw(2) << t.day << '-'
        << std::setw(2) << t.hour << std::setw(2) << t.minute << std::setw(2) << t.second;
    return out.str();
}

// All three names are checked because a rename would replace a leftover side file from an earlier
// move. symlink_status does not follow links, so a dangling link counts as taken too.
bool Taken(const std::string& path) {
    std::error_code ec;
    for (const char* side : SIDE_FILES) {
        if (fs::exists(fs::symlink_status(path + side, ec))) return true;
    }
    return false;
}

}  // namespace

StoreFile::~StoreFile() { Release(); }

StoreFile::StoreFile(StoreFile&& other) noexcept { *this = std::move(other); }

// Release comes first so that a claim already held here gives up its own lock and descriptor. The
// source is left with fd -1, which makes its destructor's Release do nothing.
StoreFile& StoreFile::operator=(StoreFile&& other) noexcept {
    if (this != &other) {
        Release();
        path = std::move(other.path);
        fd = std::exchange(other.fd, -1);
        state = other.state;
        problem = std::move(other.problem);
        created = std::exchange(other.created, false);
    }
    return *this;
}

StoreFile StoreFile::Claim(const std::string& path) {
    StoreFile file;
    file.path = path;
    struct stat st {};
    bool exists = stat(path.c_str(), &st) == 0;
    // stat follows links and lstat does not, so failing the first and passing the second means a
    // dangling link. The state stays at its default, Unusable, as on every early return here that
    // sets only the problem.
    if (!exists && lstat(path.c_str(), &st) == 0) {
        file.problem = "is a link to nothing";
        return file;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        file.state = State::NotRegular;
        file.problem = std::string("is ") + KindOf(st.st_mode) + ", not a save file";
        return file;
    }
    // Read-only is enough for the lock, and O_NONBLOCK keeps a FIFO slipped in since the check
    // from stopping us here.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // O_EXCL makes sure that created is set only if this call made the file. If another process
    // makes it first, the error is EEXIST and the plain open below takes over.
    if (!exists) {
        file.fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
        if (file.fd >= 0) {
            file.created = true;
        } else if (errno != EEXIST) {
            file.problem = OpenProblem(errno, true);
            return file;
        }
    }
    if (file.fd < 0) file.fd = open(path.c_str(), flags);
    if (file.fd < 0) {
        file.problem = OpenProblem(errno, false);
        return file;
    }
    // The path may have been replaced since the first check, so the type is read again from the
    // descriptor itself.
    if (fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.state = State::NotRegular;
        file.problem = std::string("is ") + KindOf(st.st_mode) + ", not a save file";
        file.Release();
        return file;
    }
    if (!LockFile(file.fd)) {
        file.state = State::InUse;
        file.problem = "is in use by another copy of the game";
        file.Release();
        return file;
    }
    // A file system without locks (ENOLCK, EINVAL) still holds the save; play on without one.
    file.state = State::Claimed;
    return file;
}

bool StoreFile::StartsLikeADatabase() const {
    static constexpr char MAGIC[16] = "SQLite format 3";
    if (fd < 0) return true;
    char head[sizeof MAGIC] = {};
    const ssize_t got = pread(fd, head, sizeof head, 0);
    if (got < 0) return true;  // for SQLite to find unreadable
    // The 16 bytes compared include the terminating zero. An empty file passes, while one of 1 to
    // 15 bytes is refused as too short.
    return got == 0 || (got == static_cast<ssize_t>(sizeof head) && std::equal(head, head + sizeof head, MAGIC));
}

void StoreFile::Release() {
    if (fd < 0) return;
    struct stat st {};
    std::error_code ec;
    // The file is removed only while it is still empty and has no -wal beside it, since deleting
    // it then would leave a WAL without its database.
    if (created && fstat(fd, &st) == 0 && st.st_size == 0 && !fs::exists(fs::symlink_status(path + "-wal", ec))) {
        unlink(path.c_str());
    }
    close(fd);
    fd = -1;
    created = false;
}

bool StoreFile::HasJunkWal(const std::string& path) {
    static constexpr unsigned char MAGIC[3] = {0x37, 0x7f, 0x06};  // then 0x82 or 0x83
    const int fd = open((path + "-wal").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    unsigned char head[4] = {};
    // An empty -wal is not junk, but one of 2 bytes is, because the read returns fewer than the 4
    // bytes asked for.
    const bool junk = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                      (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head) ||
                       !std::equal(MAGIC, MAGIC + 3, head) || (head[3] != 0x82 && head[3] != 0x83));
    close(fd);
    return junk;
}

std::string StoreFile::MoveAside(const std::string& path, std::string& error, bool walOnly) {
    const std::string base = path + ".corrupt-" + Stamp(WallClock::LocalNow());
    std::string target = base;
    // The first try has no number; if it is taken, the next are "-2" and "-3".
    for (int n = 2; Taken(target); ++n) target = base + "-" + std::to_string(n);

    std::vector<std::pair<std::string, std::string>> moved;
    for (const char* side : SIDE_FILES) {
        std::error_code ec;
        const std::string from = path + side;
        if (walOnly && std::string(side) != "-wal") continue;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + side, ec);
        if (ec) {
            // The message is saved before the undo, which reuses ec and would overwrite it.
            error = ec.message();
            // A WAL left without its database could be replayed into the fresh one: undo.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ec);
            return {};
        }
        moved.emplace_back(from, target + side);
    }
    if (moved.empty()) error = "the file is gone";
    return moved.empty() ? std::string() : target;
}

}  // namespace engine
