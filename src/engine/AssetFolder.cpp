/*
 * Builds an ordered list of candidate folders and takes the first that holds a marker file. Places
 * assembles the list from plain strings, PlacesForThisProgram feeds it from the environment, SDL
 * and the build's macro, and Find checks it against the disk.
 */
#include "engine/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string AssetFolder::Search::Tried() const {
    std::string line;
    for (const std::string& place : tried) line += (line.empty() ? "" : ", ") + place;
    return line;
}

std::vector<std::string> AssetFolder::Places(const std::string& overrideDir, const std::string& programDir,
                                             const std::string& shareName, const std::string& buildDir) {
    if (!overrideDir.empty()) return {overrideDir};
    std::vector<std::string> places;
    if (!programDir.empty()) {
        fs::path program(programDir);
        places.push_back((program / "assets").lexically_normal().string());
        // Folded as text, without asking the disk: "/opt/game/bin/" with the share name "dade"
        // gives "/opt/game/share/dade".
        places.push_back((program / ".." / "share" / shareName).lexically_normal().string());
    }
    if (!buildDir.empty()) places.push_back(buildDir);
    return places;
}

AssetFolder::Search AssetFolder::Find(const std::vector<std::string>& places, const std::string& marker) {
    Search search;
    for (const std::string& place : places) {
        search.tried.push_back(place);
        // With an error code passed in, a missing or unreachable place counts as not holding the
        // marker instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(fs::path(place) / marker, ec)) {
            search.found = place;
            break;
        }
    }
    return search;
}

std::vector<std::string> AssetFolder::PlacesForThisProgram(const std::string& shareName) {
    const char* env = std::getenv("DADE_ASSET_DIR");
    std::string programDir;
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
    return Places(env ? env : "", programDir, shareName, DADE_ASSET_DIR);
}

}  // namespace engine
