#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/PrefsStore.h"

namespace engine {

enum class PrefsOpenOutcome {
    Opened,      // an existing store was read
    Created,     // there was no store (or an empty file); a new one was made
    MovedAside,  // the file was unreadable or not ours; it was moved aside and a new one made
    InMemory,    // no file could be used; the values live in memory for this run only
};

// What Open found, for the tests and for anyone who wants to tell the player.
struct PrefsOpenReport {
    PrefsOpenOutcome outcome = PrefsOpenOutcome::Opened;
    std::string movedTo;  // where the old file went, when it was moved aside
    std::string problem;  // what was wrong with the file or its folder, as logged
};

// Preferences kept in one SQLite file. Each flush is one committed transaction in WAL mode with
// full syncing: once Flush returns true the values survive a kill and a power cut, and a kill
// during a flush leaves the state of the previous flush.
class SqlitePrefs final : public PrefsStore {
public:
    // Never null. An unreadable, damaged or foreign file is renamed to
    // "<file>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal and -shm files, and "-2", "-3"… when that
    // name is taken) and a fresh store is made in its place; a zero-length file is simply a fresh
    // store. When no file can be used at all (the folder cannot be made or written, the file is
    // locked by another program or read-only) the store lives in memory. Every such event is
    // one line on standard error.
    static std::unique_ptr<PrefsStore> Open(const std::string& filePath, PrefsOpenReport* report = nullptr);

    ~SqlitePrefs() override;

    // The open database and its prepared statements; defined beside the code that uses them.
    struct Connection;

protected:
    bool Commit(const PrefChanges& changes) override;

private:
    SqlitePrefs(std::string filePath, std::unique_ptr<Connection> connection,
                std::map<std::string, PrefValue> stored);

    int Write(const std::string& key, const PrefValue& value);
    int Remove(const std::string& key);

    std::string filePath;
    std::unique_ptr<Connection> connection;
    bool failing = false;  // the last flush failed and said so; stay quiet until one succeeds
};

}  // namespace engine
