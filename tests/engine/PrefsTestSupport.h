/*
 * Gives each test a folder of its own, and lets it put bytes or SQL on disk behind the store's
 * back before opening the file through SqlitePrefs. PrefsFileTest::Open also checks how the open
 * went. TearDown restores the clock and the folder's permissions, so a test may change both.
 */
#pragma once
// Scratch folders, raw files and log counting shared by the stored-preferences tests.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"
#include "engine/SqlitePrefs.h"
#include "engine/WallClock.h"

namespace prefs_test {

namespace fs = std::filesystem;
using engine::PrefsOpenOutcome;
using engine::PrefsOpenReport;
using engine::PrefsStore;
using engine::SqlitePrefs;

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that does not exist reads as an empty string, which lets callers compare side files
    // without checking for them first.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The standard fixes the output of mt19937, so a seed gives the same bytes on every toolchain.
inline std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(gen() & 0xff);
    return bytes;
}

inline void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, so the message can be read
        // here and the handle still has to be closed below.
        ADD_FAILURE() << "raw sqlite on " << path << ": " << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

inline int LogLines(const std::string& err) {
    int lines = 0;
    // Counts the tag rather than line breaks, so a message that spans several lines is still one.
    for (size_t at = err.find("[dade] "); at != std::string::npos; at = err.find("[dade] ", at + 1)) ++lines;
    return lines;
}

// Fills key0 to key(keys - 1) with 100 letters each. The store is closed on return, so callers may
// rewrite the file.
inline void MakeOwnStore(const std::string& path, int keys) {
    auto store = SqlitePrefs::Open(path);
    for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    store->Flush();
}

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "dade-prefs-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern must be writable and dir can be taken
        // from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir + "/prefs.db";
    }
    void TearDown() override {
        engine::WallClock::UseSystem();
        std::error_code ec;
        // Has to come before remove_all: entries cannot be deleted from a folder without write
        // permission. Errors go to ec, so cleaning up does not throw.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::unique_ptr<PrefsStore> Open(PrefsOpenOutcome expected = PrefsOpenOutcome::Opened) {
        PrefsOpenReport report;
        auto store = SqlitePrefs::Open(path, &report);
        // Not fatal, so the store is returned even when the outcome is wrong.
        EXPECT_EQ(report.outcome, expected) << report.problem;
        return store;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        // directory_iterator promises no order.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir;
    std::string path;
};

}  // namespace prefs_test
