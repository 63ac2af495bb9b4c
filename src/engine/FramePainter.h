#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Keeps the last frame in a target texture and brings it up to date with the next draw list:
// not at all when nothing visible changed, only the changed region when little did, the whole
// frame when much did (or after a resize, an expose, or when asked to draw everything).
class FramePainter {
public:
    enum class Mode { Changes, Everything };
    struct Result {
        bool drawn = false;  // the kept frame changed, so the screen needs it
        bool whole = false;
        int64_t pixels = 0;             // pixels repainted
        std::vector<SDL_Rect> regions;  // where, when not whole
    };

    FramePainter() = default;
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Paints `next` into the kept frame; afterwards `next` holds the list drawn before (a
    // buffer to reuse).
    Result Paint(SDL_Renderer* r, DrawList& next, Mode mode, SDL_Color background);
    // Puts the kept frame on the renderer's own output (the window's back buffer).
    void Show(SDL_Renderer* r);
    // The next Paint draws the whole frame (the window was resized, exposed or lost its targets).
    void Invalidate() { valid = false; }
    // Paint straight onto the renderer's output, which keeps its pixels from frame to frame
    // (a software renderer's own surface): no kept texture, nothing to copy.
    void DrawOnOutput(bool value);
    // The kept frame as ARGB8888 pixels into a surface of its size.
    bool ReadPixels(SDL_Renderer* r, SDL_Surface* into);
    void DropTextures();

private:
    struct ScaledKey {
        uint64_t serial;
        int sx, sy, sw, sh, w, h;
        bool operator<(const ScaledKey& o) const;
    };
    bool EnsureTarget(SDL_Renderer* r, int w, int h);
    std::vector<SDL_Rect> Damage(const DrawList& next) const;
    void Draw(SDL_Renderer* r, const DrawList& list, const DrawCommand& c, const SDL_Rect* region);
    // The software renderer rounds a stretched copy differently when a clip cuts it, so there
    // copies are stretched once, whole, and then put down pixel for pixel.
    bool NeedsScaledCopy(const DrawCommand& c) const;
    static ScaledKey KeyOf(const DrawCommand& c);
    void PrepareScaled(SDL_Renderer* r, const DrawList& list, const std::vector<SDL_Rect>* regions);
    // It also turns the whole picture again for every piece of the screen it is drawn into (a
    // door's light under a chip flying by, in every frame of the flight), so a turned copy is
    // turned once into a picture of its own, kept while it is drawn so, and put down upright:
    // the same pixels as the renderer's own turn. Where it goes does not change the picture
    // (the renderer drops the fractions of the corner), so lights of one size and angle share it.
    struct TurnedKey {
        uint64_t serial;
        int sx, sy, sw, sh;
        float w, h;
        double angle;
        uint8_t flip;
        bool operator<(const TurnedKey& o) const;
    };
    bool NeedsTurnedCopy(const DrawCommand& c) const;
    static TurnedKey TurnedKeyOf(const DrawCommand& c);
    void PrepareTurned(SDL_Renderer* r, const DrawList& list, const std::vector<SDL_Rect>* regions);

    SDL_Renderer* owner = nullptr;
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    bool software = false;
    uint32_t targetFormat = 0;
    bool valid = false;
    bool onOutput = false;
    SDL_Color background{0, 0, 0, 255};
    DrawList last;
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        uint64_t usedIn = 0;  // the last paint that drew it
    };
    std::map<ScaledKey, ScaledCopy> scaled;
    struct TurnedCopy {
        SDL_Texture* texture = nullptr;  // none yet: seen in one paint only
        SDL_Rect box{};                  // from the copy's whole-pixel corner to the picture's, and its size
        uint64_t usedIn = 0;
    };
    std::map<TurnedKey, TurnedCopy> turned;
    uint64_t paints = 0;
};

}  // namespace engine
