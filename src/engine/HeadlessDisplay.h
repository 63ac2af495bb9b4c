#pragma once
#include "engine/Display.h"

struct SDL_Surface;

namespace engine {

// No display: frames are drawn by SDL's software renderer into a surface, on demand.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(int width, int height, float pixelsPerPoint = 1.0f);
    ~HeadlessDisplay() override;
    SDL_Renderer* Renderer() override;
    int PixelWidth() const override { return width; }
    int PixelHeight() const override { return height; }
    float PixelsPerPoint() const override { return pixelsPerPoint; }
    bool SavePng(const std::string& path) override;
    // Frees the surface and its renderer; the next frame makes them at the new size.
    void Resize(int width, int height) override;

private:
    int width, height;
    float pixelsPerPoint;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace engine
