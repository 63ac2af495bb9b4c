#include "engine/BrowserImages.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
// In the page's JavaScript library (src/engine/browser/library.js).
extern "C" int dade_decoded_size(const char* path, int* width, int* height);
extern "C" int dade_take_decoded(const char* path, void* pixels, int pitch);
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
SDL_Surface* BrowserImages::Take(const std::string& path) {
    int w = 0, h = 0;
    if (!dade_decoded_size(path.c_str(), &w, &h) || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (!dade_take_decoded(path.c_str(), s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}
#else
SDL_Surface* BrowserImages::Take(const std::string&) { return nullptr; }
#endif

}  // namespace engine
