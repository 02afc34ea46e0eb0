/*
 * Copies one stage's three planes out of the document and back by raw memory copy, which works
 * because a cell takes one byte in each plane; the caller must pass a valid stage index.
 */
#include "model/stage_planes.h"

#include <cstring>

namespace picoran {

StagePlanes CopyStage(const StageDocument& doc, int stage) {
    StagePlanes planes;
    std::memcpy(planes.Colors, doc.Colors[stage], kCellsPerStage);
    std::memcpy(planes.Shades, doc.Shades[stage], kCellsPerStage);
    std::memcpy(planes.Kinds, doc.Kinds[stage], kCellsPerStage);
    return planes;
}

void RestoreStage(StageDocument& doc, int stage, const StagePlanes& planes) {
    std::memcpy(doc.Colors[stage], planes.Colors, kCellsPerStage);
    std::memcpy(doc.Shades[stage], planes.Shades, kCellsPerStage);
    std::memcpy(doc.Kinds[stage], planes.Kinds, kCellsPerStage);
}

void PutStage(StageDocument& doc, int stage, const StagePlanes& planes) {
    RestoreStage(doc, stage, planes);
    NormalizeStage(doc, stage);
}

StagePlanes RepairedStage(const StagePlanes& planes) {
    // The repair works on a document, so stage 0 of a scratch one lends itself.
    StageDocument scratch{};
    PutStage(scratch, 0, planes);
    return CopyStage(scratch, 0);
}

}  // namespace picoran
