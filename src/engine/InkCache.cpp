/*
 * Keeps measured card frames in a text file whose first line ties them to one sheet by size and
 * modification time. Write and Read both build that line from Key, so a changed sheet makes Read
 * return nothing and the caller has to measure again.
 */
#include "engine/InkCache.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* MAGIC = "dade-ink 1";

// Position may be negative, but a zero width, a NaN or an infinity is refused.
bool Plausible(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) && r.w > 0 && r.h > 0;
}
}  // namespace

std::string InkCache::PathFor(const std::string& assetDir, const std::string& sheetPath) {
    return assetDir + "/cards/" + std::filesystem::path(sheetPath).filename().string() + ".ink";
}

std::string InkCache::Key(const std::string& sheetPath) {
    // A sheet of 5000 bytes modified at second 1700 gives "5000 1700".
    struct stat st {};
    if (stat(sheetPath.c_str(), &st) != 0) return "";
    return std::to_string(static_cast<long long>(st.st_size)) + " " +
           std::to_string(static_cast<long long>(st.st_mtime));
}

std::optional<InkCache::Frames> InkCache::Read(const std::string& inkPath, const std::string& sheetPath) {
    std::ifstream in(inkPath);
    std::string head;
    if (!in || !std::getline(in, head)) return std::nullopt;
    const std::string key = Key(sheetPath);
    // The whole line must match, so changing MAGIC also retires every file written before.
    if (key.empty() || head != std::string(MAGIC) + " " + key) return std::nullopt;
    Frames frames;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string id;
        Rect r;
        // A damaged line makes the whole file unbelievable: the sheet is measured instead.
        if (!(row >> id >> r.x >> r.y >> r.w >> r.h) || !Plausible(r)) {
            LogOnce("The card frames in " + inkPath + " are damaged; measuring the cards instead");
            return std::nullopt;
        }
        // A repeated id keeps its last row; a good first line with no rows gives an empty map, not
        // nullopt.
        frames[id] = r;
    }
    return frames;
}

bool InkCache::Write(const std::string& inkPath, const std::string& sheetPath, const Frames& frames) {
    const std::string key = Key(sheetPath);
    std::ofstream out(inkPath, std::ios::trunc);
    if (key.empty() || !out) {
        Log("Cannot write the card frames " + inkPath);
        return false;
    }
    out << MAGIC << " " << key << "\n";
    // Nine significant digits give back the same float.
    char buf[160];
    for (const auto& [id, r] : frames) {
        std::snprintf(buf, sizeof buf, "%s %.9g %.9g %.9g %.9g\n", id.c_str(), r.x, r.y, r.w, r.h);
        out << buf;
    }
    // Flushing here lets a failed write show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace engine
