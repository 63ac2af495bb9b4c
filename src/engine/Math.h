/*
 * Small vector types with component-wise arithmetic, and the blending and angle helpers used
 * beside them.
 */
#pragma once
#include <cmath>

#include "engine/MediaTypes.h"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    bool operator==(const Vec3&) const = default;
};

// t is not clamped: values outside 0..1 carry the result beyond a or b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    // Rounds to nearest, so halfway from 0 to 255 gives 128. Keep t within 0..1, since a result
    // outside 0..255 does not fit the byte.
    auto ch = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(Lerp(p, q, t))); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// Smallest signed turn from one angle to another, in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference and stays inside (-360, 360), so one correction is
    // enough: from 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace engine
