#include "engine/BrowserImages.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
// In the page's JavaScript library (src/engine/browser/library.js).
extern "C" int dade_decoded_size(const char* path, int* width, int* height);
extern "C" int dade_take_decoded(const char* path, void* pixels, int pitch);
extern "C" int dade_cut_decoded(const char* path, int x, int y, int w, int h, void* pixels, int pitch);
extern "C" int dade_decoding();
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
SDL_Surface* BrowserImages::Take(const std::string& path) {
    int w = 0, h = 0;
    if (!dade_decoded_size(path.c_str(), &w, &h) || w <= 0 || h <= 0) return nullptr;
    // Pixels the page fills whole: a new surface's clearing of a page's 16 MB would be wasted.
    const int pitch = w * 4;
    void* pixels = SDL_malloc(static_cast<size_t>(pitch) * h);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!s || !dade_take_decoded(path.c_str(), pixels, pitch)) {
        if (s) SDL_FreeSurface(s);
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns its pixels from here, as one SDL made itself: freeing it frees them.
    s->flags &= ~SDL_PREALLOC;
    return s;
}

SDL_Surface* BrowserImages::Cut(const std::string& path, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (!dade_cut_decoded(path.c_str(), x, y, w, h, s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool BrowserImages::Decoding() { return dade_decoding() != 0; }
#else
SDL_Surface* BrowserImages::Take(const std::string&) { return nullptr; }
SDL_Surface* BrowserImages::Cut(const std::string&, int, int, int, int) { return nullptr; }
bool BrowserImages::Decoding() { return false; }
#endif

}  // namespace engine
