#include "engine/WindowDisplay.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/ImageLoader.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"

#ifdef __EMSCRIPTEN__
extern "C" void dade_frame_shown();  // src/engine/browser/library.js
#endif

namespace engine {

namespace {
// A routine posted from another thread wakes the idle wait (pushing an event is thread-safe).
void WakeWindow() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

// The keys a game may bind. Held arrows repeat; the other keys act once per press.
void KeyDown(Input& input, SDL_Keycode sym, bool repeat) {
    switch (sym) {
        case SDLK_LEFT:
            input.KeyDown(Key::Left);
            return;
        case SDLK_RIGHT:
            input.KeyDown(Key::Right);
            return;
        case SDLK_UP:
            input.KeyDown(Key::Up);
            return;
        case SDLK_DOWN:
            input.KeyDown(Key::Down);
            return;
        default:
            break;
    }
    if (repeat) return;
    if (sym == SDLK_SPACE) input.KeyDown(Key::Space);
    else if (sym == SDLK_TAB) input.KeyDown(Key::Tab);
    else if (sym >= SDLK_a && sym <= SDLK_z) input.KeyDown(Key::Letter, static_cast<char>('a' + (sym - SDLK_a)));
}

// True when OpenGL here could only be Mesa's software rasteriser: asked for outright, or an X
// server without direct rendering (a virtual or remote one). SDL's own software renderer then
// draws the same frames with a fraction of the memory (no LLVM, no rasteriser threads), and
// the frame painter keeps its work to the pixels that change.
bool GlWouldBeSoftware(SDL_Window* window) {
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && *sw != '0') return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // libX11 is already loaded by SDL's X11 driver; only one call of it is needed.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using QueryExtension = int (*)(::Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    int opcode = 0, event = 0, error = 0;
    bool direct = !query || query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
                  query(info.info.x11.display, "DRI2", &opcode, &event, &error);
    SDL_UnloadObject(x11);
    return !direct;
#else
    (void)window;
    return false;
#endif
}
}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
    // With no display SDL falls back to drivers that draw nowhere: the game would run unseen,
    // for ever. That is what --headless is for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_SetError("only SDL's '%s' video driver is available, which shows nothing", driver.c_str());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A 2D renderer tests no depth: a screen-sized depth buffer would only cost memory, and in
    // a page the start-up too.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::unique_ptr<WindowDisplay> d(new WindowDisplay());
    d->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window) return nullptr;
    // Below this the table's cards and the lobby's labels stop being readable.
    SDL_SetWindowMinimumSize(d->window, MIN_WIDTH, MIN_HEIGHT);
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE)) flags |= SDL_RENDERER_PRESENTVSYNC;
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((chosen && *chosen) || !GlWouldBeSoftware(d->window)) d->renderer = SDL_CreateRenderer(d->window, -1, flags);
    if (!d->renderer) {
        // Straight into the window's own pixels, not through a texture of another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        d->renderer = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer) {
        Log(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d->renderer, &info);
    d->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(d->renderer, SDL_BLENDMODE_BLEND);
    SDL_StopTextInput();
    MainThreadQueue::SetWakeHook(WakeWindow);
    return d;
}

WindowDisplay::~WindowDisplay() {
    MainThreadQueue::SetWakeHook(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

bool WindowDisplay::SetIcon(Resources& art, const std::string& picture) {
#ifdef __EMSCRIPTEN__
    // A page has no window icon (SDL there has none to set; the page brings its own): drawing
    // one would only cost the start-up a picture.
    (void)art;
    (void)picture;
    return true;
#endif
    // Window managers scale the icon down for the title bar; one large picture serves them all.
    constexpr int ICON_PIXELS = 128;
    SDL_Surface* icon = art.SpriteSurface(picture, ICON_PIXELS, ICON_PIXELS);
    if (!icon) {
        Log("Cannot draw the window icon '" + picture + "'");
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

int WindowDisplay::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int WindowDisplay::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

float WindowDisplay::PixelsPerPoint() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    return ww > 0 ? std::max(1.0f, static_cast<float>(PixelWidth()) / static_cast<float>(ww)) : 1.0f;
}

void WindowDisplay::Present() {
    SDL_RenderPresent(renderer);
    Shown();
}

void WindowDisplay::PresentRegions(const std::vector<SDL_Rect>& regions) {
    if (!software || regions.empty()) {
        Present();
        return;
    }
    // What the software renderer's present does, for the changed parts only.
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(window, regions.data(), static_cast<int>(regions.size()));
    Shown();
}

// A page shows its own loading screen over the canvas until the first frame is on it.
void WindowDisplay::Shown() {
    if (shown) return;
    shown = true;
#ifdef __EMSCRIPTEN__
    dade_frame_shown();
#endif
}

bool WindowDisplay::SavePng(const std::string& path) {
    int w = PixelWidth(), h = PixelHeight();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              ImageLoader::SavePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

void WindowDisplay::HandleEvent(const SDL_Event& e, Input& input, Engine& engine, bool& open) {
    // Window pixels to canvas units: the same letterbox as the renderer uses.
    auto toCanvas = [&](float px, float py) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        float pw = static_cast<float>(PixelWidth()), ph = static_cast<float>(PixelHeight());
        float sx = ww > 0 ? pw / ww : 1, sy = wh > 0 ? ph / wh : 1;
        px *= sx;
        py *= sy;
        Size c = engine.Canvas();
        float scale = std::min(pw / c.w, ph / c.h);
        float offX = (pw - c.w * scale) * 0.5f, offY = (ph - c.h * scale) * 0.5f;
        return Vec2{(px - offX) / scale, c.h - (py - offY) / scale};
    };
    switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.PointerDown(toCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.PointerUp(toCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(toCanvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            // The wheel scrolls what is under the pointer, pressed or not.
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            input.Wheel(toCanvas(static_cast<float>(mx), static_cast<float>(my)), e.wheel.preciseY);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            Vec2 p = toCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
            if (e.type == SDL_FINGERDOWN) input.PointerDown(p);
            else if (e.type == SDL_FINGERUP) input.PointerUp(p);
            else input.PointerMove(p);
            break;
        }
        case SDL_KEYDOWN:
            if (IsFullscreenKey(e.key)) {
                if (!e.key.repeat) ToggleFullscreen();
                break;
            }
            // A scroll view that is shown moves with the arrows and page keys; the arrows also go
            // on to the game's own keys below.
            if (ScrollKey key; IsScrollKey(e.key.keysym.sym, key)) input.Scroll(key);
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.Back();
            else if (e.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.Enter();
            else KeyDown(input, e.key.keysym.sym, e.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            input.TypeText(e.text.text);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.NotifyPause(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.NotifyPause(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.NotifyPause(false);
            // The window's pixels were lost or changed size: the next frame is drawn whole.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                engine.InvalidateFrame();
            break;
        case SDL_RENDER_TARGETS_RESET:
            engine.InvalidateFrame();
            break;
        case SDL_RENDER_DEVICE_RESET:
            engine.DropTextures();
            break;
        default:
            break;
    }
}

bool WindowDisplay::IsFullscreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

bool WindowDisplay::IsScrollKey(int sym, ScrollKey& key) {
    switch (sym) {
        case SDLK_UP:
            key = ScrollKey::LineUp;
            return true;
        case SDLK_DOWN:
            key = ScrollKey::LineDown;
            return true;
        case SDLK_PAGEUP:
            key = ScrollKey::PageUp;
            return true;
        case SDLK_PAGEDOWN:
            key = ScrollKey::PageDown;
            return true;
        case SDLK_HOME:
            key = ScrollKey::Home;
            return true;
        case SDLK_END:
            key = ScrollKey::End;
            return true;
        default:
            return false;
    }
}

void WindowDisplay::ToggleFullscreen() {
    // The desktop's own mode: no mode switch, and the layout simply gets a bigger canvas.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log(std::string("Cannot switch full screen: ") + SDL_GetError());
}

bool WindowDisplay::Pump(Input& input, Engine& engine) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, input, engine, open);
    return open;
}

void WindowDisplay::WaitForEvent(int timeoutMs) {
    if (timeoutMs < 0) SDL_WaitEvent(nullptr);
    else if (timeoutMs > 0) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace engine
