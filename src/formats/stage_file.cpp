#include "formats/stage_file.h"

#include <cstring>
#include <span>

#include "formats/file_io.h"

namespace picoran {

TStagePlanes ReadStageFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileExactly(path, kStageFileSize);
    TStagePlanes planes;
    std::memcpy(&planes, bytes.data(), kStageFileSize);
    return planes;
}

void WriteStageFile(const std::filesystem::path& path, const TStagePlanes& planes) {
    WriteFileAtomic(path,
                    std::span(reinterpret_cast<const std::uint8_t*>(&planes), kStageFileSize));
}

}  // namespace picoran
