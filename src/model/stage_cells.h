// Whole-cell access to one stage of the document, shared by the operations that
// move or rewrite cells.
#pragma once

#include <cstdint>

#include "model/cell_written.h"
#include "model/document.h"

namespace picoran {

// The three codes of one cell, as stored.
struct Cell {
    std::int8_t color = NoColor;
    std::int8_t shade = -1;
    std::int8_t kind = ckMini;

    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr Cell kEmptyCell{NoColor, -1, ckMini};

inline Cell GetCell(const StageDocument& doc, int stage, int column, int row) {
    return {doc.Colors[stage][column][row], doc.Shades[stage][column][row],
            doc.Kinds[stage][column][row]};
}

inline void SetCell(StageDocument& doc, int stage, int column, int row, const Cell& cell) {
    doc.Colors[stage][column][row] = cell.color;
    doc.Shades[stage][column][row] = cell.shade;
    doc.Kinds[stage][column][row] = cell.kind;
}

inline void Report(const CellWritten& written, int column, int row) {
    if (written) written(column, row);
}

}  // namespace picoran
