/*
 * Keeps typed preferences and text records in memory and gathers what changed for a back end to
 * store. The values and records maps hold the latest state, which reads see, while pending holds
 * the difference since the last successful flush. Flush hands pending to the subclass's Commit and
 * clears it only on success.
 */
#include "engine/PrefsStore.h"

#include <cstring>
#include <utility>

namespace engine {

namespace {
// Floats compare by their bits, so -0.0 replaces 0.0 and a NaN counts as unchanged.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // Types are compared first: int 1 and float 1.0 differ, and std::get<float> below would throw
    // on another type.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        // memcmp rather than std::bit_cast, which the browser's older C++ library lacks.
        return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

template <typename T>
std::optional<T> As(const PrefValue* value) {
    if (value == nullptr) return std::nullopt;
    // Nothing is converted: an int read as a float gives none.
    if (const T* typed = std::get_if<T>(value)) return *typed;
    return std::nullopt;
}
}  // namespace

PrefsStore::PrefsStore(std::map<std::string, PrefValue> stored, std::set<std::string> unusable)
    : values(std::move(stored)), unusable(std::move(unusable)) {}

void PrefsStore::SetInt(const std::string& key, int32_t value) {
    Set(key, PrefValue(std::in_place_type<int32_t>, value));
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    Set(key, PrefValue(std::in_place_type<float>, value));
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, PrefValue(std::in_place_type<std::string>, value));
}

std::optional<int32_t> PrefsStore::FindInt(const std::string& key) const { return As<int32_t>(Lookup(key)); }

std::optional<float> PrefsStore::FindFloat(const std::string& key) const { return As<float>(Lookup(key)); }

std::optional<std::string> PrefsStore::FindString(const std::string& key) const { return As<std::string>(Lookup(key)); }

int32_t PrefsStore::GetInt(const std::string& key, int32_t fallback) const { return FindInt(key).value_or(fallback); }

float PrefsStore::GetFloat(const std::string& key, float fallback) const { return FindFloat(key).value_or(fallback); }

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    return FindString(key).value_or(fallback);
}

bool PrefsStore::HasKey(const std::string& key) const { return Lookup(key) != nullptr; }

void PrefsStore::DeleteKey(const std::string& key) {
    // A key missing here is either not stored or already deleted (alone or by DeleteAll) in
    // the pending changes, so there is nothing more to record.
    const bool wasUnusable = unusable.erase(key) > 0;
    // An unusable key is absent from values yet still held by the back end, so its deletion has to
    // be recorded.
    if (values.erase(key) == 0 && !wasUnusable) return;
    pending.keys.insert_or_assign(key, std::nullopt);
}

// Earlier pending writes are dropped because the wipe comes first on commit: set a, DeleteAll, set
// b leaves only the wipe and b.
void PrefsStore::DeleteAll() {
    values.clear();
    unusable.clear();
    records.clear();
    pending.keys.clear();
    pending.records.clear();
    pending.clearAll = true;
}

bool PrefsStore::Flush() {
    if (pending.Empty()) return true;
    // Runs before Commit reads pending, so a write made by this hook joins the same flush.
    if (committingHook) committingHook();
    if (!Commit(pending)) return false;
    // Cleared before the hook below, so a write made there stays pending for the next flush.
    pending = PrefChanges{};
    if (committedHook) committedHook();
    return true;
}

bool PrefsStore::HasPendingChanges() const { return !pending.Empty(); }

void PrefsStore::SetRecord(const std::string& group, const std::string& key, const std::string& text) {
    RecordKey at{group, key};
    auto it = records.find(at);
    if (it != records.end() && it->second == text && !pending.records.contains(at)) return;
    pending.records.insert_or_assign(at, text);
    records.insert_or_assign(std::move(at), text);
}

std::optional<std::string> PrefsStore::FindRecord(const std::string& group, const std::string& key) const {
    auto it = records.find(RecordKey{group, key});
    if (it == records.end()) return std::nullopt;
    return it->second;
}

const PrefValue* PrefsStore::Lookup(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, PrefValue value) {
    // The profile is saved whole after every hand; values that did not change need no write.
    auto it = values.find(key);
    // Going from 5 to 7 and back to 5 before a flush still ends right: the last 5 differs from 7
    // and replaces it in pending.
    if (it != values.end() && SameValue(it->second, value) && !pending.keys.contains(key)) return;
    unusable.erase(key);
    // Copied here and moved on the next line; the other order would queue a moved-from string.
    pending.keys.insert_or_assign(key, value);
    values.insert_or_assign(key, std::move(value));
}

}  // namespace engine
