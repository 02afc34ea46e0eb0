// Any bytes as the clipboard's cells, read as a paste reads them: accepted
// bytes encode back to themselves, and pasting them anywhere into a stage,
// empty or full of blocks, leaves it sound by a stage file's rules and the
// other stages alone.
#include "formats/region_clipboard.h"
#include "fuzz_check.h"
#include "model/block_structure.h"
#include "model/placement.h"
#include "model/stage_planes.h"

using picoran::fuzz::Check;

namespace {

using namespace picoran;

// Blocks of every shape, colour and shade the palette offers, placed by the
// stage view's rules where the bytes say: a sound stage unlike an empty one.
void FillStage(StageDocument& doc, int stage, const std::uint8_t* data, std::size_t size) {
    for (int i = 0; i < 300; ++i) {
        const int b = (size > 0 ? data[static_cast<std::size_t>(i) % size] : 0) ^ (i * 37);
        const int color = b % kColorCount, shade = (b / kColorCount + i) % kShadeCount;
        const Brush brush{static_cast<BlockShape>(i % 3), color,
                          IsSelectableTile(color, shade) ? shade : 0};
        PlaceBlock(doc, stage, brush, (b * 7 + i) % kGridSize, (i * 5 + b) % kGridSize);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StageRegion region;
    if (DecodeRegion({data, size}, region) != RegionReadError::None) return 0;
    Check(EncodeRegion(region) == std::vector<std::uint8_t>(data, data + size));
    StageDocument doc{};
    ResetDocument(doc);
    FillStage(doc, 2, data, size);
    Check(StageFault(doc, 2).empty());
    const StageDocument before = doc;
    const int column = size > 0 ? data[size - 1] % 30 - 3 : 0;
    for (const int stage : {1, 2}) {
        PasteRegion(doc, stage, region, column, column / 2);
        Check(StageFault(doc, stage).empty());
    }
    Check(CopyStage(doc, 0) == CopyStage(before, 0));
    return 0;
}
