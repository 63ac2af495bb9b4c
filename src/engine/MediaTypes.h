/*
 * Plain value types for colours, sizes and rectangles; a default colour is opaque white.
 */
#pragma once
#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct Size {
    float w = 0, h = 0;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

}  // namespace engine
