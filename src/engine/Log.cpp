/*
 * Prints diagnostic lines to standard error, one thread at a time.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void Log(const std::string& line) {
    std::lock_guard lock(LogMutex());
    std::fprintf(stderr, "[dade] %s\n", line.c_str());
}

void LogOnce(const std::string& line) {
    static std::set<std::string> seen;
    {
        std::lock_guard lock(LogMutex());
        if (!seen.insert(line).second) return;
    }
    // Called after the lock is released: Log takes the same non-recursive mutex.
    Log(line);
}

}  // namespace engine
