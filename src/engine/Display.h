#pragma once
#include <SDL_rect.h>

#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Input;
class Engine;

// Where frames go: a window, or an off-screen surface for headless runs and screenshots.
class Display {
public:
    virtual ~Display() = default;
    // The renderer to draw with; the headless display makes its surface on first use.
    virtual SDL_Renderer* Renderer() = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Screen pixels to a point (a CSS pixel in a page): a phone packs two or three into each.
    virtual float PixelsPerPoint() const { return 1.0f; }
    virtual void Present() {}
    // True when what was drawn stays in the renderer's output after it is shown, so a frame
    // may change only some of it and show only those parts.
    virtual bool KeepsPixels() const { return false; }
    virtual void PresentRegions(const std::vector<SDL_Rect>& regions) { Present(); }
    virtual bool SavePng(const std::string& path) = 0;
    // Moves window events into the input queue; false when the window was closed.
    virtual bool Pump(Input& input, Engine& engine) { return true; }
    // Sleeps until an event arrives or the timeout passes; a negative timeout waits for the
    // event alone.
    virtual void WaitForEvent(int timeoutMs) {}
    virtual bool IsWindow() const { return false; }
    // A new pixel size for an off-screen display (a window is resized by its user instead).
    virtual void Resize(int width, int height) {}
};

}  // namespace engine
