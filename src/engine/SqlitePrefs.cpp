#include "engine/SqlitePrefs.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/StoreFile.h"
#include "engine/StoreSideFiles.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Written into the file header, so a database of another program (or of a newer Dade) is told
// apart from ours before a single row is trusted.
constexpr int32_t APPLICATION_ID = 0x44414445;  // "DADE"
constexpr int32_t SCHEMA_VERSION = 1;
// Only another copy of the game could hold the file's lock; waiting longer would freeze a frame.
constexpr int BUSY_WAIT_MS = 1000;
// The longest full path SQLite opens here: its 512, less the "-journal" it must be able to add.
constexpr size_t MAX_PATH_LENGTH = 512 - 8;

// The kind column's numbers are part of the file format: never renumber them.
constexpr int KIND_INT = 1;
constexpr int KIND_FLOAT = 2;
constexpr int KIND_TEXT = 3;

// fvalue has no declared type on purpose: a REAL column would store -0.0 as the integer 0.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue, svalue TEXT)";
constexpr const char* UPSERT =
    "INSERT OR REPLACE INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* REMOVE = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* SELECT_ALL = "SELECT key, kind, ivalue, fvalue, svalue FROM prefs";
// The rows beside the preferences. Made when first written, so a file of an older build stays
// exactly as it was until then, and an older build reading a newer file simply ignores them.
constexpr const char* CREATE_RECORDS =
    "CREATE TABLE IF NOT EXISTS records(grp TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY(grp, key))";
constexpr const char* UPSERT_RECORD = "INSERT OR REPLACE INTO records(grp, key, value) VALUES(?1, ?2, ?3)";
constexpr const char* HAS_PREFS = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
constexpr const char* HAS_RECORDS = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'records'";
constexpr const char* SELECT_RECORDS = "SELECT grp, key, value FROM records";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

}  // namespace

struct SqlitePrefs::Connection {
    Db db;  // declared first so the statements are finalised before it closes
    Stmt upsert;
    Stmt remove;
};

namespace {

enum class Verdict { Ready, ReadOnly, Damaged, Newer, Unavailable };

// One try at opening the file: what was found, and on success the live connection and values.
struct Attempt {
    Verdict verdict = Verdict::Unavailable;
    std::string problem;
    std::unique_ptr<StoreSideFiles> sideFiles;  // before the connection, so it is closed first
    std::unique_ptr<SqlitePrefs::Connection> connection = std::make_unique<SqlitePrefs::Connection>();
    std::map<std::string, PrefValue> values;
    bool created = false;
    bool locked = false;
    std::set<std::string> skippedKeys;  // rows left out, by key
    std::map<RecordKey, std::string> records;
};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

Stmt Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Stmt(raw);
}

// Runs a statement that yields one integer (a pragma or a count).
int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
    int rc = SQLITE_OK;
    Stmt stmt = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(stmt.get(), 0);
    return SQLITE_OK;
}

// Steps a prepared write once and makes it ready for the next use.
int RunOnce(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

// A row that does not hold a value of its kind is someone else's edit; it is left out.
std::optional<PrefValue> ReadValue(sqlite3_stmt* stmt) {
    switch (sqlite3_column_int(stmt, 1)) {
        case KIND_INT: {
            if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER) return std::nullopt;
            int64_t v = sqlite3_column_int64(stmt, 2);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
            return PrefValue(std::in_place_type<int32_t>, static_cast<int32_t>(v));
        }
        case KIND_FLOAT: {
            int type = sqlite3_column_type(stmt, 3);
            // SQLite keeps a NaN as NULL.
            if (type == SQLITE_NULL)
                return PrefValue(std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN());
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(std::in_place_type<float>, static_cast<float>(sqlite3_column_double(stmt, 3)));
        }
        case KIND_TEXT:
            if (sqlite3_column_type(stmt, 4) == SQLITE_NULL) return std::nullopt;
            return PrefValue(std::in_place_type<std::string>, ColumnText(stmt, 4));
        default:
            return std::nullopt;
    }
}

int LoadValues(sqlite3* db, Attempt& attempt) {
    int rc = SQLITE_OK;
    Stmt stmt = Prepare(db, SELECT_ALL, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::optional<PrefValue> value = ReadValue(stmt.get());
        if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL) continue;  // no key: nothing can ask for it
        if (!value) {
            attempt.skippedKeys.insert(ColumnText(stmt.get(), 0));
            continue;
        }
        attempt.values.insert_or_assign(ColumnText(stmt.get(), 0), std::move(*value));
    }
    if (rc != SQLITE_DONE) return rc;
    int64_t hasRecords = 0;
    if ((rc = QueryInt(db, HAS_RECORDS, hasRecords)) != SQLITE_OK || hasRecords == 0) return rc;
    Stmt rows = Prepare(db, SELECT_RECORDS, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        attempt.records.insert_or_assign(RecordKey{ColumnText(rows.get(), 0), ColumnText(rows.get(), 1)},
                                         ColumnText(rows.get(), 2));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool FolderIsWritable(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// Sorts a failure by what it means for the file. Only proof that the file is not a store of ours
// (not a database, damaged pages) moves it aside; anything else may pass by itself (a full disk,
// an I/O error, a lock, a permission) and leaves the file exactly as it is.
Attempt Fail(Attempt attempt, const std::string& path, sqlite3* db, int rc) {
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    attempt.verdict = Verdict::Unavailable;
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            attempt.verdict = Verdict::Damaged;
            attempt.problem = "is not a database";
            break;
        case SQLITE_CORRUPT:
            attempt.verdict = Verdict::Damaged;
            attempt.problem = "is damaged (" + detail + ")";
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            attempt.problem = "is locked by another program";
            attempt.locked = true;
            break;
        case SQLITE_FULL:
            attempt.problem = "cannot be used now: the disk is full";
            break;
        case SQLITE_IOERR:
            attempt.problem = "cannot be used now: the disk reported an error (" + detail + ")";
            break;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            if (!FolderIsWritable(path)) {
                attempt.problem = "is in a folder that cannot be written";
            } else if (access(path.c_str(), W_OK) != 0) {
                attempt.problem = "cannot be written (permission denied)";
            } else if (access((path + "-shm").c_str(), F_OK) == 0 && access((path + "-shm").c_str(), W_OK) != 0) {
                struct stat st {};
                const bool ours = stat((path + "-shm").c_str(), &st) == 0 && st.st_uid == geteuid();
                attempt.problem = ours ? "cannot be written (its shared-memory file is read-only)"
                                       : "cannot be written (its shared-memory file belongs to another user)";
            } else {
                attempt.problem = "cannot be opened for writing (" + detail + ")";
            }
            break;
        default:
            attempt.problem = "cannot be used now (" + detail + ")";
            break;
    }
    return attempt;
}

Attempt Reject(Attempt attempt, std::string problem) {
    attempt.verdict = Verdict::Damaged;
    attempt.problem = std::move(problem);
    return attempt;
}

int CreateSchema(sqlite3* db) {
    int rc = Exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = Exec(db, CREATE_TABLE);
    if (rc == SQLITE_OK) rc = Exec(db, ("PRAGMA application_id = " + std::to_string(APPLICATION_ID)).c_str());
    if (rc == SQLITE_OK) rc = Exec(db, ("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION)).c_str());
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK");
    return rc;
}

// A read-only folder (or a full disk) leaves SQLite no room for the WAL index, but a file that was
// closed cleanly (no WAL beside it, or an empty one) holds everything itself and can be read as
// immutable.
std::string ImmutableUri(const std::string& path) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Opens the store for use, or with `writable` false only to read what it holds.
Attempt TryOpen(const std::string& path, const StoreFile* file, bool writable) {
    Attempt attempt;
    if (file != nullptr && !file->StartsLikeADatabase()) return Reject(std::move(attempt), "is not a database");
    // SQLite opens a file it may not write read-only by itself, and then makes read-only side
    // files; it is read as such from the start instead.
    if (writable && access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) writable = false;
    if (writable && file != nullptr) StoreSideFiles::MendModes(path);
    attempt.sideFiles = std::make_unique<StoreSideFiles>(path);
    sqlite3* raw = nullptr;
    std::error_code ec;
    int rc = SQLITE_OK;
    if (writable) {
        rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (fs::file_size(path + "-wal", ec) > 0 && !ec) {
        rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    } else {
        rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    attempt.connection->db.reset(raw);  // a failed open still hands out a handle to close
    if (rc != SQLITE_OK) return Fail(std::move(attempt), path, raw, rc);
    sqlite3_busy_timeout(raw, BUSY_WAIT_MS);

    int64_t appId = 0, version = 0, tables = 0;
    if ((rc = QueryInt(raw, "PRAGMA application_id", appId)) != SQLITE_OK ||
        (rc = QueryInt(raw, "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = QueryInt(raw, "SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK) {
        return Fail(std::move(attempt), path, raw, rc);
    }
    attempt.created = appId == 0 && version == 0 && tables == 0;
    if (!attempt.created) {
        if (appId != APPLICATION_ID) return Reject(std::move(attempt), "holds a database of another program");
        if (version > SCHEMA_VERSION) {
            // Not damage: the player went back to an older build. The file waits for the newer one.
            attempt.verdict = Verdict::Newer;
            attempt.problem = "was written by a newer version of the game (format " + std::to_string(version) + ")";
            return attempt;
        }
        if (version < 1) return Reject(std::move(attempt), "has no known format");
        // A damaged page may sit where no query of ours looks yet; find it now, not mid-game.
        int quickRc = SQLITE_OK;
        Stmt check = Prepare(raw, "PRAGMA quick_check(1)", quickRc);
        if (quickRc != SQLITE_OK) return Fail(std::move(attempt), path, raw, quickRc);
        quickRc = sqlite3_step(check.get());
        if (quickRc != SQLITE_ROW) return Fail(std::move(attempt), path, raw, quickRc);
        std::string verdict = ColumnText(check.get(), 0);
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
        if (verdict != "ok") return Reject(std::move(attempt), "is damaged (" + verdict + ")");
        int64_t hasPrefs = 0;
        if ((rc = QueryInt(raw, HAS_PREFS, hasPrefs)) != SQLITE_OK) return Fail(std::move(attempt), path, raw, rc);
        if (hasPrefs == 0) return Reject(std::move(attempt), "has no preferences table");
    }

    if (!writable || sqlite3_db_readonly(raw, "main") == 1) {
        if (!attempt.created && (rc = LoadValues(raw, attempt)) != SQLITE_OK) {
            return Fail(std::move(attempt), path, raw, rc);
        }
        attempt.verdict = Verdict::ReadOnly;
        attempt.problem = FolderIsWritable(path) ? "is read-only" : "is in a folder that cannot be written";
        return attempt;
    }

    // WAL with full syncing: a commit is on the disk before Flush returns, and a kill in the
    // middle of one leaves a torn tail in the WAL that the next open ignores. The browser copies
    // the store's files to its own storage after each commit; there the rollback journal leaves
    // the one file holding everything once a commit is done, so a copy is never torn between two.
#ifdef __EMSCRIPTEN__
    constexpr const char* JOURNAL = "PRAGMA journal_mode = DELETE";
#else
    constexpr const char* JOURNAL = "PRAGMA journal_mode = WAL";
#endif
    if ((rc = Exec(raw, JOURNAL)) != SQLITE_OK || (rc = Exec(raw, "PRAGMA synchronous = FULL")) != SQLITE_OK ||
        (attempt.created && (rc = CreateSchema(raw)) != SQLITE_OK) ||
        (!attempt.created && (rc = LoadValues(raw, attempt)) != SQLITE_OK)) {
        return Fail(std::move(attempt), path, raw, rc);
    }
    // Reading can succeed where writing never will (a -shm file of another user): find out now,
    // not at the first hand.
    if ((rc = Exec(raw, "BEGIN IMMEDIATE")) != SQLITE_OK || (rc = Exec(raw, "COMMIT")) != SQLITE_OK) {
        return Fail(std::move(attempt), path, raw, rc);
    }
    attempt.connection->upsert = Prepare(raw, UPSERT, rc);
    if (rc == SQLITE_OK) attempt.connection->remove = Prepare(raw, REMOVE, rc);
    if (rc != SQLITE_OK) return Fail(std::move(attempt), path, raw, rc);
    attempt.verdict = Verdict::Ready;
    attempt.sideFiles->Keep();
    return attempt;
}

std::unique_ptr<PrefsStore> InMemory(PrefsOpenReport& report, std::string problem,
                                     std::map<std::string, PrefValue> values = {}) {
    Log(problem);
    report.outcome = PrefsOpenOutcome::InMemory;
    report.problem = std::move(problem);
    return std::make_unique<MemoryPrefs>(std::move(values));
}

std::string KeyList(const std::set<std::string>& keys) {
    std::string list;
    int shown = 0;
    for (const std::string& key : keys) {
        if (shown++ == 5) return list + " and " + std::to_string(keys.size() - 5) + " more";
        list += (list.empty() ? "" : ", ") + Quoted(key.size() > 40 ? key.substr(0, 40) + "..." : key);
    }
    return list;
}

}  // namespace

std::unique_ptr<PrefsStore> SqlitePrefs::Open(const std::string& filePath, PrefsOpenReport* report) {
    PrefsOpenReport scratch;
    PrefsOpenReport& out = report != nullptr ? *report : scratch;
    out = PrefsOpenReport{};
    const std::string memoryOnly = "; playing on with preferences in memory, nothing will be kept";
    const std::string readOnly = "; playing on with its values in memory, changes will not be kept";
    if (filePath.empty()) return InMemory(out, "no file for the stored preferences" + memoryOnly);
    std::string problem = "stored preferences " + Quoted(filePath);
    // SQLite takes no longer path than this (the folder included) and would only say it cannot
    // open the file, which reads like a permission.
    std::error_code pathEc;
    const size_t pathLength = fs::absolute(filePath, pathEc).string().size();
    if (pathLength > MAX_PATH_LENGTH) {
        return InMemory(out, "stored preferences: the path of " + Quoted(filePath.substr(0, 60) + "...") +
                                 " is too long (" + std::to_string(pathLength) + " characters, at most " +
                                 std::to_string(MAX_PATH_LENGTH) + ")" + memoryOnly);
    }

    std::error_code ec;
    const fs::path folder = fs::path(filePath).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) {
            std::string why = ec ? ec.message() : "a file is in the way";
            return InMemory(out, "cannot make the folder " + Quoted(folder.string()) + " (" + why + ")" + memoryOnly);
        }
    }

    // SQLite would replay a WAL without its database into the fresh one, or quietly delete it:
    // it is moved aside like any damaged store, for a person to look at.
    if (!fs::exists(fs::symlink_status(filePath, ec)) && fs::exists(fs::symlink_status(filePath + "-wal", ec))) {
        std::string why;
        out.movedTo = StoreFile::MoveAside(filePath, why);
        problem += " has a write-ahead log but no database";
        if (out.movedTo.empty())
            return InMemory(out, problem + " and it could not be moved aside (" + why + ")" + memoryOnly);
        problem += "; moved it to " + Quoted(out.movedTo + "-wal");
    }

    StoreFile file = StoreFile::Claim(filePath);
    if (file.GetState() == StoreFile::State::InUse) {
        out.inUse = true;
        Attempt snapshot = TryOpen(filePath, nullptr, false);
        return InMemory(out, problem + " " + file.Problem() + readOnly, std::move(snapshot.values));
    }
    if (file.GetState() != StoreFile::State::Claimed) return InMemory(out, problem + " " + file.Problem() + memoryOnly);

    // A WAL that is no WAL beside a save: SQLite would delete it without a word. (Beside a file
    // that is no database, it goes aside with that file.)
    if (file.StartsLikeADatabase() && StoreFile::HasJunkWal(filePath)) {
        std::string why;
        const std::string movedWal = StoreFile::MoveAside(filePath, why, true);
        if (movedWal.empty()) {
            return InMemory(out, problem + " has a write-ahead log that is not one, and it could not be moved aside (" +
                                     why + ")" + memoryOnly);
        }
        Log(problem + " has a write-ahead log that is not one; moved it to " + Quoted(movedWal + "-wal"));
    }

    Attempt first = TryOpen(filePath, &file, true);
    if (first.verdict == Verdict::Ready) {
        if (!first.skippedKeys.empty()) {
            Log(problem + ": left out " + KeyList(first.skippedKeys) + ", not holding a value of their kind");
        }
        if (!out.movedTo.empty()) {
            Log(problem + " and started a fresh store");
            out.outcome = PrefsOpenOutcome::MovedAside;
            out.problem = problem;
        } else {
            out.outcome = first.created ? PrefsOpenOutcome::Created : PrefsOpenOutcome::Opened;
        }
        auto* store = new SqlitePrefs(filePath, std::move(file), std::move(first.connection), std::move(first.values),
                                      std::move(first.skippedKeys));
        store->AdoptRecords(std::move(first.records));
        return std::unique_ptr<PrefsStore>(store);
    }
    problem += " " + first.problem;
    if (first.verdict == Verdict::ReadOnly) return InMemory(out, problem + readOnly, std::move(first.values));
    first.connection.reset();  // let go of the file before renaming or rereading it
    first.sideFiles.reset();   // and of the side files that attempt made

    if (first.verdict == Verdict::Newer) {
        out.newerFormat = true;
        return InMemory(out, problem + "; left it in place for that version" + memoryOnly);
    }
    if (first.verdict == Verdict::Damaged) {
        std::string why;
        out.movedTo = StoreFile::MoveAside(filePath, why);
        if (out.movedTo.empty())
            return InMemory(out, problem + " and could not be moved aside (" + why + ")" + memoryOnly);
        problem += "; moved it to " + Quoted(out.movedTo);
        file = StoreFile::Claim(filePath);
        if (file.GetState() != StoreFile::State::Claimed) {
            return InMemory(out, problem + " but a fresh store " + file.Problem() + memoryOnly);
        }
        Attempt fresh = TryOpen(filePath, &file, true);
        if (fresh.verdict != Verdict::Ready) {
            fresh.connection.reset();
            return InMemory(out, problem + " but a fresh store " + fresh.problem + memoryOnly);
        }
        problem += " and started a fresh store";
        Log(problem);
        out.outcome = PrefsOpenOutcome::MovedAside;
        out.problem = problem;
        return std::unique_ptr<PrefsStore>(
            new SqlitePrefs(filePath, std::move(file), std::move(fresh.connection), {}, {}));
    }
    // The file stays exactly where and as it is; if it can still be read, the player keeps their
    // profile this run.
    file.Release();
    if (!first.locked && fs::exists(fs::symlink_status(filePath, ec))) {
        Attempt reread = TryOpen(filePath, nullptr, false);
        if (reread.verdict == Verdict::ReadOnly) return InMemory(out, problem + readOnly, std::move(reread.values));
    }
    return InMemory(out, problem + memoryOnly);
}

SqlitePrefs::SqlitePrefs(std::string filePath, StoreFile file, std::unique_ptr<Connection> connection,
                         std::map<std::string, PrefValue> stored, std::set<std::string> unusable)
    : PrefsStore(std::move(stored), std::move(unusable)),
      filePath(std::move(filePath)),
      file(std::move(file)),
      connection(std::move(connection)) {}

SqlitePrefs::~SqlitePrefs() = default;

bool SqlitePrefs::Commit(const PrefChanges& changes) {
    sqlite3* db = connection->db.get();
    int rc = Exec(db, "BEGIN IMMEDIATE");
    const bool records = changes.clearAll || !changes.records.empty();
    if (rc == SQLITE_OK && records) rc = Exec(db, CREATE_RECORDS);
    if (rc == SQLITE_OK && changes.clearAll) rc = Exec(db, "DELETE FROM prefs");
    if (rc == SQLITE_OK && changes.clearAll) rc = Exec(db, "DELETE FROM records");
    for (auto it = changes.keys.begin(); rc == SQLITE_OK && it != changes.keys.end(); ++it) {
        rc = it->second ? Write(it->first, *it->second) : Remove(it->first);
    }
    for (auto it = changes.records.begin(); rc == SQLITE_OK && it != changes.records.end(); ++it)
        rc = WriteRecord(it->first, it->second);
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
    if (rc == SQLITE_OK) {
        failing = false;
        return true;
    }
    std::string detail = sqlite3_errmsg(db);
    if (sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK");
    if (!failing) {
        Log("could not save the stored preferences to " + Quoted(filePath) + " (" + detail +
            "); the changes stay pending for the next flush");
    }
    failing = true;
    return false;
}

int SqlitePrefs::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* stmt = connection->upsert.get();
    int rc = BindText(stmt, 1, key);
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, KIND_INT);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, KIND_FLOAT);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(stmt, 4, *f);
    } else {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, KIND_TEXT);
        if (rc == SQLITE_OK) rc = BindText(stmt, 5, std::get<std::string>(value));
    }
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(stmt);
        return rc;
    }
    return RunOnce(stmt);
}

int SqlitePrefs::WriteRecord(const RecordKey& at, const std::string& text) {
    int rc = SQLITE_OK;
    // Prepared here, not at open: the table may not exist before this transaction made it.
    Stmt stmt = Prepare(connection->db.get(), UPSERT_RECORD, rc);
    if (rc == SQLITE_OK) rc = BindText(stmt.get(), 1, at.first);
    if (rc == SQLITE_OK) rc = BindText(stmt.get(), 2, at.second);
    if (rc == SQLITE_OK) rc = BindText(stmt.get(), 3, text);
    if (rc != SQLITE_OK) return rc;
    return RunOnce(stmt.get());
}

int SqlitePrefs::Remove(const std::string& key) {
    sqlite3_stmt* stmt = connection->remove.get();
    int rc = BindText(stmt, 1, key);
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(stmt);
        return rc;
    }
    return RunOnce(stmt);
}

}  // namespace engine
