/*
 * Puts the stage operations through checks that hold whatever the single operation does.
 * AllStageOperations joins the entries of the operation table with ClearStage, and both tests loop
 * over that list, so an operation added to the table is covered without a change here. One test
 * uses valid random stages, the other stage indexes just outside the range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "model/block_structure.h"
#include "model/stage_operation_table.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::Recorder;
using test::StageBuilder;

// The name labels failures. Only its pointer is kept, so the text must outlive the list.
struct NamedOp {
    const char* name;
    StageOperation apply;
};

// The editor's operations, and clearing, which the editor runs from elsewhere.
std::vector<NamedOp> AllStageOperations() {
    std::vector<NamedOp> ops;
    for (const StageOperationEntry& entry : StageOperations())
        ops.push_back({entry.name, entry.apply});
    ops.push_back({"ClearStage", &ClearStage});
    return ops;
}

// On random sound stages every operation keeps blocks whole, reports every cell
// it changes, and leaves the other stages alone.
TEST(StageOperations, KeepSoundStagesSoundAndReportEveryChange) {
    std::mt19937 rng(13);
    for (int round = 0; round < 10; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        const StageDocument original = b.doc;
        for (const NamedOp& op : AllStageOperations()) {
            SCOPED_TRACE(op.name);
            // Every operation starts from the same stage, so a fault cannot be carried over from
            // the one before.
            b.doc = original;
            Recorder rec;
            op.apply(b.doc, b.stage(), rec.Callback());
            EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
            const StagePlanes before = CopyStage(original, b.stage());
            const StagePlanes after = CopyStage(b.doc, b.stage());
            for (int c = 0; c < kGridSize; ++c) {
                for (int r = 0; r < kGridSize; ++r) {
                    // Unchanged cells may be reported or not; only a change without a report
                    // fails.
                    if (test::SameCell(after, before, c, r)) continue;
                    EXPECT_NE(std::find(rec.cells.begin(), rec.cells.end(), std::make_pair(c, r)),
                              rec.cells.end())
                        << c << "," << r;
                }
            }
            for (int s = 0; s < kStageCount; ++s) {
                if (s == b.stage()) continue;
                EXPECT_TRUE(CopyStage(b.doc, s) == CopyStage(original, s));
            }
        }
    }
}

TEST(StageOperations, BadStageIndexChangesNothing) {
    StageBuilder b;
    b.Mini(0, 0, 1, 1);
    const StageDocument original = b.doc;
    for (const NamedOp& op : AllStageOperations()) {
        Recorder rec;
        // -1 and kStageCount are the nearest indexes on either side of the valid 0 to kStageCount
        // - 1.
        op.apply(b.doc, -1, rec.Callback());
        op.apply(b.doc, kStageCount, rec.Callback());
        EXPECT_TRUE(rec.cells.empty()) << op.name;
    }
    // Compared once after all operations, over the whole document including its header.
    EXPECT_EQ(std::memcmp(&b.doc, &original, sizeof original), 0);
}

}  // namespace
}  // namespace picoran
