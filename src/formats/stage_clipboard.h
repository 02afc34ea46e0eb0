// The clipboard's form of whole stages, so that stages copied in one editor's
// overview paste into another's: a small versioned byte layout, checked whole
// on reading because the clipboard holds whatever any program put there.
//
//   0  4 bytes     "PCST"
//   4  1 byte      version, 1
//   5  1 byte      stages, 1..16
//   6  1728 bytes  per stage: its colours, shades and kinds, as a stage file holds them
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/stage_planes.h"

namespace picoran {

inline constexpr const char* kStagesMimeType = "application/x-picoran-stages";
inline constexpr std::uint8_t kStagesVersion = 1;

enum class StagesReadError {
    None,
    TooShort,        // shorter than its header or than its stages
    NotStages,       // no signature
    UnknownVersion,  // a later layout
    Malformed,       // a count or a cell the layout does not allow, or bytes beyond
};

std::vector<std::uint8_t> EncodeStages(std::span<const StagePlanes> stages);

// On None `stages` holds them; otherwise it is left as it was. Every stage
// must be sound as the editor keeps stages (StageFault: codes in range, long
// blocks whole), so that they go in byte for byte as they were copied.
StagesReadError DecodeStages(std::span<const std::uint8_t> bytes, std::vector<StagePlanes>& stages);

}  // namespace picoran
