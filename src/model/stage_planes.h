// One stage's cells apart from the document, as three planes: the byte image of
// a single stage file, a stage kept aside, or a whole stage to compare.
#pragma once

#include <cstdint>

#include "model/document.h"
#include "model/stage_cells.h"

namespace picoran {

using TStagePlane = std::int8_t[kGridSize][kGridSize];  // [column][row]

struct TStagePlanes {
    TStagePlane Colors;
    TStagePlane Shades;
    TStagePlane Kinds;

    TCell Cell(int column, int row) const {
        return {Colors[column][row], Shades[column][row], Kinds[column][row]};
    }
    friend bool operator==(const TStagePlanes&, const TStagePlanes&) = default;
};

static_assert(sizeof(TStagePlanes) == 3 * kCellsPerStage);

TStagePlanes CopyStage(const TStageDocument& doc, int stage);

// Replaces the stage with the planes exactly as they are.
void RestoreStage(TStageDocument& doc, int stage, const TStagePlanes& planes);

// Replaces the stage with the planes and repairs it with NormalizeStage, since
// they may come from outside.
void PutStage(TStageDocument& doc, int stage, const TStagePlanes& planes);

}  // namespace picoran
