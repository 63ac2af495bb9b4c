#include "engine/MemoryPrefs.h"

#include <utility>

namespace engine {

MemoryPrefs::MemoryPrefs(std::map<std::string, PrefValue> stored) : PrefsStore(std::move(stored)) {}

// The values already sit in the base class's map; there is nowhere else to put them.
bool MemoryPrefs::Commit(const PrefChanges&) { return true; }

}  // namespace engine
