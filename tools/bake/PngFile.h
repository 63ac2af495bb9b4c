#pragma once
#include <string>

struct SDL_Surface;

// Writes an ARGB8888 surface (straight alpha) as a PNG at the strongest compression: the pages
// travel to every browser that opens the game. No time or text chunk, so the same pixels
// give the same bytes.
class PngFile {
public:
    // False, with one line on standard error, when the file cannot be written.
    static bool Write(SDL_Surface* surface, const std::string& path);
};
