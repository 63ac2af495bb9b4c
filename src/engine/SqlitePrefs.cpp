#include "engine/SqlitePrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/WallClock.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Written into the file header, so a database of another program (or of a newer Dade) is told
// apart from ours before a single row is trusted.
constexpr int32_t APPLICATION_ID = 0x44414445;  // "DADE"
constexpr int32_t SCHEMA_VERSION = 1;
// Only another copy of the game could hold the file's lock; waiting longer would freeze a frame.
constexpr int BUSY_WAIT_MS = 1000;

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

enum class Verdict { Ready, ReadOnly, Damaged, Unavailable };

// One try at opening the file: what was found, and on success the live connection and values.
struct Attempt {
    Verdict verdict = Verdict::Unavailable;
    std::string problem;
    std::unique_ptr<SqlitePrefs::Connection> connection = std::make_unique<SqlitePrefs::Connection>();
    std::map<std::string, PrefValue> values;
    bool created = false;
    bool locked = false;
    int skippedRows = 0;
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
        if (type == SQLITE_NULL) return PrefValue(std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN());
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
        if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL || !value) {
            ++attempt.skippedRows;
            continue;
        }
        attempt.values.insert_or_assign(ColumnText(stmt.get(), 0), std::move(*value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Sorts a failure by what it means for the file: damaged (move it aside) or merely unusable now.
Attempt Fail(Attempt attempt, const std::string& path, sqlite3* db, int rc) {
    std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    std::error_code ec;
    bool exists = fs::exists(fs::symlink_status(path, ec));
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
        attempt.verdict = Verdict::Unavailable;
        attempt.problem = "is locked by another program";
        attempt.locked = true;
        break;
    case SQLITE_READONLY:
        attempt.verdict = Verdict::Unavailable;
        attempt.problem = "cannot be written (" + detail + ")";
        break;
    case SQLITE_NOMEM:
    case SQLITE_FULL:
        attempt.verdict = Verdict::Unavailable;
        attempt.problem = "cannot be used (" + detail + ")";
        break;
    default:
        attempt.verdict = exists ? Verdict::Damaged : Verdict::Unavailable;
        attempt.problem = (exists ? "cannot be read (" : "cannot be created (") + detail + ")";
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

// SQLite would adopt (and may rewrite) a WAL lying beside a file before it notices the file is no
// database, so such a file is turned away before SQLite opens it: its side files stay as they were.
bool StartsLikeADatabase(const std::string& path) {
    static constexpr char MAGIC[16] = "SQLite format 3";
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // absent, or for SQLite to find unreadable
    char head[sizeof MAGIC] = {};
    in.read(head, sizeof head);
    return in.gcount() == 0 || (in.gcount() == sizeof head && std::equal(head, head + sizeof head, MAGIC));
}

// A read-only folder leaves SQLite no room for the WAL index, but a file that was closed cleanly
// (no WAL beside it) holds everything itself and can be read as immutable.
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
Attempt TryOpen(const std::string& path, bool writable) {
    Attempt attempt;
    if (!StartsLikeADatabase(path)) return Reject(std::move(attempt), "is not a database");
    sqlite3* raw = nullptr;
    std::error_code ec;
    int rc = SQLITE_OK;
    if (writable) {
        rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (fs::exists(fs::symlink_status(path + "-wal", ec))) {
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
            return Reject(std::move(attempt), "was written by a newer version (format " + std::to_string(version) + ")");
        }
        if (version < 1) return Reject(std::move(attempt), "has no known format");
        // A damaged page may sit where no query of ours looks yet; find it now, not mid-game.
        int quickRc = SQLITE_OK;
        Stmt check = Prepare(raw, "PRAGMA quick_check(1)", quickRc);
        if (quickRc != SQLITE_OK) return Fail(std::move(attempt), path, raw, quickRc);
        quickRc = sqlite3_step(check.get());
        if (quickRc != SQLITE_ROW) return Fail(std::move(attempt), path, raw, quickRc);
        std::string verdict = ColumnText(check.get(), 0);
        if (verdict != "ok") return Reject(std::move(attempt), "is damaged (" + verdict + ")");
    }

    if (!writable || sqlite3_db_readonly(raw, "main") == 1) {
        if (!attempt.created && (rc = LoadValues(raw, attempt)) != SQLITE_OK) {
            return Fail(std::move(attempt), path, raw, rc);
        }
        attempt.verdict = Verdict::ReadOnly;
        attempt.problem = "is read-only";
        return attempt;
    }

    // WAL with full syncing: a commit is on the disk before Flush returns, and a kill in the
    // middle of one leaves a torn tail in the WAL that the next open ignores.
    if ((rc = Exec(raw, "PRAGMA journal_mode = WAL")) != SQLITE_OK ||
        (rc = Exec(raw, "PRAGMA synchronous = FULL")) != SQLITE_OK ||
        (attempt.created && (rc = CreateSchema(raw)) != SQLITE_OK) ||
        (!attempt.created && (rc = LoadValues(raw, attempt)) != SQLITE_OK)) {
        return Fail(std::move(attempt), path, raw, rc);
    }
    attempt.connection->upsert = Prepare(raw, UPSERT, rc);
    if (rc == SQLITE_OK) attempt.connection->remove = Prepare(raw, REMOVE, rc);
    if (rc != SQLITE_OK) return Fail(std::move(attempt), path, raw, rc);
    attempt.verdict = Verdict::Ready;
    return attempt;
}

std::string Stamp(const DateTime& t) {
    std::ostringstream out;
    out << std::setfill('0') << std::setw(4) << t.year << std::setw(2) << t.month << std::setw(2) << t.day << '-'
        << std::setw(2) << t.hour << std::setw(2) << t.minute << std::setw(2) << t.second;
    return out.str();
}

const char* const SIDE_FILES[] = {"", "-wal", "-shm"};

bool Taken(const std::string& path) {
    std::error_code ec;
    for (const char* side : SIDE_FILES) {
        if (fs::exists(fs::symlink_status(path + side, ec))) return true;
    }
    return false;
}

// Renames the file and its side files out of the way, keeping every byte; returns the new
// name, or "" (and why in `error`) when that failed, in which case nothing was moved.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".corrupt-" + Stamp(WallClock::LocalNow());
    std::string target = base;
    for (int n = 2; Taken(target); ++n) target = base + "-" + std::to_string(n);

    std::vector<std::pair<std::string, std::string>> moved;
    for (const char* side : SIDE_FILES) {
        std::error_code ec;
        const std::string from = path + side;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + side, ec);
        if (ec) {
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

std::unique_ptr<PrefsStore> InMemory(PrefsOpenReport& report, std::string problem,
                                     std::map<std::string, PrefValue> values = {}) {
    Log(problem);
    report.outcome = PrefsOpenOutcome::InMemory;
    report.problem = std::move(problem);
    return std::make_unique<MemoryPrefs>(std::move(values));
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

    std::error_code ec;
    const fs::path folder = fs::path(filePath).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) {
            std::string why = ec ? ec.message() : "a file is in the way";
            return InMemory(out, "cannot make the folder " + Quoted(folder.string()) + " (" + why + ")" + memoryOnly);
        }
    }

    Attempt first = TryOpen(filePath, true);
    if (first.verdict == Verdict::Ready) {
        if (first.skippedRows > 0) {
            Log(problem + ": left out " + std::to_string(first.skippedRows) +
                " entries that do not hold a value of their kind");
        }
        out.outcome = first.created ? PrefsOpenOutcome::Created : PrefsOpenOutcome::Opened;
        return std::unique_ptr<PrefsStore>(
            new SqlitePrefs(filePath, std::move(first.connection), std::move(first.values)));
    }
    problem += " " + first.problem;
    if (first.verdict == Verdict::ReadOnly) return InMemory(out, problem + readOnly, std::move(first.values));
    first.connection.reset();  // let go of the file before renaming or rereading it

    if (first.verdict == Verdict::Damaged) {
        std::string why;
        out.movedTo = MoveAside(filePath, why);
        if (!out.movedTo.empty()) {
            problem += "; moved it to " + Quoted(out.movedTo);
            Attempt fresh = TryOpen(filePath, true);
            if (fresh.verdict != Verdict::Ready) {
                return InMemory(out, problem + " but a fresh store " + fresh.problem + memoryOnly);
            }
            problem += " and started a fresh store";
            Log(problem);
            out.outcome = PrefsOpenOutcome::MovedAside;
            out.problem = problem;
            return std::unique_ptr<PrefsStore>(new SqlitePrefs(filePath, std::move(fresh.connection), {}));
        }
        problem += " and could not be moved aside (" + why + ")";
    }
    // The file stays where it is; if it can still be read, the player keeps their profile this run.
    if (!first.locked && fs::exists(fs::symlink_status(filePath, ec))) {
        Attempt reread = TryOpen(filePath, false);
        if (reread.verdict == Verdict::ReadOnly) return InMemory(out, problem + readOnly, std::move(reread.values));
    }
    return InMemory(out, problem + memoryOnly);
}

SqlitePrefs::SqlitePrefs(std::string filePath, std::unique_ptr<Connection> connection,
                         std::map<std::string, PrefValue> stored)
    : PrefsStore(std::move(stored)), filePath(std::move(filePath)), connection(std::move(connection)) {}

SqlitePrefs::~SqlitePrefs() = default;

bool SqlitePrefs::Commit(const PrefChanges& changes) {
    sqlite3* db = connection->db.get();
    int rc = Exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && changes.clearAll) rc = Exec(db, "DELETE FROM prefs");
    for (auto it = changes.keys.begin(); rc == SQLITE_OK && it != changes.keys.end(); ++it) {
        rc = it->second ? Write(it->first, *it->second) : Remove(it->first);
    }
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
