#pragma once
#include <memory>

#include "engine/Display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// A resizable, high-DPI aware SDL window with its hardware renderer (software if none).
class WindowDisplay final : public Display {
public:
    // None when no display can be opened.
    static std::unique_ptr<WindowDisplay> Open(int width, int height, const std::string& title);
    ~WindowDisplay() override;
    // The window's icon in the task bar and title bar, drawn from an SVG; false (and one log
    // line) when it cannot be read, and the window keeps the desktop's default.
    bool SetIcon(const std::string& svgPath);
    SDL_Renderer* Renderer() override { return renderer; }
    int PixelWidth() const override;
    int PixelHeight() const override;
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
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
};

}  // namespace engine
