/*
 * Gathers requests to keep the data folder into batches, each served by one copy that the page
 * makes. Persist queues a callback and starts a copy if none is running; the page's call to
 * dade_storage_copied answers that batch. Elsewhere the callback hears true before Persist
 * returns.
 */
#include "engine/BrowserStorage.h"

#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/Log.h"

// In the page's JavaScript library (src/engine/browser/library.js).
extern "C" void dade_storage_copy();
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
std::vector<std::function<void(bool)>> waiting, copying;
bool inFlight = false;

void StartCopy() {
    copying = std::move(waiting);
    waiting.clear();
    inFlight = true;
    dade_storage_copy();
}
}  // namespace

void BrowserStorage::Persist(std::function<void(bool kept)> done) {
    waiting.push_back(std::move(done));
    if (!inFlight) StartCopy();
}

// The page calls this back when a copy has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void dade_storage_copied(int kept) {
    // Moved to a local first: a callback may call Persist again, which refills copying while this
    // loop is still running.
    std::vector<std::function<void(bool)>> finished = std::move(copying);
    copying.clear();
    inFlight = false;
    if (!kept) LogOnce("The save could not be kept in the browser's storage; it lasts until the page closes.");
    for (auto& done : finished)
        if (done) done(kept != 0);
    if (!waiting.empty()) StartCopy();
}
#else
void BrowserStorage::Persist(std::function<void(bool kept)> done) {
    if (done) done(true);
}
#endif

}  // namespace engine
