// The brush stepped to a neighbour in the palette's order: the previous or
// next colour of the same shape and shade, or the previous or next brightness
// of the same point kind. Tiles the palette does not offer are passed over;
// at an end the brush stays. From the eraser a step gives the shape's first
// tile.
#pragma once

#include "model/placement.h"

namespace picoran {

enum class BrushStep { PreviousColor, NextColor, PreviousShade, NextShade };

Brush SteppedBrush(const Brush& brush, BrushStep step);

}  // namespace picoran
