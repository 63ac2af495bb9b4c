#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/ArtSource.h"

namespace engine {

class SvgDocument;

// The pictures drawn from assets/art/<name>.svg (or .png) and from elements of SVG sheets (the
// card faces), rendered at the size they are drawn.
class SvgArt : public ArtSource {
public:
    explicit SvgArt(std::string assetDir);
    ~SvgArt() override;

    void RegisterSvgElement(const std::string& name, const std::string& filePath,
                            const std::string& elementId) override;
    void RegisterAlias(const std::string& name, const std::string& artName) override;
    std::optional<Size> OwnSize(const std::string& name) override;
    std::optional<Pick> Choose(const std::string& name, int w, int h) override;
    SDL_Surface* Draw(const std::string& name, const Pick& pick) override;
    std::string SheetProblem(const std::string& filePath, const std::string& elementId) override;
    // Parsed files not drawn from for a while are let go (they are large and every size
    // drawn is already a texture).
    void Trim() override;

private:
    struct Source {
        std::string svgPath;  // the file, parsed again when a new size is needed
        std::string element;  // empty: the whole document
        Rect box;             // the element's part of the document, once measured
        SDL_Surface* png = nullptr;
        Size size;
        bool measured = false;  // a registered element is measured on first use
        bool missing = false;
    };
    Source* Find(const std::string& name);
    // The element's frame as kept in the sheet's ink file, when it is there and current.
    std::optional<Rect> KeptFrame(const std::string& sheetPath, const std::string& element);
    std::shared_ptr<SvgDocument> Document(const std::string& path);

    std::string assetDir;
    std::unordered_map<std::string, Source> sources;
    std::unordered_map<std::string, std::string> aliases;
    struct ParsedFile {
        std::shared_ptr<SvgDocument> doc;
        uint64_t usedAt = 0;  // SDL ticks
    };
    std::map<std::string, ParsedFile> documents;
    // The ink files read, by sheet (none: no file, or one made from another sheet).
    std::map<std::string, std::optional<std::map<std::string, Rect>>> keptFrames;
};

}  // namespace engine
