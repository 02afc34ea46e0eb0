/*
 * Moves one stage's planes between memory and a headerless file, byte for byte, leaving length
 * checks and replacement to the file functions.
 */
#include "formats/stage_file.h"

#include <cstring>
#include <span>

#include "formats/file_io.h"

namespace picoran {

StagePlanes ReadStageFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileExactly(path, kStageFileSize,
                                       PICORAN_TRANSLATABLE("FileError", "単体ステージファイル"));
    StagePlanes planes;
    // Any other length has already thrown, so the copy fills the planes completely.
    std::memcpy(&planes, bytes.data(), kStageFileSize);
    return planes;
}

void WriteStageFile(const std::filesystem::path& path, const StagePlanes& planes) {
    WriteFileAtomic(path,
                    std::span(reinterpret_cast<const std::uint8_t*>(&planes), kStageFileSize));
}

}  // namespace picoran
