// Arbitrary stages through NormalizeStage and then every editing operation in
// an order the input chooses. No operation may touch memory outside the grid or
// change anything outside its stage, or leave a changed cell unreported; on a
// sound stage none may break a block. A picture import keeps the cells under
// its transparent colour.
#include <algorithm>
#include <cstring>

#include "fuzz_input.h"
#include "model/bitmap_match.h"
#include "model/block_counts.h"
#include "model/block_structure.h"
#include "model/picture_conversion.h"
#include "model/placement.h"
#include "model/stage_cells.h"
#include "model/stage_operation_table.h"
#include "model/stage_ops.h"

namespace {

using namespace picoran;

// The cells an operation reports, each of which must lie inside the grid.
struct Reported {
    bool cells[kGridSize][kGridSize] = {};

    CellWritten Callback() {
        return [this](int column, int row) {
            if (!InGrid(column, row)) __builtin_trap();
            cells[column][row] = true;
        };
    }
};

// An operation on stage s may change only that stage's cells, never the header
// or another stage, and when it reports, it reports every cell it changed.
void CheckChanges(const StageDocument& before, const StageDocument& after, int s,
                  const Reported* reported) {
    if (std::memcmp(Bytes(before), Bytes(after), kHeaderSize) != 0) __builtin_trap();
    for (const auto plane :
         {&StageDocument::Colors, &StageDocument::Shades, &StageDocument::Kinds}) {
        for (int stage = 0; stage < kStageCount; ++stage) {
            const bool same =
                std::memcmp((before.*plane)[stage], (after.*plane)[stage], kCellsPerStage) == 0;
            if (stage != s && !same) __builtin_trap();
        }
        if (!reported) continue;
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r)
                if ((before.*plane)[s][c][r] != (after.*plane)[s][c][r] && !reported->cells[c][r])
                    __builtin_trap();
    }
}

// Converts a picture the input describes, up to one pixel too large each way,
// with a transparent colour that is one of its pixels or any colour. A picture
// that fits, converted at its own size with the first-run options: under a
// transparent pixel the cell keeps what it held (or is emptied when not
// overwriting), under any other pixel it holds a mini block. Any other picture
// or options only convert. Returns whether the import may cut a block in two.
bool ImportPicture(StageDocument& doc, int s, fuzz::Input& in, int c, int r,
                   const CellWritten& probe) {
    PixelGrid picture;
    picture.width = in.Int(0, kGridSize + 1);
    picture.height = in.Int(0, kGridSize + 1);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (auto& p : picture.pixels) p = {in.Byte(), in.Byte(), in.Byte()};
    ImportOptions options;
    options.overwrite = in.Byte() & 1;
    options.transparent = in.Byte() & 1;
    options.onePoint = in.Byte() & 1;
    const int pick = in.Int(-1, 255);
    if (pick >= 0 && !picture.pixels.empty())
        options.transparentColor = picture.pixels[pick % picture.pixels.size()];
    else
        options.transparentColor = {in.Byte(), in.Byte(), in.Byte()};

    PictureConversion conversion;
    conversion.startX = c;
    conversion.startY = r;
    conversion.options.import = options;
    const bool ownSize = picture.width <= kGridSize && picture.height <= kGridSize;
    if (!ownSize || (in.Byte() & 1)) {
        ConversionOptions& o = conversion.options;
        o.size = static_cast<PictureSize>(in.Int(0, 3));
        o.cellsWide = in.Int(0, kGridSize + 1);
        o.cellsHigh = in.Int(0, kGridSize + 1);
        o.matching = static_cast<ColorMatching>(in.Int(0, 1));
        o.dithering = static_cast<Dithering>(in.Int(0, 2));
        o.ditherStrength = in.Int(0, 100);
        o.join = static_cast<BlockJoin>(in.Int(0, 2));
        conversion.target = {in.Int(-1, kGridSize), in.Int(-1, kGridSize), in.Int(0, 25),
                             in.Int(0, 25)};
        conversion.crop = {in.Int(-1, 25), in.Int(-1, 25), in.Int(0, 25), in.Int(0, 25)};
        if (ConvertOntoStage(doc, s, picture, conversion, probe) != ImportResult::Done)
            __builtin_trap();
        return true;
    }
    const StageDocument before = doc;
    if (ConvertOntoStage(doc, s, picture, conversion, probe) != ImportResult::Done)
        __builtin_trap();
    const int x0 = std::clamp(c, 0, ImportRangeMax(picture.width));
    const int y0 = std::clamp(r, 0, ImportRangeMax(picture.height));
    for (int x = 0; x < picture.width; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            const Cell now = GetCell(doc, s, x0 + x, y0 + y);
            if (options.transparent && picture.At(x, y) == options.transparentColor) {
                // Emptying an empty cell of the same kind keeps its shade byte.
                const Cell held = GetCell(before, s, x0 + x, y0 + y);
                const bool emptyAlready =
                    held.color == kEmptyCell.color && held.kind == kEmptyCell.kind;
                const Cell kept = options.overwrite || emptyAlready ? held : kEmptyCell;
                if (std::memcmp(&now, &kept, sizeof now) != 0) __builtin_trap();
            } else if (now.kind != ckMini || !IsColorCode(now.color)) {
                __builtin_trap();
            }
        }
    }
    return options.overwrite;  // overwriting may cut a block in two
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    StageDocument doc{};
    ResetDocument(doc);
    const int s = in.Int(0, kStageCount - 1);
    in.Fill(doc.Colors[s], kCellsPerStage);
    in.Fill(doc.Shades[s], kCellsPerStage);
    in.Fill(doc.Kinds[s], kCellsPerStage);
    const bool damaged = in.Byte() & 1;  // keep the raw stage: lone halves, bad codes
    if (!damaged) NormalizeStage(doc, s);

    const int other = (s + 1) % kStageCount;
    const auto operations = StageOperations();
    const int tableSize = static_cast<int>(operations.size());
    Brush brush;
    for (int step = 0; step < 32 && !in.empty(); ++step) {
        const bool soundBefore = BlockStructureFault(doc, s).empty();
        const StageDocument before = doc;
        Reported reported;
        const CellWritten probe = reported.Callback();
        bool mayBreak = false;
        bool reports = true;  // whether the step reports the cells it writes
        const int c = in.Int(-2, kGridSize + 1);
        const int r = in.Int(-2, kGridSize + 1);
        const int choice = in.Int(0, tableSize + 9);
        if (choice < tableSize) {
            operations[choice].apply(doc, s, probe);
        } else {
            switch (choice - tableSize) {
                case 0:
                    ExchangeStages(doc, s, other);
                    ExchangeStages(doc, s, other);
                    break;
                case 1:
                    ClearStage(doc, s, probe);
                    break;
                case 2:
                    brush.shape = static_cast<BlockShape>(in.Int(0, 2));
                    brush.color = in.Int(-1, 9);
                    brush.shade = brush.color < 0 ? -1 : in.Int(0, 9);
                    PlaceBlock(doc, s, brush, c, r, probe);
                    break;
                case 3:
                    ZeroPointAt(doc, s, c, r, probe);
                    break;
                case 4:
                    OnePointAt(doc, s, c, r, probe);
                    break;
                case 5:  // one step of the break-up rule: its partner is cut next
                    MakeMini(doc, s, c, r, probe);
                    mayBreak = true;
                    break;
                case 6:
                    brush = ApplyPick(brush, PickAt(doc, s, c, r));
                    break;
                case 7:
                    mayBreak = ImportPicture(doc, s, in, c, r, probe);
                    break;
                case 8:
                    CountBlocks(doc, s);
                    break;
                default:  // reports nothing: whoever repairs a stage redraws all of it
                    NormalizeStage(doc, s);
                    reports = false;
                    break;
            }
        }
        CheckChanges(before, doc, s, reports ? &reported : nullptr);
        if (soundBefore && !mayBreak && !BlockStructureFault(doc, s).empty()) __builtin_trap();
    }
    return 0;
}
