/*
 * Renders without a window: SDL's software renderer draws into an in-memory surface. Renderer()
 * makes both on its first call and hands out the same renderer until Resize or destruction, so
 * SavePng returns false until a frame has been asked for.
 */
#include "engine/HeadlessDisplay.h"

#include <SDL.h>

#include "engine/ImageLoader.h"
#include "engine/Log.h"

namespace engine {

HeadlessDisplay::HeadlessDisplay(int w, int h, float ppp) : width(w), height(h), pixelsPerPoint(ppp > 0 ? ppp : 1.0f) {}

HeadlessDisplay::~HeadlessDisplay() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

SDL_Renderer* HeadlessDisplay::Renderer() {
    if (renderer) return renderer;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        LogOnce(std::string("Cannot make the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) LogOnce(std::string("Cannot make the software renderer: ") + SDL_GetError());
    return renderer;
}

void HeadlessDisplay::Resize(int w, int h) {
    // Renderer before surface, since it draws into it. Nulling both makes Renderer() build a new
    // pair; pointers it returned before are dead.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
    width = w;
    height = h;
}

bool HeadlessDisplay::SavePng(const std::string& path) {
    if (!surface) return false;
    return ImageLoader::SavePng(surface, path);
}

}  // namespace engine
