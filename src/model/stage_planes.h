// One stage's cells apart from the document, as three planes: the byte image of
// a single stage file, a stage kept aside, or a whole stage to compare.
#pragma once

#include <cstdint>

#include "model/document.h"
#include "model/stage_cells.h"

namespace picoran {

using StagePlane = std::int8_t[kGridSize][kGridSize];  // [column][row]

struct StagePlanes {
    StagePlane Colors;
    StagePlane Shades;
    StagePlane Kinds;

    Cell CellAt(int column, int row) const {
        return {Colors[column][row], Shades[column][row], Kinds[column][row]};
    }
    friend bool operator==(const StagePlanes&, const StagePlanes&) = default;
};

static_assert(sizeof(StagePlanes) == 3 * kCellsPerStage);

StagePlanes CopyStage(const StageDocument& doc, int stage);

// Replaces the stage with the planes exactly as they are.
void RestoreStage(StageDocument& doc, int stage, const StagePlanes& planes);

// Replaces the stage with the planes and repairs it with NormalizeStage, since
// they may come from outside.
void PutStage(StageDocument& doc, int stage, const StagePlanes& planes);

// The planes repaired as PutStage repairs them.
StagePlanes RepairedStage(const StagePlanes& planes);

}  // namespace picoran
