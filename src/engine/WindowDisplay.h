#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Display.h"

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {

class Resources;

// A resizable, high-DPI aware SDL window with its hardware renderer (software if none).
class WindowDisplay final : public Display {
public:
    // None when no display can be opened.
    static std::unique_ptr<WindowDisplay> Open(int width, int height, const std::string& title);
    static constexpr int MIN_WIDTH = 640, MIN_HEIGHT = 480;
    // F11, or Alt with Enter, switches between the window and the full screen.
    static bool IsFullscreenKey(const SDL_KeyboardEvent& key);
    static bool IsScrollKey(int sym, ScrollKey& key);
    void ToggleFullscreen();
    ~WindowDisplay() override;
    // The window's icon in the task bar and title bar, the picture of that name; false (and one
    // log line) when it cannot be had, and the window keeps the desktop's default.
    bool SetIcon(Resources& art, const std::string& picture);
    SDL_Renderer* Renderer() override { return renderer; }
    int PixelWidth() const override;
    int PixelHeight() const override;
    float PixelsPerPoint() const override;
    void Present() override;
    // The software renderer draws into the window's own pixels, which stay between frames.
    bool KeepsPixels() const override { return software; }
    void PresentRegions(const std::vector<SDL_Rect>& regions) override;
    bool SavePng(const std::string& path) override;
    bool Pump(Input& input, Engine& engine) override;
    void WaitForEvent(int timeoutMs) override;
    bool IsWindow() const override { return true; }

private:
    WindowDisplay() = default;
    void HandleEvent(const SDL_Event& e, Input& input, Engine& engine, bool& open);
    void Shown();
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    bool shown = false;
};

}  // namespace engine
