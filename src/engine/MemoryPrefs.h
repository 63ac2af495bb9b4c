#pragma once
#include <map>
#include <string>

#include "engine/PrefsStore.h"

namespace engine {

// Preferences that live only as long as the object: the tests' store, and the fallback that
// keeps the game running when no file can be used. Flush always succeeds.
class MemoryPrefs final : public PrefsStore {
public:
    MemoryPrefs() = default;
    // Starts from values read elsewhere, for a file that could be read but not written.
    explicit MemoryPrefs(std::map<std::string, PrefValue> stored);

protected:
    bool Commit(const PrefChanges& changes) override;
};

}  // namespace engine
