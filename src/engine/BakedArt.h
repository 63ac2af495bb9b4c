#pragma once
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/ArtIndex.h"
#include "engine/ArtSource.h"

namespace engine {

// The pictures baked at build time into atlas pages (PNG) with art.json as their table of
// contents: a draw gets the smallest bitmap at least as large as it is drawn (else the largest),
// which the renderer scales down. A missing or damaged art.json, a missing page or a missing
// picture each say so once and leave the picture empty.
class BakedArt : public ArtSource {
public:
    // `folder` holds art.json and the pages; it is read here.
    explicit BakedArt(std::string folder);
    ~BakedArt() override;

    void RegisterSvgElement(const std::string& name, const std::string& filePath,
                            const std::string& elementId) override;
    void RegisterAlias(const std::string& name, const std::string& artName) override;
    std::optional<Size> OwnSize(const std::string& name) override;
    std::optional<Pick> Choose(const std::string& name, int w, int h) override;
    SDL_Surface* Draw(const std::string& name, const Pick& pick) override;
    std::string SheetProblem(const std::string& filePath, const std::string& elementId) override;
    // Pages not cut from for a while are let go: every bitmap drawn is already a texture.
    void Trim() override;

private:
    const ArtIndex::Picture* Find(const std::string& name);
    SDL_Surface* Page(int page);
    std::string PagePath(int page) const;

    std::string folder;
    std::optional<ArtIndex> index;
    std::set<std::string> sheets;
    std::unordered_map<std::string, std::string> elements;  // name → key of the sheet's element
    std::unordered_map<std::string, std::string> aliases;
    struct LoadedPage {
        SDL_Surface* surface = nullptr;
        bool unreadable = false;
        uint64_t usedAt = 0;  // SDL ticks
    };
    std::vector<LoadedPage> pages;
};

}  // namespace engine
