#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

// One texture put on the screen: a rectangle copy (upright, turned or mirrored) or a fan of
// textured triangles (the radial fill). Everything that decides its pixels is in here, so two
// equal commands drawn over the same pixels give the same picture.
struct DrawCommand {
    enum class Kind : uint8_t { Copy, Geometry };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // only for drawing: the serial says what it shows
    uint64_t serial = 0;
    bool wholeSource = true;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    uint8_t flip = SDL_FLIP_NONE;
    SDL_Color mod{255, 255, 255, 255};
    bool opaque = false;  // the texture covers every pixel (see TextureRef)
    bool clipped = false;
    SDL_Rect clip{};
    uint32_t firstVertex = 0, vertexCount = 0;
    SDL_Rect bounds{};  // the pixels it may touch, inside its clip and the screen
    // Who drew it (the object) and which of its pieces, to find it again in the next frame.
    const void* owner = nullptr;
    uint32_t part = 0;
};

// What one frame draws, in order, recorded before anything is drawn so the window loop can
// tell whether the picture changed and where.
class DrawList {
public:
    void Reset(int pixelW, int pixelH);
    int Width() const { return width; }
    int Height() const { return height; }

    void SetOwner(const void* owner);
    void SetClip(const SDL_Rect* clip);
    void AddCopy(SDL_Texture* tex, uint64_t serial, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                 uint8_t flip, SDL_Color mod, bool opaque = false);
    void AddGeometry(SDL_Texture* tex, uint64_t serial, const std::vector<SDL_Vertex>& verts, SDL_Color mod);

    const std::vector<DrawCommand>& Commands() const { return commands; }
    const SDL_Vertex* Vertices(const DrawCommand& c) const { return vertices.data() + c.firstVertex; }
    // Same pixels wherever both are drawn over the same picture.
    bool SameDrawing(const DrawCommand& a, const DrawList& otherList, const DrawCommand& b) const;
    // Where two drawings of the same triangles differ when only some of the triangles moved
    // (a radial fill taking its next step): the boxes of those triangles, before and after,
    // added to `into`. False when they differ otherwise (picture, tint, clip, kind), or when
    // two neighbouring triangles might make a rectangle: SDL's software renderer draws such a
    // pair as one copy, so a triangle's pixels would depend on its neighbour.
    bool ChangedTriangles(const DrawCommand& a, const DrawList& otherList, const DrawCommand& b,
                          std::vector<SDL_Rect>& into) const;

private:
    void Push(DrawCommand c, SDL_Rect bounds);

    int width = 0, height = 0;
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    const void* owner = nullptr;
    uint32_t part = 0;
    bool clipped = false;
    SDL_Rect clip{};
};

}  // namespace engine
