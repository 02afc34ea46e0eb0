/*
 * Draws the block sheets pixel by pixel and keeps one finished set for its callers. DrawTileSheet
 * walks the colour and shade codes, gives each tile a TilePainter that shifts tile coordinates to
 * the tile's place on the sheet, and draws either a cross or a bevelled block. The three sheets
 * differ only in the tile size passed in, so the drawing code works from the painter's width and
 * height.
 */
#include "render/tile_sheets.h"

#include <cstdint>

#include "model/colors.h"
#include "model/document.h"
#include "model/placement.h"

namespace picoran::render {

namespace {

constexpr int kCrossSize = 6;     // the red cross of an unselectable black tile
constexpr int kOutlineInset = 2;  // the one-point mark, one pixel in from the bevel
constexpr Rgb kSpeckle{112, 112, 112};

// Ordered-dither thresholds, so a speckle density comes out as an even pattern.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Goes halfway to white. The sum is made in int, so it can't wrap before the halving: 101 becomes
// (101 + 255) / 2 = 178.
Rgb Lighter(Rgb c) {
    return {static_cast<std::uint8_t>((c.red + 255) / 2),
            static_cast<std::uint8_t>((c.green + 255) / 2),
            static_cast<std::uint8_t>((c.blue + 255) / 2)};
}
Rgb Darker(Rgb c) {
    return {static_cast<std::uint8_t>(c.red / 2), static_cast<std::uint8_t>(c.green / 2),
            static_cast<std::uint8_t>(c.blue / 2)};
}

// One tile of a sheet, addressed in its own coordinates.
class TilePainter {
  public:
    // Keeps a reference to the sheet, so the sheet must outlive the painter. Set adds the offset
    // but doesn't check the tile's bounds: a coordinate past the width lands in the neighbouring
    // tile.
    TilePainter(RgbImage& sheet, int left, int top, int width, int height)
        : sheet_(sheet), left_(left), top_(top), width_(width), height_(height) {}

    void Set(int x, int y, Rgb c) { sheet_.Set(left_ + x, top_ + y, c); }
    void Fill(Rgb c) { sheet_.FillRect(left_, top_, width_, height_, c); }
    // Both ends are drawn, so a full line runs from 0 to Width() - 1.
    void HLine(int x0, int x1, int y, Rgb c) {
        for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    void VLine(int x, int y0, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y) Set(x, y, c);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    RgbImage& sheet_;
    int left_, top_, width_, height_;
};

void DrawCrossTile(TilePainter& tile) {
    tile.Fill(kCrossTileBackground);
    // Centres the cross: on a 16 x 8 tile it starts at x = 5, y = 1.
    const int x0 = (tile.Width() - kCrossSize) / 2;
    const int y0 = (tile.Height() - kCrossSize) / 2;
    for (int i = 0; i < kCrossSize; ++i) {
        tile.Set(x0 + i, y0 + i, kCrossTileMark);
        tile.Set(x0 + kCrossSize - 1 - i, y0 + i, kCrossTileMark);
    }
}

// Black zero-point faces carry grey speckles, densest at shade 5 and gone at 9.
void DrawSpeckles(TilePainter& tile, int shade) {
    // Shade 5 gives (10 - 1 - 5) * 2 = 8, so the thresholds 0 to 7 pass, half of each 4 x 4 block;
    // shade 9 gives 0 and none pass.
    const int levels = (kShadeCount - 1 - shade) * 2;  // of 16
    // The outermost pixels are left out, as the bevel covers them.
    for (int y = 1; y < tile.Height() - 1; ++y)
        for (int x = 1; x < tile.Width() - 1; ++x)
            if (kBayer[y % 4][x % 4] < levels) tile.Set(x, y, kSpeckle);
}

void DrawBlockTile(TilePainter& tile, int color, int shade) {
    Rgb face;
    if (color < kFaceColorCount)
        face = FaceColor(color, shade);
    else
        face = shade == 0 ? kBlackOnePointFace : kBlackFace;
    const Rgb light = Lighter(face);
    const Rgb dark = Darker(face);
    const int right = tile.Width() - 1;
    const int bottom = tile.Height() - 1;

    tile.Fill(face);
    if (color == kBlack && shade >= kZeroPointShift) DrawSpeckles(tile, shade);
    tile.HLine(0, right, 0, light);
    tile.VLine(0, 0, bottom, light);
    // The dark edges come after the light ones and so take the top right and bottom left corners.
    tile.VLine(right, 0, bottom, dark);
    tile.HLine(0, right, bottom, dark);

    if (shade < kZeroPointShift) {
        // On an 8 x 8 tile the outline runs from 2 to 5 both ways. Its dark top comes last and
        // covers the upper ends of both sides.
        const int l = kOutlineInset, t = kOutlineInset;
        const int r = right - kOutlineInset, b = bottom - kOutlineInset;
        tile.VLine(l, t, b, light);
        tile.VLine(r, t, b, light);
        tile.HLine(l, r, b, light);
        tile.HLine(l, r, t, dark);
    }
}

// One sheet of 10 x 10 tiles of the given size.
RgbImage DrawTileSheet(int tileWidth, int tileHeight) {
    RgbImage sheet(tileWidth * kTileColumns, tileHeight * kTileRows);
    for (int color = 0; color < kTileColumns; ++color) {
        for (int shade = 0; shade < kTileRows; ++shade) {
            TilePainter tile(sheet, color * tileWidth, shade * tileHeight, tileWidth, tileHeight);
            if (!IsSelectableTile(color, shade))
                DrawCrossTile(tile);
            else
                DrawBlockTile(tile, color, shade);
        }
    }
    return sheet;
}

}  // namespace

RgbImage DrawYokoSheet() { return DrawTileSheet(kLongTileEdge, kCellPixels); }
RgbImage DrawTateSheet() { return DrawTileSheet(kCellPixels, kLongTileEdge); }
RgbImage DrawMiniSheet() { return DrawTileSheet(kCellPixels, kCellPixels); }

const TileSheets& StandardTileSheets() {
    // A local static is made on the first call, once even if threads race, and the returned
    // reference stays good until the program ends.
    static const TileSheets sheets{DrawYokoSheet(), DrawTateSheet(), DrawMiniSheet()};
    return sheets;
}

}  // namespace picoran::render
