#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/MediaTypes.h"

namespace engine {

// The frames of a card sheet's elements, measured once and kept in a small text file beside
// our other card assets (<asset dir>/cards/<sheet file name>.ink): measuring a court card's
// ink means drawing it, and that was most of a headless start. The file names the sheet's size
// and modification time; for another file (another version of the theme) it is not believed
// and the pictures are measured as before.
//   dade-ink 1 <size> <mtime>
//   <element id> <x> <y> <w> <h>
class InkCache {
public:
    using Frames = std::map<std::string, Rect>;

    // Where the frames of `sheetPath` are kept under `assetDir`.
    static std::string PathFor(const std::string& assetDir, const std::string& sheetPath);
    // The frames, when the file is there and was made from this very sheet.
    static std::optional<Frames> Read(const std::string& inkPath, const std::string& sheetPath);
    // False (and a log line) when the file cannot be written.
    static bool Write(const std::string& inkPath, const std::string& sheetPath, const Frames& frames);

private:
    // "<size> <mtime>" of the sheet, or empty when it cannot be read.
    static std::string Key(const std::string& sheetPath);
};

}  // namespace engine
