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

// Where the other half of a long block lies, judged by one half's kind, and the
// kind that other half has. No step for a mini block or a kind out of range.
struct PartnerStep {
    int columns = 0;
    int rows = 0;
    int kind = ckMini;

    constexpr bool IsHalf() const { return columns != 0 || rows != 0; }
};

constexpr PartnerStep PartnerStepOf(int kind) {
    switch (kind) {
        case ckTateTop:
            return {0, 1, ckTateBottom};
        case ckTateBottom:
            return {0, -1, ckTateTop};
        case ckYokoLeft:
            return {1, 0, ckYokoRight};
        case ckYokoRight:
            return {-1, 0, ckYokoLeft};
        default:
            return {};
    }
}

// Whether two halves are of one block by colour and shade. An empty cell's
// shade means nothing, so empty halves may differ in it.
constexpr bool HalvesMatch(const Cell& half, const Cell& partner) {
    return half.color == partner.color && (half.color == NoColor || half.shade == partner.shade);
}

inline Cell GetCell(const StageDocument& doc, int stage, int column, int row) {
    return {doc.Colors[stage][column][row], doc.Shades[stage][column][row],
            doc.Kinds[stage][column][row]};
}

// An empty cell written over an empty cell of its kind keeps its shade byte, which
// means nothing there: emptying what is empty leaves the bytes as they were.
inline void SetCell(StageDocument& doc, int stage, int column, int row, const Cell& cell) {
    const bool emptyAgain = cell.color == NoColor && doc.Colors[stage][column][row] == NoColor &&
                            doc.Kinds[stage][column][row] == cell.kind;
    doc.Colors[stage][column][row] = cell.color;
    if (!emptyAgain) doc.Shades[stage][column][row] = cell.shade;
    doc.Kinds[stage][column][row] = cell.kind;
}

inline void Report(const CellWritten& written, int column, int row) {
    if (written) written(column, row);
}

}  // namespace picoran
