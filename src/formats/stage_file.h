// The single stage file: the three planes of one stage, 1728 bytes, no header.
#pragma once

#include <cstddef>
#include <filesystem>

#include "model/stage_planes.h"

namespace picoran {

inline constexpr std::size_t kStageFileSize = 3 * kCellsPerStage;  // 1728
static_assert(sizeof(TStagePlanes) == kStageFileSize);

// Reads the first 1728 bytes of the file. Throws CannotOpen or TooShort.
TStagePlanes ReadStageFile(const std::filesystem::path& path);

// Writes the planes atomically. Throws CannotWrite.
void WriteStageFile(const std::filesystem::path& path, const TStagePlanes& planes);

// The names the window layer and the editor use for the planes of a stage file.
using TStageBuffer = TStagePlanes;
inline TStagePlanes CopyStageToBuffer(const TStageDocument& doc, int stage) {
    return CopyStage(doc, stage);
}

}  // namespace picoran
