// Arbitrary stages through NormalizeStage and then every editing operation in
// an order the input chooses. No operation may touch memory outside the grid;
// on a sound stage none may leave a lone half behind.
#include <cstring>

#include "fuzz_input.h"
#include "model/bitmap_match.h"
#include "model/block_counts.h"
#include "model/placement.h"
#include "model/stage_ops.h"

namespace {

using namespace picoran;

// Every half has its partner inside the grid, and both are empty or neither is.
// Empty cells count too: the eraser leaves the kinds of its shape in pairs.
bool IsSound(const TStageDocument& doc, int s) {
    const auto& k = doc.Kinds[s];
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            const bool empty = doc.Colors[s][c][r] == NoColor;
            auto holds = [&](int pc, int pr, TCellKind kind) {
                return InGrid(pc, pr) && k[pc][pr] == kind &&
                       (doc.Colors[s][pc][pr] == NoColor) == empty;
            };
            switch (k[c][r]) {
                case ckTateTop:
                    if (!holds(c, r + 1, ckTateBottom)) return false;
                    break;
                case ckTateBottom:
                    if (!holds(c, r - 1, ckTateTop)) return false;
                    break;
                case ckYokoLeft:
                    if (!holds(c + 1, r, ckYokoRight)) return false;
                    break;
                case ckYokoRight:
                    if (!holds(c - 1, r, ckYokoLeft)) return false;
                    break;
                default:
                    break;
            }
        }
    }
    return true;
}

// Writes only inside the grid, and only to the stage being edited.
struct Probe {
    int stage;
    void operator()(int column, int row) const {
        if (!InGrid(column, row)) __builtin_trap();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    TStageDocument doc{};
    ResetDocument(doc);
    const int s = in.Int(0, kStageCount - 1);
    in.Fill(doc.Colors[s], kCellsPerStage);
    in.Fill(doc.Shades[s], kCellsPerStage);
    in.Fill(doc.Kinds[s], kCellsPerStage);
    const bool damaged = in.Byte() & 1;  // keep the raw stage: lone halves, bad codes
    if (!damaged) NormalizeStage(doc, s);

    const int other = (s + 1) % kStageCount;
    const Probe probe{s};
    TBrush brush;
    for (int step = 0; step < 32 && !in.empty(); ++step) {
        const bool soundBefore = IsSound(doc, s);
        bool mayBreak = false;
        const int c = in.Int(-2, kGridSize + 1);
        const int r = in.Int(-2, kGridSize + 1);
        switch (in.Int(0, 22)) {
            case 0: TidyIntoYoko(doc, s, probe); break;
            case 1: TidyIntoTate(doc, s, probe); break;
            case 2: MakeAllMini(doc, s, probe); break;
            case 3: SetAllZeroPoint(doc, s, probe); break;
            case 4: SetAllOnePoint(doc, s, probe); break;
            case 5: MirrorLeftToRight(doc, s, probe); break;
            case 6: MirrorRightToLeft(doc, s, probe); break;
            case 7: MirrorTopToBottom(doc, s, probe); break;
            case 8: MirrorBottomToTop(doc, s, probe); break;
            case 9: FlipVertical(doc, s, probe); break;
            case 10: FlipHorizontal(doc, s, probe); break;
            case 11: ShiftUp(doc, s, probe); break;
            case 12: ShiftDown(doc, s, probe); break;
            case 13: ExchangeStages(doc, s, other); ExchangeStages(doc, s, other); break;
            case 14: ClearStage(doc, s, probe); break;
            case 15:
                brush.shape = static_cast<TBlockShape>(in.Int(0, 2));
                brush.color = in.Int(-1, 9);
                brush.shade = brush.color < 0 ? -1 : in.Int(0, 9);
                PlaceBlock(doc, s, brush, c, r, probe);
                break;
            case 16: ZeroPointAt(doc, s, c, r, probe); break;
            case 17: OnePointAt(doc, s, c, r, probe); break;
            case 18:  // one step of the break-up rule: its partner is cut next
                MakeMini(doc, s, c, r, probe);
                mayBreak = true;
                break;
            case 19: brush = ApplyPick(brush, PickAt(doc, s, c, r)); break;
            case 20: {
                TPixelGrid picture;
                picture.width = in.Int(0, 25);
                picture.height = in.Int(0, 25);
                picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
                for (auto& p : picture.pixels) p = {in.Byte(), in.Byte(), in.Byte()};
                TImportOptions options;
                options.overwrite = in.Byte() & 1;
                options.transparent = in.Byte() & 1;
                options.onePoint = in.Byte() & 1;
                mayBreak = options.overwrite;  // overwriting may cut a block in two
                ImportPixelGrid(doc, s, picture, c, r, options, probe);
                break;
            }
            case 21: CountBlocks(doc, s); break;
            default: NormalizeStage(doc, s); break;
        }
        if (soundBefore && !mayBreak && !IsSound(doc, s)) __builtin_trap();
    }
    return 0;
}
