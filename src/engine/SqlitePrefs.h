#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/PrefsStore.h"
#include "engine/StoreFile.h"

namespace engine {

enum class PrefsOpenOutcome {
    Opened,      // an existing store was read
    Created,     // there was no store (or an empty file); a new one was made
    MovedAside,  // the file was proven damaged or not ours (or a WAL had no database); it was
                 // moved aside and a new one made
    InMemory,    // the file cannot be used now; it is left as it was and the values live in
                 // memory for this run only
};

// What Open found, for the tests and for anyone who wants to tell the player.
struct PrefsOpenReport {
    PrefsOpenOutcome outcome = PrefsOpenOutcome::Opened;
    std::string movedTo;       // where the old file went, when it was moved aside
    std::string problem;       // what was wrong with the file or its folder, as logged
    bool inUse = false;        // another copy of the game holds the file
    bool newerFormat = false;  // a newer version of the game wrote it
};

// Preferences kept in one SQLite file. Each flush is one committed transaction in WAL mode with
// full syncing: once Flush returns true the values survive a kill and a power cut, and a kill
// during a flush leaves the state of the previous flush.
class SqlitePrefs final : public PrefsStore {
public:
    // Never null. Only a file proven not to be a store of ours (not a database, damaged pages, a
    // foreign schema) is renamed to "<file>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal and -shm
    // files, and "-2", "-3"… when that name is taken) and a fresh store is made in its place; a
    // WAL without its database is moved the same way. A zero-length file is simply a fresh store.
    // Anything that may pass by itself (another copy of the game holding the file, a lock, a
    // permission, a full disk, an I/O error, a read-only folder, a special file, a newer format)
    // leaves the file and its side files exactly as they were, and the store lives in memory,
    // starting from the file's values when they can be read. Every such event is one line on
    // standard error. The file stays locked against other copies of the game while the store lives.
    static std::unique_ptr<PrefsStore> Open(const std::string& filePath, PrefsOpenReport* report = nullptr);

    ~SqlitePrefs() override;

    // The open database and its prepared statements; defined beside the code that uses them.
    struct Connection;

protected:
    bool Commit(const PrefChanges& changes) override;

private:
    SqlitePrefs(std::string filePath, StoreFile file, std::unique_ptr<Connection> connection,
                std::map<std::string, PrefValue> stored, std::set<std::string> unusable);

    int Write(const std::string& key, const PrefValue& value);
    int Remove(const std::string& key);
    int WriteRecord(const RecordKey& at, const std::string& text);

    std::string filePath;
    StoreFile file;  // declared before the connection, so the lock outlives it
    std::unique_ptr<Connection> connection;
    bool failing = false;  // the last flush failed and said so; stay quiet until one succeeds
};

}  // namespace engine
