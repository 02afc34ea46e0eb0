/*
 * Turns glyphs into grid cells in one pass, moving a cursor rightwards and wrapping at the edge,
 * then turns those cells into mini blocks.
 */
#include "model/text_placements.h"

namespace picoran {

TextLayout LayOutText(std::span<const GlyphDots> glyphs, CellPoint start) {
    TextLayout layout;
    CellPoint at = start;
    for (const GlyphDots& glyph : glyphs) {
        // A glyph that ends exactly at the edge still fits: from column 0 of 24, three glyphs of
        // width 8 share a line and the fourth wraps.
        if (at.column != start.column && at.column + glyph.width > kGridSize)
            at = {start.column, at.row + kGlyphDots};
        layout.origins.push_back(at);
        for (int y = 0; y < kGlyphDots; ++y)
            for (int x = 0; x < glyph.width; ++x)
                if (glyph.Dot(x, y) && InGrid(at.column + x, at.row + y))
                    layout.cells.push_back({at.column + x, at.row + y});
        at.column += glyph.width;
    }
    // This last place is not wrapped, so it can lie past the right edge.
    layout.origins.push_back(at);
    return layout;
}

std::vector<Placement> TextPlacements(const TextLayout& layout) {
    std::vector<Placement> placements;
    placements.reserve(layout.cells.size());
    for (const CellPoint cell : layout.cells) placements.push_back({shMini, cell});
    return placements;
}

}  // namespace picoran
