#pragma once

namespace engine {

// How a tween runs from its start to its end.
enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutBack, OutCubic };

}  // namespace engine
