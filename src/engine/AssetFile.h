#pragma once
#include <optional>
#include <string>

namespace engine {

// An asset is opened the way the save is: only a regular file, and never waiting on one. A FIFO
// or a device put in an asset's place would otherwise hold the frame that reads it for good; it
// counts as missing instead.
class AssetFile {
public:
    // The whole file; none when it is missing, not a regular file or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Whether the path is a regular file now, for the libraries that open files by their path.
    static bool IsRegular(const std::string& path);
};

}  // namespace engine
