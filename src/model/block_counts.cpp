/*
 * Tallies a stage's blocks by colour and formats one colour's tally as text.
 */
#include "model/block_counts.h"

namespace picoran {

BlockCounts CountBlocks(const StageDocument& doc, int stage) {
    BlockCounts counts;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            const int kind = doc.Kinds[stage][c][r];
            // A long block counts at its top or left half only, so a pair adds one.
            if (kind != ckMini && kind != ckTateTop && kind != ckYokoLeft) continue;
            const int color = doc.Colors[stage][c][r];
            // Codes out of range draw as empty cells and count nowhere.
            if (!IsColorCode(color) || !IsShadeCode(doc.Shades[stage][c][r])) continue;
            ++counts.total[color];
            if (doc.Shades[stage][c][r] < kZeroPointShift) ++counts.onePoint[color];
        }
    }
    return counts;
}

std::string CounterText(const BlockCounts& counts, int color) {
    const int one = counts.onePoint[color];
    // The total already includes one-point blocks, so they weigh double: one of each sort gives 1
    // and 2, shown as "1/3".
    return std::to_string(one) + "/" + std::to_string(one + counts.total[color]);
}

}  // namespace picoran
