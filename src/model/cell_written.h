// How model operations tell the caller which cells they wrote, so a window can
// redraw exactly those cells in the order they changed.
#pragma once

#include <functional>

namespace picoran {

// Called once per written cell, right after the cell holds its new values.
// An empty function is allowed and means nobody is listening.
using CellWritten = std::function<void(int column, int row)>;

}  // namespace picoran
