// Any bytes as a single stage file, put into a stage as the editor's open does.
#include <cstring>

#include "formats/stage_file.h"
#include "model/block_counts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    if (size < kStageFileSize) return 0;
    StagePlanes planes;
    std::memcpy(&planes, data, kStageFileSize);
    StageDocument doc{};
    ResetDocument(doc);
    const int stage = kStageCount - 1;
    PutStage(doc, stage, planes);
    CountBlocks(doc, stage);
    const StagePlanes back = CopyStage(doc, stage);
    if (std::memcmp(back.Colors, planes.Colors, kCellsPerStage) != 0) __builtin_trap();
    return 0;
}
