#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "model/stage_ops.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::Recorder;
using test::StageBuilder;
using test::StagePlanes;

struct NamedOp {
    const char* name;
    void (*op)(TStageDocument&, int, const CellWritten&);
};

const NamedOp kStageOps[] = {
    {"TidyIntoYoko", &TidyIntoYoko},
    {"TidyIntoTate", &TidyIntoTate},
    {"MakeAllMini", &MakeAllMini},
    {"SetAllZeroPoint", &SetAllZeroPoint},
    {"SetAllOnePoint", &SetAllOnePoint},
    {"MirrorLeftToRight", &MirrorLeftToRight},
    {"MirrorRightToLeft", &MirrorRightToLeft},
    {"MirrorTopToBottom", &MirrorTopToBottom},
    {"MirrorBottomToTop", &MirrorBottomToTop},
    {"FlipVertical", &FlipVertical},
    {"FlipHorizontal", &FlipHorizontal},
    {"ShiftUp", &ShiftUp},
    {"ShiftDown", &ShiftDown},
    {"ClearStage", &ClearStage},
};

// On random sound stages every operation keeps blocks whole, reports every cell
// it changes, and leaves the other stages alone.
TEST(StageOperations, KeepSoundStagesSoundAndReportEveryChange) {
    std::mt19937 rng(13);
    for (int round = 0; round < 10; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        const TStageDocument original = b.doc;
        for (const NamedOp& op : kStageOps) {
            SCOPED_TRACE(op.name);
            b.doc = original;
            Recorder rec;
            op.op(b.doc, b.stage(), rec.Callback());
            EXPECT_EQ(test::BlockFault(b.doc, b.stage()), "");
            const StagePlanes before = StagePlanes::Of(original, b.stage());
            const StagePlanes after = StagePlanes::Of(b.doc, b.stage());
            for (int c = 0; c < kGridSize; ++c) {
                for (int r = 0; r < kGridSize; ++r) {
                    if (after.SameCell(before, c, r)) continue;
                    EXPECT_NE(std::find(rec.cells.begin(), rec.cells.end(), std::make_pair(c, r)),
                              rec.cells.end())
                        << c << "," << r;
                }
            }
            for (int s = 0; s < kStageCount; ++s) {
                if (s == b.stage()) continue;
                EXPECT_TRUE(StagePlanes::Of(b.doc, s) == StagePlanes::Of(original, s));
            }
        }
    }
}

TEST(StageOperations, BadStageIndexChangesNothing) {
    StageBuilder b;
    b.Mini(0, 0, 1, 1);
    const TStageDocument original = b.doc;
    for (const NamedOp& op : kStageOps) {
        Recorder rec;
        op.op(b.doc, -1, rec.Callback());
        op.op(b.doc, kStageCount, rec.Callback());
        EXPECT_TRUE(rec.cells.empty()) << op.name;
    }
    EXPECT_EQ(std::memcmp(&b.doc, &original, sizeof original), 0);
}

}  // namespace
}  // namespace picoran
