#pragma once
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/MediaTypes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class AudioDevice;
class SvgDocument;
struct TextStyle;
struct TextGradient;

// Pictures, texts and sound clips by the names the game uses. Pictures come from
// assets/art/<name>.svg or .png, or from an element of an SVG file registered under a name
// (the card faces); they are rendered at the size they are drawn. A missing name gives none
// and is logged once.
class Resources {
public:
    explicit Resources(std::string assetDir);
    ~Resources();

    const std::string& AssetDir() const { return assetDir; }

    // Registers `name` as the element `elementId` of an SVG (or SVGZ) file.
    void RegisterSvgElement(const std::string& name, const std::string& filePath, const std::string& elementId);
    // Registers `name` as another name of the picture assets/art/<artName>.svg (or .png): the
    // game loads some pictures by names that are not file names ("10" for a chip, "1" for a die).
    void RegisterAlias(const std::string& name, const std::string& artName);
    bool HasSprite(const std::string& name);
    // The picture's own size in layout units (0 x 0 when missing).
    Size SpriteSize(const std::string& name);

    // assets/texts/<name>.json or .txt
    std::optional<std::string> LoadText(const std::string& name);
    // assets/sounds/<name>.wav; -1 when missing.
    int Clip(const std::string& name, AudioDevice& audio);

    // Rendering (the display's renderer). Textures are cached by size and dropped when unused.
    SDL_Texture* SpriteTexture(SDL_Renderer* r, const std::string& name, int pixelW, int pixelH);
    SDL_Texture* TextTexture(SDL_Renderer* r, const TextStyle& style, const std::string& text,
                             const TextGradient* gradient, int& outW, int& outH);
    void DropTextures();

private:
    struct Source {
        std::shared_ptr<SvgDocument> svg;
        std::string element;
        SDL_Surface* png = nullptr;
        Size size;
        bool missing = false;
    };
    Source* Find(const std::string& name);
    std::shared_ptr<SvgDocument> Document(const std::string& path);
    SDL_Texture* Cached(const std::string& key);
    void Store(const std::string& key, SDL_Texture* tex);

    std::string assetDir;
    std::unordered_map<std::string, Source> sources;
    std::unordered_map<std::string, std::string> aliases;
    std::map<std::string, std::shared_ptr<SvgDocument>> documents;
    std::map<std::string, int> clips;
    // LRU of rendered textures.
    std::list<std::pair<std::string, SDL_Texture*>> lru;
    std::unordered_map<std::string, std::list<std::pair<std::string, SDL_Texture*>>::iterator> textures;
    SDL_Renderer* textureOwner = nullptr;
};

}  // namespace engine
