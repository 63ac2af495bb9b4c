/*
 * Notes at construction which side files are absent and unlinks just those at destruction, unless
 * Keep has emptied the list; a separate static call gives write permission back.
 */
#include "engine/StoreSideFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

StoreSideFiles::StoreSideFiles(std::string p) : path(std::move(p)) {
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path + side, ec))) made.emplace_back(side);
    }
}

StoreSideFiles::~StoreSideFiles() {
    for (const std::string& side : made) {
        const std::string file = path + side;
        struct stat st {};
        // lstat judges the name itself, so a symlink is left alone.
        if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (side == "-shm" || st.st_size == 0))
            unlink(file.c_str());
    }
}

void StoreSideFiles::MendModes(const std::string& path) {
    struct stat db {};
    if (stat(path.c_str(), &db) != 0 || access(path.c_str(), W_OK) != 0) return;
    for (const char* side : {"-wal", "-shm"}) {
        struct stat st {};
        const std::string file = path + side;
        // Only a regular file of our own that refuses writing is changed: 0444 becomes 0644, the
        // other bits stay.
        if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            access(file.c_str(), W_OK) != 0)
            chmod(file.c_str(), (st.st_mode | S_IWUSR) & 07777);
    }
}

}  // namespace engine
