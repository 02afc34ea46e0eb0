// Several stages handled at once: inserted, removed and carried to another
// place, as the stage overview's commands do. The stages' order is the only
// thing that changes; the header stays.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/document.h"
#include "model/stage_planes.h"

namespace picoran {

// The stages listed, each in 0..15 once, in ascending order; others dropped.
std::vector<int> SortedStages(std::span<const int> stages);

// Puts the stages in at `at` (0..16) in their order, exactly as given; the
// stages from `at` on move down by as many, and those pushed beyond the last
// place are gone. Stages that would go beyond the last place themselves are
// not inserted.
void InsertStages(StageDocument& doc, int at, std::span<const StagePlanes> stages);

// Takes the listed stages out; the later ones move up and the places left at
// the end are emptied.
void RemoveStages(StageDocument& doc, std::span<const int> stages);

// The order of the stages after the carried ones are taken out and put in
// together, in their order, beside `target`: after it when it lies after the
// first carried stage, else before it (as a single stage moves). Place i of
// the result names the stage that goes there. A target among the carried
// stages, or none carried, keeps the order.
using StageOrder = std::array<int, kStageCount>;
StageOrder OrderAfterCarrying(std::span<const int> carried, int target);

// Rearranges the stages: place i takes what stage order[i] held. The order
// must name each stage once.
void ArrangeStages(StageDocument& doc, const StageOrder& order);

}  // namespace picoran
