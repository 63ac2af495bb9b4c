#pragma once
#include <cstdint>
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

class ArtSource;
class AudioDevice;
struct TextStyle;
struct TextGradient;

// A rendered picture or text: the texture, a serial that changes whenever the texture does
// (so frames can be compared without trusting reused addresses), and its pixel size.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    uint64_t serial = 0;
    int w = 0, h = 0;
    // Every pixel fully opaque: drawn upright and untinted in alpha, it may simply be copied,
    // which gives the pixels blending would.
    bool opaque = false;
    explicit operator bool() const { return texture != nullptr; }
};

// Pictures, texts and sound clips by the names the game uses. Pictures come from
// assets/art/<name>.svg or .png, or from an element of an SVG file registered under a name
// (the card faces); they are rendered at the size they are drawn. A build made to run without
// an SVG renderer (DADE_BAKED_ART) takes them from the atlas baked of the same files instead,
// <asset dir>/baked. A missing name gives none and is logged once.
class Resources {
    struct Entry {
        std::string key;
        TextureRef ref;
        size_t bytes = 0;
        uint64_t frame = 0;
        double usedAt = 0;  // game time of the last frame that drew it
    };

public:
    // Kept by a picture drawn every frame at the same size: the texture found last time, taken
    // again without building its key and looking it up (a stamp tells whether it still exists).
    struct SpriteMemo {
        std::string name;
        int w = 0, h = 0;
        uint64_t stamp = 0;
        std::list<Entry>::iterator entry;
    };

    // Kept by a label: the texture of its last drawing, taken again without building its key
    // when the text and its style are as they were.
    struct TextMemo {
        std::string text;
        int style[5] = {-1, 0, 0, 0, 0};  // size, bold, wrap width, alignment, outline
        bool gradient = false;
        int gradientInts[7] = {};  // horizontal, start and end colours
        float gradientOffset = 0;
        uint64_t stamp = 0;
        std::list<Entry>::iterator entry;
    };

    // A non-empty `bakedArtDir` draws from the atlas baked there, whichever the build.
    explicit Resources(std::string assetDir, const std::string& bakedArtDir = "");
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
    // "" when the pictures registered from this SVG sheet can be drawn (proven on one element,
    // or its pictures were baked); otherwise why not.
    std::string SheetProblem(const std::string& filePath, const std::string& elementId);
    // The picture's pixels for a use outside the renderer (the window's icon); the caller
    // frees the surface, none when missing.
    SDL_Surface* SpriteSurface(const std::string& name, int pixelW, int pixelH);

    // assets/texts/<name>.json or .txt
    std::optional<std::string> LoadText(const std::string& name);
    // assets/sounds/<name>.wav; -1 when missing.
    int Clip(const std::string& name, AudioDevice& audio);
    // assets/sounds/<name> as Ogg Vorbis, FLAC or WAV, the first there (the .wav path when none).
    std::string SoundFile(const std::string& name) const;

    // Rendering (the display's renderer). Textures are cached by size, the least recently used
    // dropped once the cache holds more than its budget of bytes; never one drawn in the
    // current frame, which the draw list still points at.
    TextureRef SpriteTexture(SDL_Renderer* r, const std::string& name, int pixelW, int pixelH,
                             SpriteMemo* memo = nullptr);
    TextureRef TextTexture(SDL_Renderer* r, const TextStyle& style, const std::string& text,
                           const TextGradient* gradient, TextMemo* memo = nullptr);
    // A small white square: plain rectangles are it, tinted and stretched.
    TextureRef WhiteTexture(SDL_Renderer* r);
    void BeginFrame(double gameTime) {
        ++frame;
        now = gameTime;
    }
    // Parsed files (or atlas pages) not drawn from for a while are let go: they are large and
    // every size drawn is already a texture.
    void TrimDocuments();
    // Textures no frame has drawn for a while are let go too, so a long session's memory
    // stays what its screens need (drawn again, they come out the same).
    void TrimTextures();
    void DropTextures();
    // A fresh serial for a texture made outside the cache.
    static uint64_t NewSerial();
    // What the texture cache holds, by kind (for the benchmarks).
    struct CacheUse {
        size_t sprites = 0, spriteBytes = 0, texts = 0, textBytes = 0;
    };
    CacheUse Use() const;

private:
    using EntryIt = std::list<Entry>::iterator;
    void UseRenderer(SDL_Renderer* r);
    TextureRef Cached(const std::string& key);
    EntryIt CachedEntry(const std::string& key);
    EntryIt StoreEntry(const std::string& key, SDL_Texture* tex, bool opaque);
    // The label's texture, from the cache or made now (lru.end() when it cannot be).
    EntryIt TextEntry(SDL_Renderer* r, const TextStyle& style, const std::string& text, const TextGradient* g);
    TextureRef Store(const std::string& key, SDL_Texture* tex, bool opaque = false);
    void DropOldest();  // the least recently drawn texture goes

    std::string assetDir;
    std::unique_ptr<ArtSource> art;
    std::map<std::string, int> clips;
    // Rendered textures, the most recently used first.
    std::list<Entry> lru;
    std::unordered_map<std::string, std::list<Entry>::iterator> textures;
    SDL_Renderer* textureOwner = nullptr;
    size_t textureBytes = 0;
    // The cache keys of every picture and label of every frame recorded are built here, in
    // one buffer kept from call to call.
    std::string keyBuffer;
    static constexpr size_t BUDGET = 48u << 20;
    uint64_t frame = 0;
    double now = 0;  // game time of the frame being recorded
    static constexpr double TEXTURE_KEEP_SECONDS = 20.0;
    // Changes whenever a texture is let go (or a name may mean another picture): memos made
    // before no longer hold. Drawn from the serials, so no two caches ever share a stamp and a
    // memo made with another cache never matches this one.
    uint64_t stamp = NewSerial();
};

}  // namespace engine
