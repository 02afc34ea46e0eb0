// Any bytes as a single stage file, put into a stage as the editor's open does:
// the colours stay as stored, no other stage changes, and a repaired stage that
// is sound, written out and opened again, comes back byte for byte.
#include <cstring>

#include "formats/stage_file.h"
#include "fuzz_check.h"
#include "model/block_counts.h"
#include "model/block_structure.h"

using picoran::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    if (size < kStageFileSize) return 0;
    StagePlanes planes;
    std::memcpy(&planes, data, kStageFileSize);  // the planes of a file; more bytes are ignored
    StageDocument doc{};
    ResetDocument(doc);
    const StageDocument empty = doc;
    const int stage = kStageCount - 1;
    PutStage(doc, stage, planes);
    (void)CountBlocks(doc, stage);
    const StagePlanes back = CopyStage(doc, stage);
    Check(std::memcmp(back.Colors, planes.Colors, kCellsPerStage) == 0);
    for (int s = 0; s < kStageCount - 1; ++s) Check(CopyStage(doc, s) == CopyStage(empty, s));
    Check(std::memcmp(Bytes(doc), Bytes(empty), kHeaderSize) == 0);

    if (BlockStructureFault(doc, stage).empty()) {
        PutStage(doc, 0, back);
        Check(CopyStage(doc, 0) == back);
    }
    return 0;
}
