/*
 * Checks how cells become pixels, from the choice for one cell up to whole pictures. LookOfCell
 * turns colour, shade and kind into either a place on a tile sheet or a plain fill; the sheets are
 * checked at a few known pixels, and RenderStage and RenderRegion are then compared with the
 * sheets or with each other. The last tests cover the picture helpers for copying with clipping
 * and for scaling.
 */
#include "render/stage_picture.h"

#include <gtest/gtest.h>

#include "model/colors.h"
#include "model/document.h"
#include "render/tile_sheets.h"

namespace picoran::render {
namespace {

constexpr Rgb kGrey{127, 127, 127};

// The sheet and the top-left pixel of the 8 by 8 piece expected for a cell's three codes.
struct LookCase {
    int color, shade, kind;
    SheetKind sheet;
    int x, y;
};

TEST(CellLook, CutsTheKindsPieceOfTheTile) {
    // Colour picks the tile's column and shade its row. A mini of 3/7 lies at (3 * 8, 7 * 8) =
    // (24, 56). Horizontal tiles are 16 wide, so the left half starts at 3 * 16 = 48 and the right
    // half 8 further; vertical tiles are 16 high, so the top starts at 7 * 16 = 112 and the bottom
    // at 120.
    const LookCase cases[] = {
        {3, 7, ckMini, SheetKind::Mini, 24, 56},
        {3, 7, ckYokoLeft, SheetKind::Yoko, 48, 56},
        {3, 7, ckYokoRight, SheetKind::Yoko, 56, 56},
        {3, 7, ckTateTop, SheetKind::Tate, 24, 112},
        {3, 7, ckTateBottom, SheetKind::Tate, 24, 120},
        {9, 9, ckYokoRight, SheetKind::Yoko, 152, 72},  // the last tile of a sheet
        {0, 0, ckTateBottom, SheetKind::Tate, 0, 8},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.color << "/" << c.shade << "/" << c.kind);
        const CellLook look = LookOfCell(c.color, c.shade, c.kind, kGrey);
        ASSERT_FALSE(look.isFill);
        EXPECT_EQ(look.sheet, c.sheet);
        EXPECT_EQ(look.x, c.x);
        EXPECT_EQ(look.y, c.y);
    }
}

TEST(CellLook, EmptyCellsFillByTheDebugViewAndKind) {
    // With the debug view off, the kind makes no difference.
    for (int kind = ckMini; kind <= ckYokoRight; ++kind)
        EXPECT_EQ(EmptyCellFill(false, kind), kGrey) << kind;
    EXPECT_EQ(EmptyCellFill(true, ckYokoLeft), (Rgb{0, 255, 255}));
    EXPECT_EQ(EmptyCellFill(true, ckTateBottom), (Rgb{255, 255, 0}));
    // Kinds outside the known range are grey even in the debug view.
    EXPECT_EQ(EmptyCellFill(true, 7), kGrey);
    EXPECT_EQ(EmptyCellFill(true, -3), kGrey);

    // For an empty cell the fill is the colour the caller passes in; the shade and kind given here
    // do not affect it.
    const CellLook empty = LookOfCell(NoColor, 3, ckYokoLeft, Rgb{0, 255, 255});
    EXPECT_TRUE(empty.isFill);
    EXPECT_EQ(empty.fill, (Rgb{0, 255, 255}));
}

TEST(CellLook, CodesOutOfRangeLookLikeAGreyEmptyCell) {
    // Each row breaks just one of colour, shade and kind. The fill passed below is not grey, so
    // the result shows that it is ignored for such codes.
    const int bad[][3] = {{10, 0, ckMini},    {-2, 0, ckMini}, {0, 10, ckMini},
                          {0, -1, ckTateTop}, {0, 0, 5},       {0, 0, -1}};
    for (const auto& c : bad) {
        const CellLook look = LookOfCell(c[0], c[1], c[2], Rgb{1, 2, 3});
        EXPECT_TRUE(look.isFill) << c[0] << "/" << c[1] << "/" << c[2];
        EXPECT_EQ(look.fill, kGrey);
    }
}

TEST(TileSheets, HaveTheirSizesAndFaces) {
    const TileSheets& sheets = StandardTileSheets();
    EXPECT_EQ(sheets.yoko.Width(), 160);
    EXPECT_EQ(sheets.yoko.Height(), 80);
    EXPECT_EQ(sheets.tate.Width(), 80);
    EXPECT_EQ(sheets.tate.Height(), 160);
    EXPECT_EQ(sheets.mini.Width(), 80);
    EXPECT_EQ(sheets.mini.Height(), 80);
    // The middle of a tile shows its face colour; black shades 1..4 are cross tiles.
    EXPECT_EQ(sheets.mini.At(4, 2 * 8 + 4), (Rgb{255, 0, 0}));
    // Tiles here are 16 by 8, so this is the middle of the tile for colour 7 and shade 8, at (120,
    // 68).
    EXPECT_EQ(sheets.yoko.At(7 * 16 + 8, 8 * 8 + 4), FaceColor(7, 8));
    // The corner pixel of the tile for colour 9, shade 1, where a cross tile shows its background.
    EXPECT_EQ(sheets.mini.At(9 * 8, 8), kCrossTileBackground);
}

TEST(RenderStage, DrawsEachCellFromTheSheetsAndFillsEmptyCellsGrey) {
    StageDocument doc{};
    ResetDocument(doc);
    const int stage = 4;
    doc.Colors[stage][3][5] = doc.Colors[stage][4][5] = 3;
    doc.Shades[stage][3][5] = doc.Shades[stage][4][5] = 7;
    doc.Kinds[stage][3][5] = ckYokoLeft;
    doc.Kinds[stage][4][5] = ckYokoRight;
    doc.Colors[stage][23][23] = 12;  // damaged: drawn as an empty cell
    doc.Shades[stage][23][23] = 0;

    const TileSheets& sheets = StandardTileSheets();
    const RgbImage picture = RenderStage(doc, stage);
    ASSERT_EQ(picture.Width(), kStagePictureSize);
    ASSERT_EQ(picture.Height(), kStagePictureSize);
    // Cells (3, 5) and (4, 5) begin at pixel (3 * 8, 5 * 8) = (24, 40). Their two halves side by
    // side must give the whole tile at (3 * 16, 7 * 8) = (48, 56).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(picture.At(24 + x, 40 + y), sheets.yoko.At(48 + x, 56 + y)) << x << "," << y;
    EXPECT_EQ(picture.At(0, 0), kGrey);
    // This pixel belongs to the damaged cell (23, 23).
    EXPECT_EQ(picture.At(191, 191), kGrey);
    EXPECT_EQ(RenderStage(doc, 0), RgbImage(kStagePictureSize, kStagePictureSize, kGrey));
    // An index one past the last stage gives a plain grey picture.
    EXPECT_EQ(RenderStage(doc, 16), RgbImage(kStagePictureSize, kStagePictureSize, kGrey));
}

TEST(RenderStage, DebugViewShowsTheKindsOfEmptyCells) {
    StageDocument doc{};
    ResetDocument(doc);
    doc.Kinds[0][1][0] = ckTateTop;
    // Pixel (8, 0) is the first of cell (1, 0).
    EXPECT_EQ(RenderStage(doc, 0, StandardTileSheets(), true).At(8, 0), (Rgb{127, 127, 0}));
    EXPECT_EQ(RenderStage(doc, 0).At(8, 0), kGrey);
}

// A region looks as its cells look on the stage; cells not taken are grey.
TEST(RenderRegion, DrawsTakenCellsAsTheStageDoes) {
    StageDocument doc{};
    ResetDocument(doc);
    const int stage = 1;
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            // Colours change along both axes, so a cell drawn one place off would show.
            doc.Colors[stage][c][r] = static_cast<std::int8_t>((c + r) % kColorCount);
            doc.Shades[stage][c][r] = static_cast<std::int8_t>(c % kShadeCount);
        }
    const RgbImage whole = RenderStage(doc, stage);
    // Both corners are included: columns 5 to 8 and rows 6 to 7 make 4 by 2 cells.
    StageRegion region = ExtractRegion(doc, stage, 5, 6, 8, 7);
    // The flags run down each column first, so index 1 is the second row of the first column.
    region.taken[1] = 0;  // (5, 7)
    const RgbImage picture = RenderRegion(region);
    ASSERT_EQ(picture.Width(), 4 * kCellPixels);
    ASSERT_EQ(picture.Height(), 2 * kCellPixels);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const bool untaken = x < kCellPixels && y >= kCellPixels;
            // The region's corner cell (5, 6) starts at pixel (5 * 8, 6 * 8) = (40, 48) of the
            // whole stage.
            ASSERT_EQ(picture.At(x, y), untaken ? kGrey : whole.At(40 + x, 48 + y))
                << x << "," << y;
        }
}

TEST(RgbImage, CopiesAreCutToBothPictures) {
    RgbImage from(4, 4, Rgb{9, 9, 9});
    from.Set(0, 0, Rgb{1, 0, 0});
    RgbImage to(3, 3);
    // Target positions are the source's plus 2, so (0, 0) lands on (2, 2), and (1, 1) would need
    // the source's (-1, -1) and stays untouched.
    CopyRect(from, -1, -1, to, 1, 1, 4, 4);  // only from's (0..1, 0..1) reaches to's (2, 2)
    EXPECT_EQ(to.At(2, 2), (Rgb{1, 0, 0}));
    EXPECT_EQ(to.At(1, 1), Rgb{});
    CopyRect(from, 2, 2, to, 0, 0, 9, 9);
    EXPECT_EQ(to.At(1, 1), (Rgb{9, 9, 9}));
    EXPECT_EQ(to.At(2, 2), (Rgb{1, 0, 0})) << "from has only two columns left after x = 2";
}

TEST(RgbImage, NearestScalingMakesSquaresOfPixels) {
    RgbImage picture(2, 1);
    picture.Set(1, 0, Rgb{5, 6, 7});
    // Each target pixel takes the source pixel at its position divided by 3, rounded down: x = 2
    // reads column 0, while 3 and 5 read column 1.
    const RgbImage scaled = ScaleNearest(picture, 3);
    ASSERT_EQ(scaled.Width(), 6);
    ASSERT_EQ(scaled.Height(), 3);
    EXPECT_EQ(scaled.At(2, 2), Rgb{});
    EXPECT_EQ(scaled.At(3, 0), (Rgb{5, 6, 7}));
    EXPECT_EQ(scaled.At(5, 2), (Rgb{5, 6, 7}));
}

}  // namespace
}  // namespace picoran::render
