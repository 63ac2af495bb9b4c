#pragma once
#include <functional>

namespace engine {

// In the browser the data folder is a copy in memory of what the page keeps in IndexedDB
// (loaded before the program starts); a commit reaches the player's storage only once the
// folder has been copied back. Elsewhere the file system keeps what is written as it is.
class BrowserStorage {
public:
    // Where the page mounts the kept folder.
    static constexpr const char* DATA_DIR = "/data";

    // Copies the data folder to persistent storage, then calls `done` with whether it was kept;
    // at once where there is nothing to copy. Copies never overlap: one asked for while another
    // runs starts when that one ends, so each reports only after its own state is stored.
    static void Persist(std::function<void(bool kept)> done);
};

}  // namespace engine
