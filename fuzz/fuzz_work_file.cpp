// Any bytes as a work file: the decoder must accept or refuse them cleanly;
// bytes past the record change nothing; a document saved and read again keeps
// its header and every sound stage byte for byte.
#include <cstddef>
#include <cstring>
#include <vector>

#include "formats/file_io.h"
#include "formats/work_file.h"
#include "fuzz_check.h"
#include "model/block_counts.h"
#include "model/block_structure.h"
#include "model/stage_planes.h"

using picoran::fuzz::Check;
using picoran::fuzz::SameDocument;

namespace {

using namespace picoran;

StageDocument Decode(std::span<const std::uint8_t> bytes) {
    static const StageDocument fresh = [] {
        StageDocument d{};
        ResetDocument(d);
        return d;
    }();
    return DecodeWorkFile(bytes, fresh, "fuzz");
}

std::span<const std::uint8_t> Image(const StageDocument& doc) {
    return {Bytes(doc), kDocumentSize};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StageDocument doc;
    try {
        doc = Decode(std::span(data, size));
    } catch (const FileError&) {
        return 0;
    }

    // The record alone, and the record with other bytes after it.
    LeInt32 version;  // the header is there, or decoding would have failed
    std::memcpy(version.bytes, data + offsetof(StageDocument, Version), sizeof version);
    const std::size_t record = version == kLegacyVersion ? kLegacyFileSize : kDocumentSize;
    Check(SameDocument(Decode(std::span(data, record)), doc));
    std::vector<std::uint8_t> longer(data, data + size);
    longer.resize(size + 64, 0xA5);
    Check(SameDocument(Decode(longer), doc));

    for (int s = 0; s < kStageCount; ++s) (void)CountBlocks(doc, s);
    (void)ClampedLastStage(doc);

    // Saved as the editor saves and read back: the header as written and every
    // stage normalised once more. The one pass of each repair may leave a lone
    // half that the next read repairs; a sound stage comes back unchanged.
    StageDocument saved = doc;
    FillHeader(saved, ReadName(doc.AuthorName), ReadName(doc.ThemeName), doc.LastStage);
    const StageDocument again = Decode(Image(saved));
    StageDocument expected = saved;
    for (int s = 0; s < kStageCount; ++s) {
        const bool sound = BlockStructureFault(saved, s).empty();
        NormalizeStage(expected, s);
        if (sound) Check(CopyStage(expected, s) == CopyStage(saved, s));
    }
    Check(SameDocument(again, expected));
    return 0;
}
