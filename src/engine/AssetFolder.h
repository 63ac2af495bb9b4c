#pragma once
#include <string>
#include <vector>

namespace engine {

// Where a program's assets are on this machine. An installed game keeps them beside its own
// location (in `assets/` next to the program, or in `../share/<name>` from it), a developer's
// build reads the source tree, and an explicit override wins over all of them.
class AssetFolder {
public:
    struct Search {
        std::string found;               // empty: no place held the marker
        std::vector<std::string> tried;  // every place asked, in order
        // "a, b, c" for the one line that says where we looked.
        std::string Tried() const;
    };

    // The places to ask, in order. A non-empty `overrideDir` is the only place: somebody
    // asked for that folder, so falling back to another would hide their mistake.
    static std::vector<std::string> Places(const std::string& overrideDir, const std::string& programDir,
                                           const std::string& shareName, const std::string& buildDir);
    // The first place that holds `marker` (a file path relative to the folder).
    static Search Find(const std::vector<std::string>& places, const std::string& marker);
    // This program's places: $DADE_ASSET_DIR, then beside SDL_GetBasePath(), then the build's
    // own asset folder.
    static std::vector<std::string> PlacesForThisProgram(const std::string& shareName);
};

}  // namespace engine
