#pragma once
#include <SDL_rect.h>

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;
class GameObject;
struct TextStyle;
enum class FillMethod;

// Maps the canvas (720 high, y up) onto the display's pixels and puts one object's rectangle,
// with its world scale and rotation, on the frame's draw list (drawn later, if it changed).
class RenderContext {
public:
    RenderContext(SDL_Renderer* r, Resources& res, DrawList& list, float canvasW, float canvasH, int pixelW,
                  int pixelH);

    SDL_Renderer* Sdl() const { return sdl; }
    Resources& Res() const { return resources; }
    float PixelsPerUnit() const { return scale; }
    // The least height a line of text is drawn at, in pixels (on a phone's screen; else 0).
    float minTextPixels = 0;

    // A picture over the object's rectangle; fill cuts it part-way, slice keeps its borders.
    // Answers how many distinct fills the picture can show at the size drawn (0: not drawn).
    // A memo kept by the caller saves looking the texture up again when nothing changed.
    int DrawSprite(const GameObject& obj, const std::string& sprite, Color color, FillMethod fill, float amount,
                   bool clockwise, float slice, bool preserveAspect, Resources::SpriteMemo* memo = nullptr);
    void DrawRect(const GameObject& obj, Color color, float cornerRadius);
    // A texture of the given pixel size placed inside the object's rectangle by alignment
    // (ax, ay in 0..1: 0 = left / bottom).
    void DrawTextTexture(const GameObject& obj, const TextureRef& tex, float ax, float ay, Color color, float fitScale);
    // What follows is drawn by this owner (a graphic), to be recognised in the next frame.
    void SetOwner(const void* owner);

    void PushClip(const GameObject& obj);
    void PopClip();

private:
    struct Placement {
        Vec2 pivot;  // world pivot
        Vec2 scale;  // world scale
        float rotation;
    };
    Placement Place(const GameObject& obj) const;
    // Draws `tex` (or its part src) over the local rectangle [lx, ly, lw, lh] relative to the pivot.
    void Blit(const Placement& p, const TextureRef& tex, const SDL_Rect* src, float lx, float ly, float lw, float lh,
              Color color);
    Vec2 ToPixels(Vec2 canvas) const;

    SDL_Renderer* sdl;
    Resources& resources;
    DrawList& list;
    float canvasH;
    float scale, offX, offY;
    std::vector<SDL_Rect> clips;
};

}  // namespace engine
