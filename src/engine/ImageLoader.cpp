/*
 * Reads PNG files into SDL surfaces and writes surfaces out as PNG. A load first takes a picture
 * already decoded by BrowserImages, and otherwise decodes the file and brings it to ARGB8888.
 */
#include "engine/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/AssetFile.h"
#include "engine/BrowserImages.h"
#include "engine/Log.h"

namespace engine {

namespace {
void EnsurePngSupport() {
    // The static runs IMG_Init once; its result is a bit mask, so the PNG bit is tested alone.
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!ready) LogOnce(std::string("PNG support unavailable: ") + IMG_GetError());
}
}  // namespace

SDL_Surface* ImageLoader::LoadPng(const std::string& path) {
    if (SDL_Surface* decoded = BrowserImages::Take(path)) return decoded;
    EnsurePngSupport();
    SDL_Surface* loaded = AssetFile::IsRegular(path) ? IMG_Load(path.c_str()) : nullptr;
    if (!loaded) {
        Log("Cannot read image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
    // Conversion makes a second surface, so the loaded one is freed whether or not it succeeded.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) Log("Cannot convert image " + path + ": " + SDL_GetError());
    return converted;
}

bool ImageLoader::SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        Log("Nothing to save to " + path);
        return false;
    }
    EnsurePngSupport();
    // The caller says what the picture was for; SDL's error tells why it could not be written.
    return IMG_SavePNG(surface, path.c_str()) == 0;
}

}  // namespace engine
