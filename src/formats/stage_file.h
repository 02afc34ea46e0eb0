// The single stage file: the three planes of one stage, 1728 bytes, no header.
#pragma once

#include <cstdint>
#include <filesystem>

#include "model/document.h"

namespace picoran {

using TStagePlane = std::int8_t[kGridSize][kGridSize];  // [column][row]

struct TStageBuffer {
    TStagePlane Colors;
    TStagePlane Shades;
    TStagePlane Kinds;
};

inline constexpr std::size_t kStageFileSize = 3 * kCellsPerStage;  // 1728
static_assert(sizeof(TStageBuffer) == kStageFileSize);

TStageBuffer CopyStageToBuffer(const TStageDocument& doc, int stage);

// Reads the first 1728 bytes of the file. Throws CannotOpen or TooShort.
TStageBuffer ReadStageFile(const std::filesystem::path& path);

// Writes the buffer atomically. Throws CannotWrite.
void WriteStageFile(const std::filesystem::path& path, const TStageBuffer& buffer);

// Replaces the stage with the buffer and normalises it.
void PutStage(TStageDocument& doc, int stage, const TStageBuffer& buffer);

}  // namespace picoran
