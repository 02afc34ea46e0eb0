#include "formats/stage_file.h"

#include <cstring>
#include <span>

#include "formats/file_io.h"

namespace picoran {

TStageBuffer CopyStageToBuffer(const TStageDocument& doc, int stage) {
    TStageBuffer buffer;
    std::memcpy(buffer.Colors, doc.Colors[stage], kCellsPerStage);
    std::memcpy(buffer.Shades, doc.Shades[stage], kCellsPerStage);
    std::memcpy(buffer.Kinds, doc.Kinds[stage], kCellsPerStage);
    return buffer;
}

TStageBuffer ReadStageFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileExactly(path, kStageFileSize);
    TStageBuffer buffer;
    std::memcpy(&buffer, bytes.data(), kStageFileSize);
    return buffer;
}

void WriteStageFile(const std::filesystem::path& path, const TStageBuffer& buffer) {
    WriteFileAtomic(path,
                    std::span(reinterpret_cast<const std::uint8_t*>(&buffer), kStageFileSize));
}

void PutStage(TStageDocument& doc, int stage, const TStageBuffer& buffer) {
    std::memcpy(doc.Colors[stage], buffer.Colors, kCellsPerStage);
    std::memcpy(doc.Shades[stage], buffer.Shades, kCellsPerStage);
    std::memcpy(doc.Kinds[stage], buffer.Kinds, kCellsPerStage);
    NormalizeStage(doc, stage);
}

}  // namespace picoran
