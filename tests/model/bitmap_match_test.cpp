/*
 * Checks how a picture is turned into blocks. Each pixel is matched to the nearest entry of
 * ReferenceColors, PixelBlockShade then picks the shade for the chosen scoring option, and
 * ConvertOntoStage places the result as single cells. The stage is emptied first unless
 * overwriting is asked for, and a Recorder notes the cells reported through the callback, so the
 * tests can check order and extent as well as the final stage.
 */
#include "model/bitmap_match.h"

#include <gtest/gtest.h>

#include "model/picture_conversion.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::CellList;
using test::Recorder;
using test::StageBuilder;

TEST(ReferenceColors, AreTheTileFacesThenBlack) {
    // Nine colours with five shades each come first, so the index is colour * 5 + shade: 37 is
    // colour 7, shade 2, and 44 is colour 8, shade 4. Black is the 46th entry.
    ASSERT_EQ(ReferenceColors.size(), 46u);
    EXPECT_EQ(ReferenceColors[0].rgb, (Rgb{128, 0, 0}));
    EXPECT_EQ(ReferenceColors[25].rgb, (Rgb{128, 128, 128}));
    EXPECT_EQ(ReferenceColors[25].color, 5);
    EXPECT_EQ(ReferenceColors[25].shade, 0);
    EXPECT_EQ(ReferenceColors[37].rgb, (Rgb{255, 128, 0}));
    EXPECT_EQ(ReferenceColors[37].shade, 2);
    EXPECT_EQ(ReferenceColors[44].rgb, (Rgb{192, 224, 255}));
    EXPECT_EQ(ReferenceColors[44].color, 8);
    EXPECT_EQ(ReferenceColors[45].rgb, (Rgb{0, 0, 0}));
    EXPECT_EQ(ReferenceColors[45].color, kBlack);
    EXPECT_EQ(ReferenceColors[45].shade, 9);
    // Every entry is its own nearest colour: no entry hides another.
    for (const ReferenceColor& entry : ReferenceColors) {
        // An exact match has distance 0, so this fails if an earlier entry has the same colour.
        const ReferenceColor m = MatchBlockColor(entry.rgb);
        EXPECT_EQ(m.color, entry.color);
        EXPECT_EQ(m.shade, entry.shade);
    }
}

TEST(MatchBlockColor, TakesTheNearestAndTheEarlierOnATie) {
    struct Case {
        Rgb pixel;
        int color, shade, zeroPointShade, onePointShade;
    };
    // Distance is the sum of the differences in red, green and blue: from (0, 100, 140) to (0,
    // 128, 128) it is 0 + 28 + 12 = 40. The matched shade is 0 to 4 for a coloured entry;
    // zero-point blocks add 5 to it and one-point blocks keep it, while black stays at 9 in both.
    const Case cases[] = {
        {{64, 0, 0}, 0, 0, 5, 0},       // 64 from dark red and from black: red is first
        {{255, 255, 255}, 5, 4, 9, 4},  // white is the brightest silver
        {{0, 0, 0}, kBlack, 9, 9, 9},   // black keeps shade 9 either way
        {{10, 5, 12}, kBlack, 9, 9, 9}, {{250, 130, 5}, 7, 2, 7, 2},  // near orange
        {{200, 200, 200}, 5, 2, 7, 2},  // 24 from 192 grey, 72 from 224 grey
        {{0, 100, 140}, 4, 0, 5, 0},    // 40 from 0,128,128; 48 from 0,64,128
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.pixel.red) + "," + std::to_string(k.pixel.green) + "," +
                     std::to_string(k.pixel.blue));
        const ReferenceColor m = MatchBlockColor(k.pixel);
        EXPECT_EQ(m.color, k.color);
        EXPECT_EQ(m.shade, k.shade);
        EXPECT_EQ(PixelBlockShade(m, false), k.zeroPointShade);
        EXPECT_EQ(PixelBlockShade(m, true), k.onePointShade);
    }
}

TEST(ImportPlacement, RangesAndCentring) {
    // The largest start is 24 less the picture's size. Centring takes half of that, rounded down:
    // size 7 leaves 17, so the picture starts at 8.
    EXPECT_EQ(ImportRangeMax(10), 14);
    EXPECT_EQ(ImportRangeMax(7), 17);
    EXPECT_EQ(ImportRangeMax(24), 0);
    EXPECT_EQ(CenteredImportStart(10), 7);
    EXPECT_EQ(CenteredImportStart(7), 8);
    EXPECT_EQ(CenteredImportStart(24), 0);
    EXPECT_EQ(CenteredImportStart(1), 11);
}

PixelGrid Picture(int width, int height, Rgb fill) {
    // Pixels are stored row by row. The empty last member is the alpha list, which a picture may
    // do without.
    return {width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), fill), {}};
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlackPixel{0, 0, 0};

// A picture at its own size onto the whole stage with the first-run options,
// but for the check boxes: the conversion as it always was.
ImportResult ImportPixelGrid(StageDocument& doc, int stage, const PixelGrid& picture, int startX,
                             int startY, const ImportOptions& options,
                             const CellWritten& written = {}) {
    // Fields not set here keep their defaults, so a change to the defaults of PictureConversion
    // can show up in the tests below.
    PictureConversion conversion;
    conversion.startX = startX;
    conversion.startY = startY;
    conversion.options.import = options;
    return ConvertOntoStage(doc, stage, picture, conversion, written);
}

TEST(ImportPixelGrid, EmptiesTheStageThenWritesPixelsColumnByColumn) {
    StageBuilder b;
    b.Yoko(0, 0, 3, 3);
    PixelGrid picture = Picture(2, 2, kRed);
    picture.pixels[1] = kWhite;  // pixel (1, 0)
    Recorder rec;
    ASSERT_EQ(ImportPixelGrid(b.doc, b.stage(), picture, CenteredImportStart(2),
                              CenteredImportStart(2), {}, rec.Callback()),
              ImportResult::Done);
    // The callback reports the clearing as well: 24 * 24 = 576 cells first, then the 4 pixels.
    ASSERT_EQ(rec.cells.size(), 576u + 4u);
    EXPECT_EQ(rec.cells[0], std::make_pair(0, 0));
    EXPECT_EQ(rec.cells[1], std::make_pair(0, 1));  // the clear runs column by column
    // A 2 x 2 picture is centred at (24 - 2) / 2 = 11. It is written down each column in turn,
    // although its pixels are stored by rows.
    EXPECT_EQ(CellList(rec.cells.begin() + 576, rec.cells.end()),
              (CellList{{11, 11}, {11, 12}, {12, 11}, {12, 12}}));
    EXPECT_EQ(b.Color(0, 0), NoColor);
    EXPECT_EQ(b.Shade(0, 0), -1);
    EXPECT_EQ(b.Kind(1, 0), ckMini);
    EXPECT_EQ(b.Color(11, 11), 0);
    // Pure red matches shade 2, and the default options make zero-point blocks, so it is stored as
    // 2 + 5 = 7. White goes from 4 to 9 in the same way.
    EXPECT_EQ(b.Shade(11, 11), 7);
    EXPECT_EQ(b.Kind(11, 11), ckMini);
    EXPECT_EQ(b.Color(12, 11), 5);
    EXPECT_EQ(b.Shade(12, 11), 9);
}

TEST(ImportPixelGrid, TransparentPixelsLeaveTheirCellsAlone) {
    PixelGrid picture = Picture(3, 1, kBlackPixel);
    picture.pixels[1] = kRed;
    ImportOptions options;
    options.transparent = true;
    options.transparentColor = kBlackPixel;
    options.onePoint = true;

    StageBuilder cleared;
    cleared.Mini(0, 0, 4, 4);
    Recorder rec;
    ImportPixelGrid(cleared.doc, cleared.stage(), picture, 0, 0, options, rec.Callback());
    // Of the pixels black, red, black only the middle one is written. The clear does not look at
    // transparency and still covers all 576 cells.
    EXPECT_EQ(CellList(rec.cells.begin() + 576, rec.cells.end()), (CellList{{1, 0}}));
    EXPECT_EQ(cleared.Color(0, 0), NoColor);  // emptied by the clear, not written
    EXPECT_EQ(cleared.Color(1, 0), 0);
    EXPECT_EQ(cleared.Shade(1, 0), 2);

    options.transparent = false;
    StageBuilder all;
    ImportPixelGrid(all.doc, all.stage(), picture, 0, 0, options);
    // With transparency off the black pixel is an ordinary one and becomes a black block, even
    // though transparentColor is still set.
    EXPECT_EQ(all.Color(0, 0), kBlack);
    EXPECT_EQ(all.Shade(0, 0), 9);
}

TEST(ImportPixelGrid, OverwriteKeepsTheStageAndMayLeaveALoneHalf) {
    StageBuilder b;
    b.Yoko(3, 3, 2, 2);
    b.Mini(20, 20, 1, 1);
    ImportOptions options;
    options.overwrite = true;
    Recorder rec;
    ImportPixelGrid(b.doc, b.stage(), Picture(1, 1, kWhite), 3, 3, options, rec.Callback());
    // No clearing entries come before the pixel: overwriting touches just the cells the picture
    // covers.
    EXPECT_EQ(rec.cells, (CellList{{3, 3}}));
    EXPECT_EQ(b.Color(3, 3), 5);
    EXPECT_EQ(b.Kind(3, 3), ckMini);
    // The pixel replaced the left half at column 3, and the right half at column 4 is left as it
    // was; the import does not mend blocks it cuts through.
    EXPECT_EQ(b.Kind(4, 3), ckYokoRight);
    EXPECT_EQ(b.Color(20, 20), 1);
}

TEST(ImportPixelGrid, HoldsThePlacementInsideItsRange) {
    StageBuilder b;
    const PixelGrid picture = Picture(10, 7, kRed);
    // A width of 10 allows starts 0 to 14, so 30 becomes 14, and -4 becomes 0. The picture then
    // fills columns 14 to 23 and rows 0 to 6, and the checks look at two of its corners and the
    // cells just outside.
    ImportPixelGrid(b.doc, b.stage(), picture, 30, -4, {});
    EXPECT_EQ(b.Color(14, 0), 0);
    EXPECT_EQ(b.Color(23, 6), 0);
    EXPECT_EQ(b.Color(13, 0), NoColor);
    EXPECT_EQ(b.Color(14, 7), NoColor);

    StageBuilder whole;
    // A picture as large as the stage has 0 as its one possible start, so the 5 is brought back to
    // 0 on both axes.
    ImportPixelGrid(whole.doc, whole.stage(), Picture(24, 24, kRed), 5, 5, {});
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) EXPECT_EQ(whole.Color(c, r), 0);
}

TEST(ImportPixelGrid, RefusesPicturesThatDoNotAddUp) {
    StageBuilder b;
    b.Mini(1, 1, 1, 1);
    const StagePlanes before = CopyStage(b.doc, b.stage());
    Recorder rec;
    PixelGrid badAlpha = Picture(2, 2, kRed);
    // Three alpha values for four pixels; an alpha list has to be empty or match the pixels.
    badAlpha.alpha = {255, 255, 255};
    EXPECT_EQ(ImportPixelGrid(b.doc, b.stage(), badAlpha, 0, 0, {}, rec.Callback()),
              ImportResult::BadPicture);
    PixelGrid broken = Picture(2, 2, kRed);
    broken.pixels.pop_back();
    EXPECT_EQ(ImportPixelGrid(b.doc, b.stage(), broken, 0, 0, {}, rec.Callback()),
              ImportResult::BadPicture);
    // -1 * 0 is 0, which equals the empty pixel list, so comparing the count alone would let this
    // through; the dimensions need a check of their own.
    EXPECT_EQ(ImportPixelGrid(b.doc, b.stage(), PixelGrid{-1, 0, {}, {}}, 0, 0, {}, rec.Callback()),
              ImportResult::BadPicture);
    // The picture is checked before the stage is cleared, so a refusal reports no cell and loses
    // nothing.
    EXPECT_TRUE(rec.cells.empty());
    EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before);
}

}  // namespace
}  // namespace picoran
