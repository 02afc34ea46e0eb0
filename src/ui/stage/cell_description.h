// What lies in a cell of a stage, or on a tile of the palette, in words in the
// language shown, for the assistive tools: its column and row (as the status bar numbers them), and
// the block's colour, brightness, shape and points, or that it is empty.
#pragma once

#include <QString>

#include "model/document.h"
#include "model/symmetry.h"

namespace picoran {

QString CellDescription(const StageDocument& record, int stage, CellPoint cell);
// A tile of the palette in the same words: its shape, colour, brightness and
// points, and whether it may be chosen.
QString TileDescription(BlockShape shape, int color, int shade);

}  // namespace picoran
