/*
 * Inserts, removes and reorders whole stages by copying their planes within the document. Index
 * lists pass through one normalising step first, so callers may give them unsorted, with
 * duplicates or out of range. A carry takes two steps: the order is computed without the document,
 * then applied to it.
 */
#include "model/stage_ranges.h"

#include <algorithm>
#include <numeric>

#include "model/stage_ops.h"

namespace picoran {

std::vector<int> SortedStages(std::span<const int> stages) {
    std::vector<int> sorted;
    for (int stage : stages)
        if (IsStageIndex(stage)) sorted.push_back(stage);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

void InsertStages(StageDocument& doc, int at, std::span<const StagePlanes> stages) {
    if (at < 0 || at >= kStageCount || stages.empty()) return;
    const int count = std::min(static_cast<int>(stages.size()), kStageCount - at);
    // Runs from the last stage down so each source is read before it is overwritten: with at 3 and
    // count 2, 15 takes 13 and finally 5 takes 3.
    for (int stage = kStageCount - 1; stage >= at + count; --stage)
        RestoreStage(doc, stage, CopyStage(doc, stage - count));
    for (int i = 0; i < count; ++i) RestoreStage(doc, at + i, stages[static_cast<std::size_t>(i)]);
}

void RemoveStages(StageDocument& doc, std::span<const int> stages) {
    const std::vector<int> removed = SortedStages(stages);
    int kept = 0;
    for (int stage = 0; stage < kStageCount; ++stage) {
        if (std::binary_search(removed.begin(), removed.end(), stage)) continue;
        // kept never passes stage, so ascending order overwrites only stages already handled.
        // Removing 1 and 3 puts 2 at 1 and 15 at 13, then clears 14 and 15.
        if (kept != stage) RestoreStage(doc, kept, CopyStage(doc, stage));
        ++kept;
    }
    for (int stage = kept; stage < kStageCount; ++stage) ClearStage(doc, stage);
}

StageOrder OrderAfterCarrying(std::span<const int> carried, int target) {
    StageOrder order;
    std::iota(order.begin(), order.end(), 0);
    const std::vector<int> moved = SortedStages(carried);
    if (moved.empty() || !IsStageIndex(target) ||
        std::binary_search(moved.begin(), moved.end(), target))
        return order;
    std::vector<int> rest;
    for (int stage = 0; stage < kStageCount; ++stage)
        if (!std::binary_search(moved.begin(), moved.end(), stage)) rest.push_back(stage);
    auto place = std::find(rest.begin(), rest.end(), target);
    // Carrying 2 and 5 to target 7 gives 0 1 3 4 6 7 2 5 8; to target 1 it gives 0 2 5 1 3.
    if (target > moved.front()) ++place;
    rest.insert(place, moved.begin(), moved.end());
    std::copy(rest.begin(), rest.end(), order.begin());
    return order;
}

void ArrangeStages(StageDocument& doc, const StageOrder& order) {
    std::array<StagePlanes, kStageCount> before;
    for (int stage = 0; stage < kStageCount; ++stage) before[stage] = CopyStage(doc, stage);
    for (int stage = 0; stage < kStageCount; ++stage)
        RestoreStage(doc, stage, before[static_cast<std::size_t>(order[stage])]);
}

}  // namespace picoran
