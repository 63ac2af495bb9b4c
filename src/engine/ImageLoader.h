#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// PNG files in and out: pictures we ship as bitmaps, and the headless screenshots.
class ImageLoader {
public:
    // An ARGB8888 surface the caller frees; none, with one log line, when unreadable.
    static SDL_Surface* LoadPng(const std::string& path);
    static bool SavePng(SDL_Surface* surface, const std::string& path);
};

}  // namespace engine
