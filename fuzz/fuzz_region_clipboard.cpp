// Any bytes as the clipboard's cells, read as a paste reads them: accepted
// bytes encode back to themselves, and pasting them anywhere into an empty
// stage leaves it sound and the other stages alone.
#include "formats/region_clipboard.h"
#include "fuzz_check.h"
#include "model/block_structure.h"
#include "model/stage_planes.h"

using picoran::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    StageRegion region;
    if (DecodeRegion({data, size}, region) != RegionReadError::None) return 0;
    Check(EncodeRegion(region) == std::vector<std::uint8_t>(data, data + size));
    StageDocument doc{};
    ResetDocument(doc);
    const StageDocument empty = doc;
    const int column = size > 0 ? data[size - 1] % 30 - 3 : 0;
    PasteRegion(doc, 1, region, column, column / 2);
    Check(BlockStructureFault(doc, 1).empty());
    Check(CopyStage(doc, 0) == CopyStage(empty, 0));
    return 0;
}
