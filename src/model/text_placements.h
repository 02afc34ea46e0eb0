// Text as blocks: the dots of a bitmap font's glyphs laid out on the grid from
// a cell, rightwards, each line below the last, as mini blocks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/brush_placements.h"

namespace picoran {

inline constexpr int kGlyphDots = 8;  // the glyphs' height, and the widest one's width

// One glyph of the font: its width in dots (1..8) and its rows of dots, top
// to bottom, the leftmost dot in the highest bit.
struct GlyphDots {
    int width = kGlyphDots;
    std::array<std::uint8_t, kGlyphDots> rows{};
    constexpr bool Dot(int x, int y) const { return (rows[y] >> (kGlyphDots - 1 - x)) & 1; }
    friend constexpr bool operator==(const GlyphDots&, const GlyphDots&) = default;
};

// Where the glyphs of a text land: each glyph's top-left cell, then where the
// next one would go, and the cells of the grid their dots cover.
struct TextLayout {
    std::vector<CellPoint> origins;  // one more than the glyphs: the place after the last
    std::vector<CellPoint> cells;    // in the glyphs' order, each glyph's in rows
};

// Lays the glyphs out from `start` rightwards; a glyph that would cross the
// grid's right edge starts a new line at the start column, a glyph's height
// below (unless it is the line's first, which is cut at the edge). Dots
// outside the grid are left out.
TextLayout LayOutText(std::span<const GlyphDots> glyphs, CellPoint start);

// A mini block on each cell of the text.
std::vector<Placement> TextPlacements(const TextLayout& layout);

}  // namespace picoran
