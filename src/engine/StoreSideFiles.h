#pragma once
#include <string>
#include <vector>

namespace engine {

// The -wal and -shm files SQLite makes beside a file it only reads. Left behind, they carry the
// file's read-only mode, and once the save may be written again SQLite could not reopen its own
// index: the game would never save again. So what an attempt made and did not keep goes again,
// once its connection is closed (an empty WAL only; a WAL that holds anything is a save).
class StoreSideFiles {
public:
    explicit StoreSideFiles(std::string path);
    ~StoreSideFiles();
    StoreSideFiles(const StoreSideFiles&) = delete;
    StoreSideFiles& operator=(const StoreSideFiles&) = delete;
    void Keep() { made.clear(); }

    // A -wal or -shm of our own that a read-only run of an older build left read-only would keep
    // SQLite from ever writing again. While we hold the save's lock no other copy uses them, so
    // they are given back the write permission the save itself has.
    static void MendModes(const std::string& path);

private:
    std::string path;
    std::vector<std::string> made;  // the side files that were not there before the attempt
};

}  // namespace engine
