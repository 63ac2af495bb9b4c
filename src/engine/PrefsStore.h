#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// One stored value. The alternative held is the type it was written with, and it stays that type
// on disk: the profile keeps gold as text and the win counter as an integer, and a reader that
// asks for the other type must find nothing.
using PrefValue = std::variant<int32_t, float, std::string>;

// A row of text kept beside the preferences in a table of their own, named by a group and a key.
using RecordKey = std::pair<std::string, std::string>;

// Everything written since the last flush, as a back end must apply it: first a wipe when
// DeleteAll ran, then for each key the value to store, or none when the key was deleted.
struct PrefChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>> keys;
    std::map<RecordKey, std::string> records;  // rows to write (after the wipe, when there is one)

    bool Empty() const { return !clearAll && keys.empty() && records.empty(); }
};

// Typed key/value preferences. Writes are kept in memory until Flush(), which commits them all at once.
// Reads always see the latest writes, flushed or not. Nothing is written behind the game's back:
// destroying a store with pending changes drops them, exactly as a kill would. Main thread only.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Writing a key replaces its value and its type.
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    std::optional<int32_t> FindInt(const std::string& key) const;  // none when absent or of another type
    std::optional<float> FindFloat(const std::string& key) const;
    std::optional<std::string> FindString(const std::string& key) const;
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const;  // of any type
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Commits every change since the last flush in one transaction. Returns false (and logs once) on failure; the
    // pending changes stay pending so a later flush may still write them.
    bool Flush();
    bool HasPendingChanges() const;
    // Runs after each flush that committed something (the browser copies the file to its
    // persistent storage then).
    std::function<void()>& CommittedHook() { return committedHook; }
    // Runs just before a flush commits something: a kill from then on may leave either state.
    std::function<void()>& CommittingHook() { return committingHook; }
    // Rows beside the preferences (a game's longer records), written by the same Flush in the
    // same transaction, so they never disagree with the values. DeleteAll wipes them too.
    void SetRecord(const std::string& group, const std::string& key, const std::string& text);
    std::optional<std::string> FindRecord(const std::string& group, const std::string& key) const;
    // The back end holds this key in a form it cannot give (an integer beyond 32 bits, a row of
    // an unknown kind), so it reads as absent; writing the key replaces what is there.
    bool IsUnusable(const std::string& key) const { return unusable.contains(key); }

protected:
    // `stored` is what the back end already holds; it is not pending.
    explicit PrefsStore(std::map<std::string, PrefValue> stored = {}, std::set<std::string> unusable = {});

    // Applies `changes` as one unit: all of them are kept, or none. Called only with something
    // to do. A back end that fails logs why (once per run of failures) and returns false.
    virtual bool Commit(const PrefChanges& changes) = 0;
    // The rows the back end already holds.
    void AdoptRecords(std::map<RecordKey, std::string> stored) { records = std::move(stored); }

private:
    const PrefValue* Lookup(const std::string& key) const;
    void Set(const std::string& key, PrefValue value);

    std::map<std::string, PrefValue> values;
    PrefChanges pending;
    std::set<std::string> unusable;
    std::map<RecordKey, std::string> records;
    std::function<void()> committedHook;
    std::function<void()> committingHook;
};

}  // namespace engine
