// Any bytes as a work file: the decoder must accept or refuse them cleanly, and
// an accepted document must be safe to count and normalise again.
#include "formats/file_io.h"
#include "formats/work_file.h"
#include "model/block_counts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    static const StageDocument fresh = [] {
        StageDocument d{};
        ResetDocument(d);
        return d;
    }();
    try {
        StageDocument doc = DecodeWorkFile(std::span(data, size), fresh, "fuzz");
        for (int s = 0; s < kStageCount; ++s) {
            CountBlocks(doc, s);
            NormalizeStage(doc, s);
        }
        (void)ClampedLastStage(doc);
    } catch (const FileError&) {
    }
    return 0;
}
