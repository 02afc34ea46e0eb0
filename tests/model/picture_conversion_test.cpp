/*
 * Converts small made-up pictures whose result can be worked out by hand and checks the way from
 * pixels to stage cells. ConvertedSize and ScaledSource give the number of cells and the pixels
 * that take part, ConvertPicture averages and matches pixels into entries, and ConvertOntoStage
 * puts the result into a stage and joins blocks. The default conversion targets the whole stage
 * with plain matching and no dithering, so a test sets the options it is about. Pixels are stored
 * row by row, while stage cells are addressed by column first.
 */
#include "model/picture_conversion.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/color_difference.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::Recorder;
using test::StageBuilder;

// The alpha list stays empty, which stands for a picture without transparency; a test that needs
// alpha sizes the list to the pixels itself.
PixelGrid Filled(int width, int height, Rgb fill) {
    return {width, height, std::vector<Rgb>(std::size_t(width) * height, fill), {}};
}

// Four squares of reference colours, one in each quarter.
constexpr Rgb kQuarterColors[4] = {{255, 0, 0}, {0, 192, 0}, {0, 0, 128}, {255, 255, 0}};

// The colour index adds 2 for the lower half and 1 for the right half. At side 240 the borders
// fall at pixel 120, the edge between cells 11 and 12, so no cell mixes two colours.
PixelGrid FourSquares(int side) {
    PixelGrid picture = Filled(side, side, {});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.pixels[std::size_t(y) * side + x] =
                kQuarterColors[(y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1)];
    return picture;
}

TEST(ConvertOntoStage, FourSquaresFillTheirQuartersWhateverTheSize) {
    for (const PictureSize size : {PictureSize::Fit, PictureSize::Fill, PictureSize::Stretch}) {
        StageBuilder b;
        PictureConversion conversion;
        conversion.options.size = size;
        ASSERT_EQ(ConvertOntoStage(b.doc, b.stage(), FourSquares(240), conversion),
                  ImportResult::Done);
        // Keys join colour and brightness step as colour * 10 + step, so 62 is colour 6 at step 2.
        // Each quarter holds 12 * 12 = 144 cells.
        std::map<int, int> counts;
        for (int c = 0; c < kGridSize; ++c) {
            for (int r = 0; r < kGridSize; ++r) {
                const Rgb want = kQuarterColors[(r < 12 ? 0 : 2) + (c < 12 ? 0 : 1)];
                const Cell cell = GetCell(b.doc, b.stage(), c, r);
                ASSERT_EQ(cell.kind, ckMini);
                EXPECT_EQ(FaceColor(cell.color, cell.shade), want) << c << "," << r;
                ++counts[cell.color * 10 + BrightnessStep(cell.shade)];
            }
        }
        EXPECT_EQ(counts, (std::map<int, int>{{2, 144}, {11, 144}, {20, 144}, {62, 144}}));
    }
}

TEST(ConvertedSize, FollowsTheSizeOptionInsideTheTarget) {
    const CellRect stage;
    const CellRect selection{2, 3, 10, 6};
    struct Case {
        int width, height;
        PictureSize size;
        CellRect target;
        CellSize expected;
    };
    // Fit shrinks both sides by the smaller of the two ratios and does not enlarge: 4000 x 3000 in
    // 10 x 6 cells gives min(10 / 4000, 6 / 3000) = 0.002 and so 8 x 6. For 25 x 1 the height of
    // 0.96 still counts as one cell.
    const Case cases[] = {
        {10, 7, PictureSize::Fit, stage, {10, 7}},  // a picture that fits keeps its size
        {24, 24, PictureSize::Fit, stage, {24, 24}},
        {25, 1, PictureSize::Fit, stage, {24, 1}},
        {240, 120, PictureSize::Fit, stage, {24, 12}},
        {100, 400, PictureSize::Fit, stage, {6, 24}},
        {4000, 3000, PictureSize::Fit, selection, {8, 6}},
        {4000, 3000, PictureSize::Fill, stage, {24, 24}},
        {5, 5, PictureSize::Stretch, selection, {10, 6}},
        {5, 5, PictureSize::Cells, stage, {16, 8}},
        {5, 5, PictureSize::Cells, selection, {10, 6}},  // held inside the selection
    };
    for (const Case& k : cases) {
        ConversionOptions options;
        options.size = k.size;
        options.cellsWide = 16;
        options.cellsHigh = 8;
        EXPECT_EQ(ConvertedSize({0, 0, k.width, k.height}, k.target, options), k.expected)
            << k.width << "x" << k.height << " size " << int(k.size);
    }
    ConversionOptions fill;
    fill.size = PictureSize::Fill;
    // Fill trims the crop to the target's shape around its middle instead of stretching it. A
    // square target leaves 100 of the 400 columns, starting at 10 + (400 - 100) / 2 = 160.
    EXPECT_EQ(ScaledSource({10, 0, 400, 100}, stage, fill), (PixelRect{160, 0, 100, 100}));
    EXPECT_EQ(ScaledSource({0, 0, 100, 400}, {0, 0, 24, 12}, fill), (PixelRect{0, 175, 100, 50}));
}

TEST(ConvertPicture, AveragesEveryPixelOfACellAndKeepsTheCrop) {
    // Black and white columns of one pixel: picking pixels gives black or
    // white, the average gives the middle grey.
    PixelGrid stripes = Filled(48, 48, {0, 0, 0});
    for (int y = 0; y < 48; ++y)
        for (int x = 1; x < 48; x += 2) stripes.pixels[std::size_t(y) * 48 + x] = {255, 255, 255};
    // Each cell covers 2 x 2 pixels, one black and one white column, so the average is the same
    // everywhere and a single entry must come out.
    const ConvertedPicture grey = ConvertPicture(stripes, {});
    ASSERT_EQ(grey.columns, 24);
    EXPECT_EQ(std::set<int>(grey.entries.begin(), grey.entries.end()), std::set<int>{25});

    // Cropped to the top-left square, the four squares give one colour.
    PictureConversion crop;
    // The crop spans pixels 10 to 109, short of the colour border at 120. Spread over 24 cells
    // that is about 4.17 pixels each, so cell borders also fall inside pixels.
    crop.crop = {10, 10, 100, 100};
    const ConvertedPicture red = ConvertPicture(FourSquares(240), crop);
    EXPECT_EQ(red.columns, 24);
    EXPECT_EQ(std::set<int>(red.entries.begin(), red.entries.end()), std::set<int>{2});
}

TEST(ColorDifference, Ciede2000MatchesPublishedPairs) {
    // From the CIEDE2000 test data of Sharma, Wu and Dalal.
    EXPECT_NEAR(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    // A grey has no hue, so this pair covers the case of zero chroma, and the next one a large
    // difference in lightness and colour.
    EXPECT_NEAR(Ciede2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    EXPECT_NEAR(Ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    const LabColor white = ToLab(Rgb{255, 255, 255});
    EXPECT_NEAR(white.lightness, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 1e-3);
}

TEST(ConvertPicture, PerceptualMatchingTakesTheColourThatLooksNearest) {
    struct Case {
        Rgb pixel;
        int original, perceptual;
    };
    const Case cases[] = {
        {{0, 0, 43}, 45, 10},   // very dark blue: black by the sums, dark blue as seen
        {{0, 164, 86}, 20, 6},  // a green: dark teal by the sums, green as seen
        {{255, 0, 0}, 2, 2},    // reference colours stay themselves
        {{0, 0, 0}, 45, 45},    // black is matched either way
    };
    // A 1 x 1 picture keeps its size, so entries[0] is the whole result. The default matching runs
    // first, before the same object is switched to the perceptual one.
    for (const Case& k : cases) {
        PictureConversion conversion;
        EXPECT_EQ(ConvertPicture(Filled(1, 1, k.pixel), conversion).entries[0], k.original);
        conversion.options.matching = ColorMatching::Perceptual;
        EXPECT_EQ(ConvertPicture(Filled(1, 1, k.pixel), conversion).entries[0], k.perceptual);
    }
}

// Flat areas stay flat: one of a block colour (also a little off it, as a
// photograph has it) keeps that colour, and one between colours becomes a
// regular pattern of two, for either way of dithering.
TEST(ConvertPicture, DitheringLeavesFlatAreasFlat) {
    for (const Dithering dithering : {Dithering::Diffusion, Dithering::Ordered}) {
        SCOPED_TRACE(int(dithering));
        PictureConversion conversion;
        conversion.options.dithering = dithering;
        // Only the number of different entries is checked. With diffusion, a small error carried
        // on from cell to cell without limit would build up and bring in a second entry.
        for (const Rgb near : {Rgb{255, 0, 0}, Rgb{250, 6, 3}, Rgb{190, 190, 196}}) {
            const ConvertedPicture flat = ConvertPicture(Filled(24, 24, near), conversion);
            EXPECT_EQ(std::set<int>(flat.entries.begin(), flat.entries.end()).size(), 1u);
        }
        const ConvertedPicture between = ConvertPicture(Filled(24, 24, {160, 0, 0}), conversion);
        const std::set<int> used(between.entries.begin(), between.entries.end());
        EXPECT_EQ(used, (std::set<int>{0, 1}));
        if (dithering == Dithering::Ordered) {
            for (int y = 0; y < 24; ++y)  // repeats every four cells each way
                for (int x = 0; x < 24; ++x) EXPECT_EQ(between.At(x, y), between.At(x % 4, y % 4));
        }
        // Strength 0 must give the plain result entry for entry. It is set last because the object
        // keeps it for later conversions in this round.
        conversion.options.ditherStrength = 0;
        EXPECT_EQ(ConvertPicture(Filled(24, 24, {160, 0, 0}), conversion).entries,
                  ConvertPicture(Filled(24, 24, {160, 0, 0}), PictureConversion{}).entries);
    }
}

TEST(ConvertPicture, DitheringKeepsTheAverageOfAGradient) {
    // A grey ramp from black to white: dithering brings each column's average
    // nearer to the ramp than plain matching does.
    PixelGrid ramp = Filled(24, 24, {});
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const auto v = static_cast<std::uint8_t>(x * 255 / 23);
            ramp.pixels[std::size_t(y) * 24 + x] = {v, v, v};
        }
    // Adds up, over the 24 columns, how far the mean red of the matched colours lies from the
    // ramp. Red is enough to measure a grey ramp, and row 0 supplies the target because all rows
    // are alike.
    const auto error = [&](Dithering dithering) {
        PictureConversion conversion;
        conversion.options.dithering = dithering;
        const ConvertedPicture converted = ConvertPicture(ramp, conversion);
        double total = 0;
        for (int x = 0; x < 24; ++x) {
            double sum = 0;
            for (int y = 0; y < 24; ++y) sum += ReferenceColors[converted.At(x, y)].rgb.red;
            total += std::abs(sum / 24 - ramp.pixels[x].red);
        }
        return total;
    };
    // Plain matching gives a whole column one entry, so its rounding error stays; mixing entries
    // down the column must remove more than 40 percent of the total.
    EXPECT_LT(error(Dithering::Diffusion), error(Dithering::None) * 0.6);
    EXPECT_LT(error(Dithering::Ordered), error(Dithering::None) * 0.6);
}

TEST(ConvertPicture, CellsStayEmptyWhereMostOfThemIsTransparent) {
    // Left half magenta (the transparent colour), right half half-transparent red.
    PixelGrid picture = Filled(48, 24, {255, 0, 255});
    picture.alpha.assign(picture.pixels.size(), 255);
    for (int y = 0; y < 24; ++y)
        for (int x = 24; x < 48; ++x) {
            picture.pixels[std::size_t(y) * 48 + x] = {255, 0, 0};
            picture.alpha[std::size_t(y) * 48 + x] = x < 36 ? 40 : 255;
        }
    PictureConversion conversion;
    conversion.options.import.transparent = true;
    conversion.options.import.transparentColor = {255, 0, 255};
    conversion.options.alphaEmpty = true;
    const ConvertedPicture converted = ConvertPicture(picture, conversion);
    ASSERT_EQ(converted.columns, 24);
    ASSERT_EQ(converted.rows, 12);
    // Cells are 2 x 2 pixels. Cells 0 to 11 are magenta, cells 12 to 17 come from pixels 24 to 35
    // with alpha 40, and cells 18 to 23 are opaque red.
    for (int x = 0; x < 24; ++x) EXPECT_EQ(converted.At(x, 5) == kEmptyEntry, x < 18) << x;

    conversion.options.alphaEmpty = false;
    EXPECT_EQ(ConvertPicture(picture, conversion).At(12, 5), 2);
}

TEST(ConvertOntoStage, JoinsOnlyTheConvertedCellsIntoLongBlocks) {
    StageBuilder b;
    b.Mini(0, 0, 0, 7);  // the converted cells' red, beside where the picture goes
    PictureConversion conversion;
    conversion.target = {1, 0, 3, 2};
    conversion.options.import.overwrite = true;
    conversion.options.join = BlockJoin::Yoko;
    ConvertOntoStage(b.doc, b.stage(), Filled(3, 2, {255, 0, 0}), conversion);
    // A join that looked past the target would start its pairs at column 0. Pairing starts at
    // column 1 instead, and the odd third column stays a mini.
    EXPECT_EQ(b.Kind(0, 0), ckMini);
    EXPECT_EQ(b.Kind(1, 0), ckYokoLeft);
    EXPECT_EQ(b.Kind(2, 0), ckYokoRight);
    EXPECT_EQ(b.Kind(3, 0), ckMini);

    StageBuilder tall;
    conversion.options.join = BlockJoin::Tate;
    ConvertOntoStage(tall.doc, tall.stage(), Filled(3, 2, {255, 0, 0}), conversion);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(tall.Kind(c, 0), ckTateTop);
        EXPECT_EQ(tall.Kind(c, 1), ckTateBottom);
    }
}

TEST(ConvertOntoStage, ASelectionIsTheOnlyPartEmptiedAndWritten) {
    StageBuilder b;
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) b.Mini(c, r, 1, 0);
    PictureConversion conversion;
    conversion.target = {4, 5, 6, 3};
    Recorder rec;
    ConvertOntoStage(b.doc, b.stage(), FourSquares(240), conversion, rec.Callback());
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            const bool inside = c >= 4 && c < 10 && r >= 5 && r < 8;
            // 240 x 240 fits the 6 x 3 selection as 3 x 3, centred: columns 5..7.
            const bool written = inside && c >= 5 && c < 8;
            EXPECT_EQ(b.Color(c, r) == NoColor, inside && !written) << c << "," << r;
            if (!inside) {
                EXPECT_EQ(b.Color(c, r), 1);
            }
        }
    }
    // The callback hears of the 6 x 3 = 18 emptied target cells and of the 9 written ones, so a
    // written cell is reported twice.
    EXPECT_EQ(rec.cells.size(), 18u + 9u);
}

TEST(ReducedPicture, AveragesDownToTheLongerSide) {
    PixelGrid wide = Filled(960, 10, {0, 0, 0});
    wide.alpha.assign(wide.pixels.size(), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 960; x += 2) {
            wide.pixels[std::size_t(y) * 960 + x] = {200, 100, 50};
            wide.alpha[std::size_t(y) * 960 + x] = 255;
        }
    const PixelGrid reduced = ReducedPicture(wide, kWorkingPictureSide);
    ASSERT_EQ(reduced.width, kWorkingPictureSide);
    ASSERT_EQ(reduced.height, 5);
    ASSERT_TRUE(reduced.IsConsistent());
    // Halving merges an opaque column with a transparent black one. The colours are averaged
    // without regard to alpha, 200 and 0 giving 100; a mean weighted by alpha would give 200.
    EXPECT_EQ(reduced.pixels[7], (Rgb{100, 50, 25}));
    EXPECT_NEAR(reduced.alpha[7], 128, 1);
    const PixelGrid small = Filled(20, 30, {1, 2, 3});
    EXPECT_EQ(ReducedPicture(small, kWorkingPictureSide).pixels, small.pixels);
}

TEST(PictureLimit, CountsPixelsWithoutOverflow) {
    EXPECT_TRUE(WithinPictureLimit(10000, 10000));
    EXPECT_TRUE(WithinPictureLimit(1, 100'000'000));
    EXPECT_FALSE(WithinPictureLimit(10001, 10000));
    EXPECT_FALSE(WithinPictureLimit(100000, 100000));
    EXPECT_FALSE(WithinPictureLimit(0, 5));
    // The product would be 2^80, beyond 64 bits, so the limit of 100 million pixels cannot be
    // checked by simply multiplying the sides.
    EXPECT_FALSE(WithinPictureLimit(std::int64_t(1) << 40, std::int64_t(1) << 40));
}

}  // namespace
}  // namespace picoran
