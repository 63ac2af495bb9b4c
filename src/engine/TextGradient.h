#pragma once
#include "engine/MediaTypes.h"

namespace engine {

// A label's colour running from one end to the other. Its own header, as the texture cache
// keys and paints texts by it without knowing the label that holds it.
struct TextGradient {
    bool horizontal = false;
    Color start{255, 255, 255, 255};  // top (vertical) or right (horizontal)
    Color end{0, 0, 0, 255};          // bottom or left
    float offset = 0;
};

}  // namespace engine
