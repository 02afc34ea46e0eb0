// What makes a stage sound: every long block whole, and every cell of codes a
// stage may hold. The tests and the fuzz targets hold the editing operations
// and the readers of outside bytes to it.
#pragma once

#include <string>

#include "model/document.h"
#include "model/stage_cells.h"

namespace picoran {

// Empty when every half of a long block has its partner of the matching kind
// inside the grid and the two agree: both empty, or both of one colour and
// shade. Otherwise the first fault found, naming its cell. Kind codes other than
// the four halves are not judged: a file may hold them and the operations carry
// them along.
std::string BlockStructureFault(const StageDocument& doc, int stage);

// Whether the cell's codes are ones a stage may hold: an empty cell of the
// mini kind (its shade, -1 to 9, means nothing), or a block whose colour, shade
// and kind are in range, black only of the shades the palette offers for it.
bool IsSoundCell(const Cell& cell);

// Empty when every cell of the stage is sound and its block structure too
// (BlockStructureFault); otherwise the first fault found, naming its cell.
std::string StageFault(const StageDocument& doc, int stage);

}  // namespace picoran
