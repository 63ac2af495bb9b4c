#pragma once

namespace engine {

// How a picture is filled part-way: not at all, from one side, or round like a clock's hand.
// Its own header, as the drawing takes it without the pictures' component.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

}  // namespace engine
