#pragma once
#include <string>

namespace engine {

// The save file as the operating system sees it, before SQLite is let near it. Claiming it opens
// it without blocking (a FIFO or a device put in its place never holds start-up up), makes sure
// it is a regular file, and takes an exclusive lock that lasts as long as the claim: a second
// copy of the game on the same save finds it taken and writes nothing.
class StoreFile {
public:
    enum class State {
        Claimed,     // ours for the run
        InUse,       // another copy of the game holds it
        NotRegular,  // a folder, FIFO, device or socket: not ours to open or move
        Unusable,    // it or its folder cannot be opened now; `problem` says why
    };

    StoreFile() = default;
    ~StoreFile();
    StoreFile(StoreFile&& other) noexcept;
    StoreFile& operator=(StoreFile&& other) noexcept;
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Creates an empty file when there is none.
    static StoreFile Claim(const std::string& path);

    State GetState() const { return state; }
    const std::string& Problem() const { return problem; }
    // The file did not exist and this claim made it (still empty).
    bool Created() const { return created; }
    // Empty, or starting with SQLite's header. SQLite would adopt (and may rewrite) a WAL lying
    // beside a file before it notices the file is no database, so anything else is turned away
    // before SQLite opens it and its side files stay as they were.
    bool StartsLikeADatabase() const;
    // Lets go of the lock; a file this claim created and nothing filled is removed again, so a
    // failed start leaves no empty save behind.
    void Release();

    // Renames the file and its -wal and -shm files to "<path>.corrupt-<YYYYMMDD-HHMMSS>" (then
    // "-2", "-3"… when that name is taken), keeping every byte; with `walOnly`, only the -wal.
    // Returns the new name, or "" (and why in `error`) when that failed, in which case nothing
    // was moved.
    static std::string MoveAside(const std::string& path, std::string& error, bool walOnly = false);
    // A -wal beside the file that holds bytes but does not start as a write-ahead log. SQLite
    // would delete it at the next open; it is moved aside (walOnly) for a person to look at.
    static bool HasJunkWal(const std::string& path);

private:
    std::string path;
    int fd = -1;
    State state = State::Unusable;
    std::string problem;
    bool created = false;
};

}  // namespace engine
