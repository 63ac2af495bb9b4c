/*
 * Reads whole regular files into memory and tells regular files from everything else.
 */
#include "engine/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::optional<std::string> AssetFile::Read(const std::string& path) {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once instead of waiting.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.emplace();
        char buffer[65536];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got > 0) {
                bytes->append(buffer, static_cast<size_t>(got));
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else {
                // A read error drops the bytes gathered so far; an empty file still gives an empty
                // string, not none.
                if (got < 0) bytes.reset();
                break;
            }
        }
    }
    close(fd);
    return bytes;
}

bool AssetFile::IsRegular(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
