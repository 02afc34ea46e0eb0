// Whole-stage operations: tidying, points, mirrors, flips, shifts, exchange,
// moving and clearing. Each rewrites one stage in place and reports every cell it writes.
#pragma once

#include "model/cell_written.h"
#include "model/document.h"

namespace picoran {

// A stage index outside 0..15 makes every operation here do nothing.
inline constexpr bool IsStageIndex(int stage) { return stage >= 0 && stage < kStageCount; }

// Joins equal neighbouring mini blocks (same colour and shade, not empty) into
// horizontal blocks, rows top to bottom, pairs taken greedily from the left.
void TidyIntoYoko(StageDocument& doc, int stage, const CellWritten& written = {});
// The same into vertical blocks, columns left to right, pairs greedily from the top.
void TidyIntoTate(StageDocument& doc, int stage, const CellWritten& written = {});
// Cuts every non-empty long-block cell into a mini block.
void MakeAllMini(StageDocument& doc, int stage, const CellWritten& written = {});
// Makes every non-empty, non-black cell zero-point (shade 0..4 -> +5); reports
// every such cell, changed or not.
void SetAllZeroPoint(StageDocument& doc, int stage, const CellWritten& written = {});
// Makes every non-empty, non-black cell one-point (shade 5..9 -> -5).
void SetAllOnePoint(StageDocument& doc, int stage, const CellWritten& written = {});

// Copies one half, mirrored, over the other half (axis between columns or rows
// 11 and 12); the source half is unchanged.
void MirrorLeftToRight(StageDocument& doc, int stage, const CellWritten& written = {});
void MirrorRightToLeft(StageDocument& doc, int stage, const CellWritten& written = {});
void MirrorTopToBottom(StageDocument& doc, int stage, const CellWritten& written = {});
void MirrorBottomToTop(StageDocument& doc, int stage, const CellWritten& written = {});
// Turns the stage upside down / left to right; reports all 576 cells column by column.
void FlipVertical(StageDocument& doc, int stage, const CellWritten& written = {});
void FlipHorizontal(StageDocument& doc, int stage, const CellWritten& written = {});

// Moves every cell one row up / down; the opened row becomes empty and a
// vertical block cut at the edge becomes a mini block.
void ShiftUp(StageDocument& doc, int stage, const CellWritten& written = {});
void ShiftDown(StageDocument& doc, int stage, const CellWritten& written = {});

// Swaps all cells of two stages (the same stage changes nothing). The caller
// redraws the whole stage afterwards, so nothing is reported.
void ExchangeStages(StageDocument& doc, int stage, int other);

// Takes stage `from` out and puts it in at `to`; the stages between close the
// gap, each moving one place towards `from`. The same place changes nothing.
// The caller redraws afterwards, so nothing is reported.
void MoveStage(StageDocument& doc, int from, int to);

// Empties every cell (NoColor, shade -1, ckMini), rows outer and columns inner.
void ClearStage(StageDocument& doc, int stage, const CellWritten& written = {});

}  // namespace picoran
