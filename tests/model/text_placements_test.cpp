#include "model/text_placements.h"

#include <gtest/gtest.h>

#include <vector>

namespace picoran {
namespace {

// A glyph of the given width whose dots are its top-left and bottom-right corners.
GlyphDots Corners(int width) {
    GlyphDots glyph;
    glyph.width = width;
    glyph.rows[0] = 0x80;
    glyph.rows[kGlyphDots - 1] = static_cast<std::uint8_t>(0x80 >> (width - 1));
    return glyph;
}

TEST(LayOutText, PlacesEachDotAndWrapsAtTheRightEdgeToTheStartColumn) {
    const std::vector<GlyphDots> glyphs{Corners(8), Corners(4), Corners(8), Corners(4)};
    const TextLayout layout = LayOutText(glyphs, {4, 2});
    // 4..11, 12..15, then 16..23 fits, and the last fits no more: a new line.
    EXPECT_EQ(layout.origins, (std::vector<CellPoint>{{4, 2}, {12, 2}, {16, 2}, {4, 10}, {8, 10}}));
    EXPECT_EQ(layout.cells,
              (std::vector<CellPoint>{
                  {4, 2}, {11, 9}, {12, 2}, {15, 9}, {16, 2}, {23, 9}, {4, 10}, {7, 17}}));
    EXPECT_EQ(TextPlacements(layout).front(), (Placement{shMini, {4, 2}}));
}

TEST(LayOutText, CutsAtTheGridsEdgesAndNeverLoopsOnAGlyphTooWide) {
    const std::vector<GlyphDots> glyphs{Corners(8), Corners(8)};
    const TextLayout layout = LayOutText(glyphs, {20, 12});
    // Each glyph is a line's first: cut at the right, the second at the bottom.
    EXPECT_EQ(layout.origins, (std::vector<CellPoint>{{20, 12}, {20, 20}, {28, 20}}));
    EXPECT_EQ(layout.cells, (std::vector<CellPoint>{{20, 12}, {20, 20}}));
    EXPECT_TRUE(LayOutText({}, {3, 3}).cells.empty());
}

}  // namespace
}  // namespace picoran
