// The single stage file: the three planes of one stage, 1728 bytes, no header.
#pragma once

#include <cstddef>
#include <filesystem>

#include "model/stage_planes.h"

namespace picoran {

inline constexpr std::size_t kStageFileSize = 3 * kCellsPerStage;  // 1728
static_assert(sizeof(StagePlanes) == kStageFileSize);

// Reads a file of exactly 1728 bytes. Throws CannotOpen, TooShort or TooLarge.
StagePlanes ReadStageFile(const std::filesystem::path& path);

// Writes the planes atomically. Throws CannotWrite.
void WriteStageFile(const std::filesystem::path& path, const StagePlanes& planes);

}  // namespace picoran
