/*
 * Turns a picture into a grid of reference colour indices and writes that grid onto a stage as
 * blocks. ConvertPicture holds the crop inside the picture, settles the size in cells, averages
 * the pixels under each cell and then picks an entry for each filled cell by nearest match, error
 * diffusion or an ordered pattern; it touches no stage. PlaceConvertedPicture takes that result,
 * finds its corner in the target, writes the cells and joins them through a scratch stage if
 * asked. ConvertOntoStage runs the two in turn. Placement clamps the target with the same helper
 * as sizing, so both must be given the same conversion.
 */
#include "model/picture_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "model/color_difference.h"
#include "model/stage_cells.h"
#include "model/stage_ops.h"

namespace picoran {

namespace {

// A colour that is this near a block colour (sum of the channels' differences)
// is taken as that colour when dithering, so that a flat area of it stays flat.
constexpr double kFlatTolerance = 24;
constexpr int kChannelMax = 255;

using Color = std::array<double, 3>;

Color ToColor(Rgb c) { return {double(c.red), double(c.green), double(c.blue)}; }

// With channels of 0 to 255 the result runs from 0 to 765; (10, 20, 30) against (20, 10, 30) gives
// 20.
double SumOfDifferences(const Color& a, const Color& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Built on the first call and kept from then on, so a perceptual search converts only the
// picture's colour, not the whole reference table each time.
const std::array<LabColor, kReferenceColorCount>& ReferenceLab() {
    static const auto table = [] {
        std::array<LabColor, kReferenceColorCount> lab{};
        for (int i = 0; i < kReferenceColorCount; ++i) lab[i] = ToLab(ReferenceColors[i].rgb);
        return lab;
    }();
    return table;
}

// The index of the nearest reference colour; on a tie the earlier entry.
int NearestEntry(const Color& color, ColorMatching matching) {
    int best = 0;
    double bestDistance = 0;
    // Converted once, ahead of the loop. The original matching leaves it at its default and does
    // not read it.
    const LabColor lab =
        matching == ColorMatching::Perceptual ? ToLab(color[0], color[1], color[2]) : LabColor{};
    for (int i = 0; i < kReferenceColorCount; ++i) {
        const double d = matching == ColorMatching::Perceptual
                             ? Ciede2000(lab, ReferenceLab()[i])
                             : SumOfDifferences(color, ToColor(ReferenceColors[i].rgb));
        // The first entry sets the distance unconditionally, so the starting zero is never
        // compared with. The strict comparison is what keeps the earlier entry on a tie.
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// One cell's share of the picture: its average colour over the pixels that
// are not empty, or empty when more than half of its area is.
struct CellAverage {
    Color color{};
    bool empty = false;
};

// The pixels one cell covers along one side, with how much of each.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

// Cuts the pixels into equal stretches, one a cell, and weights each pixel by the part of it
// inside the stretch. Five pixels over two cells give a scale of 2.5: cell 0 takes pixels 0, 1, 2
// with weights 1, 1, 0.5 and cell 1 takes pixels 2, 3, 4 with 0.5, 1, 1. With more cells than
// pixels, neighbouring cells share a pixel. Both length and cells must be at least 1.
std::vector<Span> Spans(int start, int length, int cells) {
    std::vector<Span> spans(static_cast<std::size_t>(cells));
    const double scale = double(length) / cells;
    for (int i = 0; i < cells; ++i) {
        const double from = i * scale, to = (i + 1) * scale;
        // The clamps keep a rounding error in the products from reaching a pixel past the end, and
        // last is never below first, so a span holds at least one pixel.
        const int first = std::clamp(static_cast<int>(std::floor(from)), 0, length - 1);
        const int last = std::clamp(static_cast<int>(std::ceil(to)) - 1, first, length - 1);
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = start + first;
        for (int p = first; p <= last; ++p)
            span.weights.push_back(
                std::max(0.0, std::min(to, p + 1.0) - std::max(from, double(p))));
    }
    return spans;
}

// Either test alone makes a pixel empty. The colour must match exactly, and the alpha test is
// passed over for a picture without alpha. Alpha equal to the threshold still counts as filled: at
// 128, a value of 127 is empty and 128 is not.
bool PixelIsEmpty(const PixelGrid& picture, std::size_t index, const ConversionOptions& o) {
    if (o.import.transparent && picture.pixels[index] == o.import.transparentColor) return true;
    return o.alphaEmpty && !picture.alpha.empty() && picture.alpha[index] < o.alphaThreshold;
}

// The weight of a pixel is its share across times its share down, so the two sides can be worked
// out once and reused for all cells. The source must lie inside the picture, because the pixel
// indices are not checked here.
std::vector<CellAverage> AverageCells(const PixelGrid& picture, const PixelRect& source,
                                      const CellSize& size, const ConversionOptions& o) {
    const std::vector<Span> across = Spans(source.x, source.width, size.columns);
    const std::vector<Span> down = Spans(source.y, source.height, size.rows);
    std::vector<CellAverage> cells(static_cast<std::size_t>(size.columns) * size.rows);
    for (int row = 0; row < size.rows; ++row) {
        const Span& ys = down[static_cast<std::size_t>(row)];
        for (int column = 0; column < size.columns; ++column) {
            const Span& xs = across[static_cast<std::size_t>(column)];
            Color sum{};
            double total = 0, emptyWeight = 0;
            for (std::size_t j = 0; j < ys.weights.size(); ++j) {
                // The source is a window in the picture, so rows are stepped by the picture's full
                // width; the source's own offset is already in the spans.
                const std::size_t line = std::size_t(ys.first + int(j)) * picture.width;
                for (std::size_t i = 0; i < xs.weights.size(); ++i) {
                    const double w = ys.weights[j] * xs.weights[i];
                    const std::size_t index = line + std::size_t(xs.first) + i;
                    total += w;
                    if (PixelIsEmpty(picture, index, o)) {
                        // An empty pixel counts towards the cell's area but not its colour, so the
                        // transparent colour does not tint cells along an edge.
                        emptyWeight += w;
                        continue;
                    }
                    const Rgb p = picture.pixels[index];
                    sum[0] += w * p.red;
                    sum[1] += w * p.green;
                    sum[2] += w * p.blue;
                }
            }
            CellAverage& cell = cells[std::size_t(row) * size.columns + column];
            // Exactly half empty still counts as filled: a total of 4 with 2 empty compares 4 > 4,
            // which fails. The second test keeps the division below from having a zero divisor.
            cell.empty = emptyWeight * 2 > total || total - emptyWeight <= 0;
            // Divides by the filled weight alone and rounds to whole channel values, so matching
            // starts from whole numbers.
            if (!cell.empty)
                for (int k = 0; k < 3; ++k)
                    cell.color[k] = std::round(sum[k] / (total - emptyWeight));
        }
    }
    return cells;
}

// The entry of a colour that lies near one, or none.
int FlatEntry(const Color& color, ColorMatching matching) {
    // The entry is found by the chosen matching, but the tolerance is always a sum of channel
    // differences. Being off by 8 on all three channels makes 24 and is still flat; one more is
    // not.
    const int entry = NearestEntry(color, matching);
    return SumOfDifferences(color, ToColor(ReferenceColors[entry].rgb)) <= kFlatTolerance
               ? entry
               : kEmptyEntry;
}

// The two entries whose mix comes nearest to the colour, with the share of
// the second in the mix (0..1); mixes of far colours cost more, so that a
// pattern is made of neighbours. Measured in CIE Lab for perceptual matching,
// so that the two look alike as well as average right.
struct EntryMix {
    int first = 0;
    int second = 0;
    double share = 0;
};

// The space in which mixes are measured. The colour and the table it is compared with must both
// pass through here with the same matching, or their distances mean nothing.
Color Coordinates(const Color& rgb, ColorMatching matching) {
    if (matching != ColorMatching::Perceptual) return rgb;
    const LabColor lab = ToLab(rgb[0], rgb[1], rgb[2]);
    return {lab.lightness, lab.a, lab.b};
}

// Tries each pair of entries, finds the point on the line between them that lies nearest to the
// colour, and keeps the pair with the least squared distance plus spread cost. The work grows with
// the square of the number of entries, and it is done for each cell that is dithered.
EntryMix MixFor(const Color& color, ColorMatching matching) {
    constexpr double kSpreadCost = 0.1;
    static const auto coordinates = [](ColorMatching m) {
        std::array<Color, kReferenceColorCount> table{};
        for (int i = 0; i < kReferenceColorCount; ++i)
            table[i] = Coordinates(ToColor(ReferenceColors[i].rgb), m);
        return table;
    };
    // One table for each matching, because a single static table would keep the matching of the
    // first call for good.
    static const std::array<Color, kReferenceColorCount> rgbTable =
        coordinates(ColorMatching::Original);
    static const std::array<Color, kReferenceColorCount> labTable =
        coordinates(ColorMatching::Perceptual);
    const auto& table = matching == ColorMatching::Perceptual ? labTable : rgbTable;
    const Color at = Coordinates(color, matching);
    EntryMix best;
    double bestError = -1;
    for (int i = 0; i < kReferenceColorCount; ++i) {
        const Color& from = table[i];
        // Starting at i also tries an entry paired with itself, which stands for the plain colour
        // with a share of 0.
        for (int j = i; j < kReferenceColorCount; ++j) {
            const Color& to = table[j];
            double dd = 0, dv = 0;
            for (int k = 0; k < 3; ++k) {
                dd += (to[k] - from[k]) * (to[k] - from[k]);
                dv += (to[k] - from[k]) * (at[k] - from[k]);
            }
            // Projects the colour onto the line and holds it between the two ends. Where only one
            // coordinate differs, from 0, to 100 and at 25 give dd 10000, dv 2500 and a share of
            // 0.25. Equal colours have no line, hence the test for zero.
            const double share = dd == 0 ? 0 : std::clamp(dv / dd, 0.0, 1.0);
            // The cost is zero at either end of the line and highest in the middle. A share of
            // 0.25 costs 187.5 for colours 100 apart but only 7.5 for colours 20 apart, so the
            // nearer pair wins unless it misses the colour by more.
            double error = kSpreadCost * dd * share * (1 - share);
            for (int k = 0; k < 3; ++k)
                error += std::pow(at[k] - from[k] - share * (to[k] - from[k]), 2);
            // An error is a sum of terms that are not negative, so a negative best can only mean
            // that no pair has been tried yet.
            if (bestError < 0 || error < bestError) {
                bestError = error;
                best = {i, j, share};
            }
        }
    }
    return best;
}

// Walks the cells once, handing what each choice missed to cells not yet visited. Empty cells are
// skipped, so entries must come in with one element for each cell, already set to kEmptyEntry.
void DiffuseErrors(const std::vector<CellAverage>& cells, const CellSize& size,
                   const ConversionOptions& o, std::vector<int>& entries) {
    // A strength of 0 passes no error on; each cell then takes the nearer of its own two mix
    // colours.
    const double strength = std::clamp(o.ditherStrength, 0, 100) / 100.0;
    std::vector<Color> errors(cells.size(), Color{});
    // A share that would fall off a side or below the last row is dropped. There is no test for a
    // negative row because error only goes to the current row or the next.
    const auto spread = [&](int column, int row, const Color& error, double share) {
        if (column < 0 || column >= size.columns || row >= size.rows) return;
        Color& e = errors[std::size_t(row) * size.columns + column];
        for (int k = 0; k < 3; ++k) e[k] += error[k] * share;
    };
    for (int row = 0; row < size.rows; ++row) {
        // Serpentine: every other row right to left, so no drift builds up sideways.
        const int step = row % 2 == 0 ? 1 : -1;
        for (int n = 0; n < size.columns; ++n) {
            const int column = step > 0 ? n : size.columns - 1 - n;
            const std::size_t index = std::size_t(row) * size.columns + column;
            // Error that has reached an empty cell ends there and is not carried across the gap.
            if (cells[index].empty) continue;
            const int flat = FlatEntry(cells[index].color, o.matching);
            // A flat cell ignores the error it was given and passes none on, which keeps a
            // neighbour's pattern from running into it.
            if (flat != kEmptyEntry) {
                entries[index] = flat;
                continue;
            }
            // The clamp stops error piled up over many cells from asking for a channel value no
            // colour could have.
            Color wanted{};
            for (int k = 0; k < 3; ++k)
                wanted[k] =
                    std::clamp(cells[index].color[k] + errors[index][k], 0.0, double(kChannelMax));
            // Only the two colours that mix into the cell's own are taken, so
            // that the error makes a pattern of them and never strays into
            // colours of its own.
            const EntryMix mix = MixFor(cells[index].color, o.matching);
            const Color first = ToColor(ReferenceColors[mix.first].rgb);
            const Color second = ToColor(ReferenceColors[mix.second].rgb);
            // The choice between the two is made on channel sums for either matching, since the
            // error is carried in channel values. A tie goes to the first.
            const int entry = SumOfDifferences(wanted, second) < SumOfDifferences(wanted, first)
                                  ? mix.second
                                  : mix.first;
            entries[index] = entry;
            Color error{};
            const Color chosen = ToColor(ReferenceColors[entry].rgb);
            // At full strength, 100 wanted and 64 chosen pass on 36 for that channel; at 50
            // percent, 18.
            for (int k = 0; k < 3; ++k) error[k] = (wanted[k] - chosen[k]) * strength;
            // The Floyd-Steinberg weights, which add up to 16/16. They are mirrored by step, so
            // that the largest share in this row goes to the cell visited next; on a row walked
            // leftwards that is the one to the left.
            spread(column + step, row, error, 7.0 / 16);
            spread(column - step, row + 1, error, 3.0 / 16);
            spread(column, row + 1, error, 5.0 / 16);
            spread(column + step, row + 1, error, 1.0 / 16);
        }
    }
}

// Each cell is decided by its own colour and its position alone, with nothing carried over, so an
// even area shows a pattern repeating every four cells.
void OrderedDither(const std::vector<CellAverage>& cells, const CellSize& size,
                   const ConversionOptions& o, std::vector<int>& entries) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double strength = std::clamp(o.ditherStrength, 0, 100) / 100.0;
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            const std::size_t index = std::size_t(row) * size.columns + column;
            if (cells[index].empty) continue;
            const int flat = FlatEntry(cells[index].color, o.matching);
            if (flat != kEmptyEntry) {
                entries[index] = flat;
                continue;
            }
            // Without this the limit would be 0.5 everywhere and the choice would stay within the
            // mix pair, which need not hold the nearest entry.
            if (strength == 0) {
                entries[index] = NearestEntry(cells[index].color, o.matching);
                continue;
            }
            const EntryMix mix = MixFor(cells[index].color, o.matching);
            // The sixteen thresholds run evenly from 0.03125 to 0.96875. At full strength a share
            // of 0.25 exceeds those of table values 0 to 3, so 4 cells in 16 take the second
            // colour.
            const double threshold = (kBayer[row % 4][column % 4] + 0.5) / 16;
            // Lower strength draws the limits towards 0.5. At 50 percent they run from 0.265625 to
            // 0.734375, so a share of 0.25 no longer shows the second colour at all.
            const double limit = 0.5 + (threshold - 0.5) * strength;
            entries[index] = mix.share > limit ? mix.second : mix.first;
        }
    }
}

}  // namespace

// Dividing the limit instead of multiplying the sides cannot overflow, and the tests for zero must
// come first. 20000 by 5000 is just allowed; 20000 by 5001 is not.
bool WithinPictureLimit(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestPicturePixels &&
           height <= kLargestPicturePixels / width;
}

// The corner is settled first, as the room left for the size depends on it: x 90 and width 20 in a
// picture 100 wide become x 90 and width 10. Width and height must be at least 1.
PixelRect ClampedCrop(const PixelRect& crop, int width, int height) {
    if (crop.IsEmpty()) return {0, 0, width, height};
    const int x = std::clamp(crop.x, 0, std::max(0, width - 1));
    const int y = std::clamp(crop.y, 0, std::max(0, height - 1));
    return {x, y, std::clamp(crop.width, 1, width - x), std::clamp(crop.height, 1, height - y)};
}

// The corner is clamped before the size for the same reason as in ClampedCrop; a target of no
// columns or rows becomes one cell.
CellRect ClampedTarget(const CellRect& target) {
    const int column = std::clamp(target.column, 0, kGridLast);
    const int row = std::clamp(target.row, 0, kGridLast);
    return {column, row, std::clamp(target.columns, 1, kGridSize - column),
            std::clamp(target.rows, 1, kGridSize - row)};
}

PixelRect ScaledSource(const PixelRect& crop, const CellRect& target, const ConversionOptions& o) {
    if (o.size != PictureSize::Fill) return crop;
    const CellRect t = ClampedTarget(target);
    // The widest part of the target's aspect that the crop holds, centred.
    const std::int64_t wideByHigh = std::int64_t(crop.width) * t.rows;
    // Comparing cross products tells which side is too long without rounding a ratio, and 64 bits
    // keep the products from overflowing.
    const std::int64_t highByWide = std::int64_t(crop.height) * t.columns;
    PixelRect source = crop;
    // A crop of 200 x 100 for a target of 10 x 10 compares 2000 with 1000; the width becomes 1000
    // / 10 = 100 and x moves by 50. The lower bound of one pixel matters for very long, thin
    // shapes, as Spans needs a length.
    if (wideByHigh > highByWide) {
        source.width = std::max<int>(1, static_cast<int>(highByWide / t.rows));
        source.x += (crop.width - source.width) / 2;
    } else {
        source.height = std::max<int>(1, static_cast<int>(wideByHigh / t.columns));
        source.y += (crop.height - source.height) / 2;
    }
    return source;
}

// Whatever the mode, the result is at least one cell and no larger than the target. The crop's
// sides must be positive, as ClampedCrop leaves them.
CellSize ConvertedSize(const PixelRect& crop, const CellRect& target, const ConversionOptions& o) {
    const CellRect t = ClampedTarget(target);
    switch (o.size) {
        case PictureSize::Fill:
        case PictureSize::Stretch:
            return {t.columns, t.rows};
        case PictureSize::Cells:
            return {std::clamp(o.cellsWide, 1, t.columns), std::clamp(o.cellsHigh, 1, t.rows)};
        case PictureSize::Fit:
            break;
    }
    // A picture that fits is not enlarged: one pixel becomes one cell.
    if (crop.width <= t.columns && crop.height <= t.rows) return {crop.width, crop.height};
    // The tighter side sets the scale. 100 x 50 into 20 x 20 gives 0.2 and so 20 x 10; 1000 x 10
    // gives 0.02, where the height rounds to 0 and is raised to 1.
    const double scale = std::min(double(t.columns) / crop.width, double(t.rows) / crop.height);
    return {std::clamp(static_cast<int>(std::lround(crop.width * scale)), 1, t.columns),
            std::clamp(static_cast<int>(std::lround(crop.height * scale)), 1, t.rows)};
}

// Uses the same area weights as AverageCells, but leaves no pixel out, since which cells are empty
// is judged only at conversion. 4000 x 1000 with a side of 1000 becomes 1000 x 250. maxSide must
// be at least 1.
PixelGrid ReducedPicture(const PixelGrid& picture, int maxSide) {
    if (picture.width <= maxSide && picture.height <= maxSide) return picture;
    const double scale =
        std::min(double(maxSide) / picture.width, double(maxSide) / picture.height);
    const CellSize size{std::max(1, static_cast<int>(std::lround(picture.width * scale))),
                        std::max(1, static_cast<int>(std::lround(picture.height * scale)))};
    const std::vector<Span> across = Spans(0, picture.width, size.columns);
    const std::vector<Span> down = Spans(0, picture.height, size.rows);
    const bool hasAlpha = !picture.alpha.empty();
    PixelGrid reduced{size.columns, size.rows, {}, {}};
    reduced.pixels.reserve(std::size_t(size.columns) * size.rows);
    if (hasAlpha) reduced.alpha.reserve(reduced.pixels.capacity());
    for (const Span& ys : down) {
        for (const Span& xs : across) {
            double sum[4] = {}, total = 0;
            for (std::size_t j = 0; j < ys.weights.size(); ++j) {
                const std::size_t line = std::size_t(ys.first + int(j)) * picture.width;
                for (std::size_t i = 0; i < xs.weights.size(); ++i) {
                    const double w = ys.weights[j] * xs.weights[i];
                    const std::size_t index = line + std::size_t(xs.first) + i;
                    const Rgb p = picture.pixels[index];
                    sum[0] += w * p.red;
                    sum[1] += w * p.green;
                    sum[2] += w * p.blue;
                    if (hasAlpha) sum[3] += w * picture.alpha[index];
                    total += w;
                }
            }
            // Reads the sums of the current cell; index 3 is alpha and is asked for only when the
            // picture has it.
            const auto channel = [&](int k) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(sum[k] / total), 0L, 255L));
            };
            reduced.pixels.push_back({channel(0), channel(1), channel(2)});
            if (hasAlpha) reduced.alpha.push_back(channel(3));
        }
    }
    return reduced;
}

ConvertedPicture ConvertPicture(const PixelGrid& picture, const PictureConversion& conversion) {
    const ConversionOptions& o = conversion.options;
    // A result of no columns and rows makes the placing loops write nothing. The clamping below
    // needs at least one pixel on each side.
    if (picture.width <= 0 || picture.height <= 0) return {};
    const PixelRect crop = ClampedCrop(conversion.crop, picture.width, picture.height);
    const CellSize size = ConvertedSize(crop, conversion.target, o);
    const std::vector<CellAverage> cells =
        AverageCells(picture, ScaledSource(crop, conversion.target, o), size, o);
    // Every cell starts as left alone. The branches below write filled cells only and count on
    // this.
    ConvertedPicture converted{size.columns, size.rows,
                               std::vector<int>(cells.size(), kEmptyEntry)};
    switch (o.dithering) {
        case Dithering::Diffusion:
            DiffuseErrors(cells, size, o, converted.entries);
            break;
        case Dithering::Ordered:
            OrderedDither(cells, size, o, converted.entries);
            break;
        case Dithering::None:
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (!cells[i].empty)
                    converted.entries[i] = NearestEntry(cells[i].color, o.matching);
            break;
    }
    return converted;
}

CellPlace ConvertedPlace(const ConvertedPicture& converted, const PictureConversion& conversion) {
    const CellRect t = ClampedTarget(conversion.target);
    const auto start = [](std::optional<int> asked, int room, int size) {
        // Centring for a room of 10 and a size of 3 gives 5 - 2 = 3, leaving 3 cells before and 4
        // after. A start that was asked for is held so that the result stays in the room: 8
        // becomes 6 for a size of 4.
        const int centred = room / 2 - (size + 1) / 2;
        return std::clamp(asked.value_or(centred), 0, std::max(0, room - size));
    };
    return {t.column + start(conversion.startX, t.columns, converted.columns),
            t.row + start(conversion.startY, t.rows, converted.rows)};
}

ImportResult ConvertOntoStage(StageDocument& doc, int stage, const PixelGrid& picture,
                              const PictureConversion& conversion, const CellWritten& written) {
    if (!picture.IsConsistent()) return ImportResult::BadPicture;
    // Tested before converting, so that a stage index out of range costs no work.
    if (!IsStageIndex(stage)) return ImportResult::Done;
    PlaceConvertedPicture(doc, stage, ConvertPicture(picture, conversion), conversion, written);
    return ImportResult::Done;
}

void PlaceConvertedPicture(StageDocument& doc, int stage, const ConvertedPicture& converted,
                           const PictureConversion& conversion, const CellWritten& written) {
    if (!IsStageIndex(stage)) return;
    const CellPlace place = ConvertedPlace(converted, conversion);
    const CellRect target = ClampedTarget(conversion.target);
    const ConversionOptions& o = conversion.options;

    // Empties the whole target, including the margins around a smaller result, so it must come
    // before the writing. With overwrite set, cells outside the result or with no entry keep what
    // they hold.
    if (!o.import.overwrite) {
        for (int c = target.column; c < target.column + target.columns; ++c) {
            for (int r = target.row; r < target.row + target.rows; ++r) {
                SetCell(doc, stage, c, r, kEmptyCell);
                Report(written, c, r);
            }
        }
    }
    // Takes real entries only: kEmptyEntry would index outside the table, so both uses test for it
    // first.
    const auto cellOf = [&](int entry) {
        const ReferenceColor& match = ReferenceColors[static_cast<std::size_t>(entry)];
        return Cell{static_cast<std::int8_t>(match.color),
                    static_cast<std::int8_t>(PixelBlockShade(match, o.import.onePoint)), ckMini};
    };
    for (int x = 0; x < converted.columns; ++x) {
        for (int y = 0; y < converted.rows; ++y) {
            const int entry = converted.At(x, y);
            // A result larger than the target starts at the target's corner and may run past the
            // grid; those cells are dropped.
            if (entry == kEmptyEntry || !InGrid(place.column + x, place.row + y)) continue;
            SetCell(doc, stage, place.column + x, place.row + y, cellOf(entry));
            Report(written, place.column + x, place.row + y);
        }
    }
    if (o.join == BlockJoin::None) return;
    // The stage's tidy joins the converted cells alone, on a stage of their own,
    // so that no block that was there before is joined to them.
    auto scratch = std::make_unique<StageDocument>();
    // The tidy must find nothing but the converted cells, so the scratch stage is emptied first.
    // Nothing done on it is reported.
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) SetCell(*scratch, 0, c, r, kEmptyCell);
    for (int x = 0; x < converted.columns; ++x)
        for (int y = 0; y < converted.rows; ++y)
            if (converted.At(x, y) != kEmptyEntry && InGrid(place.column + x, place.row + y))
                SetCell(*scratch, 0, place.column + x, place.row + y, cellOf(converted.At(x, y)));
    if (o.join == BlockJoin::Yoko)
        TidyIntoYoko(*scratch, 0);
    else
        TidyIntoTate(*scratch, 0);
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            // Only kinds are copied back, as colours and shades are on the stage already. Cells
            // still mini are passed over, so long blocks elsewhere on the stage keep their kinds;
            // a converted cell that was joined is reported a second time.
            if (scratch->Kinds[0][c][r] == ckMini) continue;
            doc.Kinds[stage][c][r] = scratch->Kinds[0][c][r];
            Report(written, c, r);
        }
    }
}

}  // namespace picoran
