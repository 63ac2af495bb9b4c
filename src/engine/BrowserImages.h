#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// In the browser the page decodes the art's atlas pages itself, on the browser's own threads
// while the program downloads and compiles (web/index.html), so the start-up does not spend its
// first second decoding them again. Elsewhere there are none and every picture is read from its
// file.
class BrowserImages {
public:
    // The page's decoded copy of the PNG file at `path` as an ARGB8888 surface the caller frees,
    // taken: a later call for the same file finds none. None when the page has no copy.
    static SDL_Surface* Take(const std::string& path);
    // A copy of the rectangle (x, y, w, h) of that decoded copy, which stays the page's; none
    // when the page has no copy or the rectangle does not lie inside it.
    static SDL_Surface* Cut(const std::string& path, int x, int y, int w, int h);
    // Whether the page is still decoding some: the first frame waits for them rather than
    // decoding the same pages again itself.
    static bool Decoding();
};

}  // namespace engine
