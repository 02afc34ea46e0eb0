// The block counters of a stage: blocks of each colour counted once, at their anchor.
#pragma once

#include <array>
#include <string>

#include "model/document.h"

namespace picoran {

struct BlockCounts {
    std::array<int, kColorCount> total{};     // blocks of the colour
    std::array<int, kColorCount> onePoint{};  // of which one-point (shade below 5)
};

BlockCounts CountBlocks(const StageDocument& doc, int stage);

// The counter text of a colour: "onePoint/(onePoint + total)", e.g. "1/3".
std::string CounterText(const BlockCounts& counts, int color);

}  // namespace picoran
