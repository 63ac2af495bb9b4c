// render_icon: draws an SVG into a square PNG with the game's own SVG renderer, so the icon
// sizes a desktop asks for come from the one vector icon at build time.
//
//   render_icon <in.svg> <out.png> <pixels>
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/ImageLoader.h"
#include "engine/SvgDocument.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon <in.svg> <out.png> <pixels>\n");
        return 2;
    }
    int pixels = std::atoi(argv[3]);
    if (pixels <= 0 || pixels > 4096) {
        std::fprintf(stderr, "render_icon: bad size '%s'\n", argv[3]);
        return 2;
    }
    std::unique_ptr<engine::SvgDocument> svg = engine::SvgDocument::Load(argv[1]);
    if (!svg) return 1;
    SDL_Surface* surface = svg->Render(pixels, pixels);
    bool ok = engine::ImageLoader::SavePng(surface, argv[2]);
    if (surface) SDL_FreeSurface(surface);
    return ok ? 0 : 1;
}
