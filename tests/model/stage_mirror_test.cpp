/*
 * Checks the mirrors, which copy one half of a stage reflected onto the other half, and the flips,
 * which reflect the whole stage. Each test places blocks through a StageBuilder, runs the
 * operation on its document, and reads back single cells or a plane copy. Where the order of
 * reports matters, a Recorder collects the cells passed to the callback. Random stages come from
 * fixed seeds, so a failing round can be repeated with the same standard library.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/block_structure.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::CellList;
using test::Recorder;
using test::StageBuilder;

TEST(MirrorLeftToRight, CopiesTheLeftHalfMirroredAndEmptiesTheRest) {
    StageBuilder b;
    b.Yoko(2, 5, 3, 7);
    b.Tate(0, 10, 1, 1);
    b.Mini(20, 0, 6, 6);  // overwritten: its mirror cell (3, 0) is empty
    Recorder rec;
    MirrorLeftToRight(b.doc, b.stage(), rec.Callback());
    // Column c lands on 23 - c, so the left half from column 2 arrives at 21 and the right half
    // from column 3 at 20. The two kinds must be exchanged on the way, or the copy would have its
    // right half on the left.
    EXPECT_EQ(b.Kind(20, 5), ckYokoLeft);
    EXPECT_EQ(b.Kind(21, 5), ckYokoRight);
    EXPECT_EQ(b.Color(20, 5), 3);
    EXPECT_EQ(b.Shade(21, 5), 7);
    EXPECT_EQ(b.Kind(2, 5), ckYokoLeft);   // the source stays
    EXPECT_EQ(b.Kind(23, 10), ckTateTop);  // vertical blocks keep their kinds
    EXPECT_EQ(b.Kind(23, 11), ckTateBottom);
    EXPECT_EQ(b.Color(20, 0), NoColor);
    // Targets 23 down to 12, each column from the top.
    ASSERT_EQ(rec.cells.size(), 12u * kGridSize);
    EXPECT_EQ(rec.cells[0], std::make_pair(23, 0));
    EXPECT_EQ(rec.cells[1], std::make_pair(23, 1));
    EXPECT_EQ(rec.cells[kGridSize], std::make_pair(22, 0));
    EXPECT_EQ(rec.cells.back(), std::make_pair(12, 23));
}

TEST(MirrorRightToLeft, LeavesTheRightHalfAndFillsTheLeft) {
    StageBuilder b;
    b.Yoko(20, 5, 3, 7);
    b.Mini(1, 1, 0, 0);
    Recorder rec;
    MirrorRightToLeft(b.doc, b.stage(), rec.Callback());
    EXPECT_EQ(b.Kind(2, 5), ckYokoLeft);
    EXPECT_EQ(b.Kind(3, 5), ckYokoRight);
    EXPECT_EQ(b.Color(1, 1), NoColor);
    EXPECT_EQ(b.Kind(20, 5), ckYokoLeft);
    // Targets start beside the axis at column 11 and run outward to 0, again from the top of each
    // column.
    EXPECT_EQ(rec.cells.front(), std::make_pair(11, 0));
    EXPECT_EQ(rec.cells.back(), std::make_pair(0, 23));
}

TEST(MirrorTopToBottom, MirrorsRowsColumnByColumn) {
    StageBuilder b;
    b.Tate(4, 0, 8, 2);
    b.Yoko(7, 3, 2, 6);
    Recorder rec;
    MirrorTopToBottom(b.doc, b.stage(), rec.Callback());
    // Row r lands on 23 - r: the top half from row 0 arrives at 23 and the bottom half from row 1
    // at 22, so here the vertical kinds are exchanged.
    EXPECT_EQ(b.Kind(4, 22), ckTateTop);
    EXPECT_EQ(b.Kind(4, 23), ckTateBottom);
    EXPECT_EQ(b.Color(4, 22), 8);
    EXPECT_EQ(b.Kind(7, 20), ckYokoLeft);  // horizontal blocks keep their kinds
    EXPECT_EQ(b.Kind(8, 20), ckYokoRight);
    ASSERT_EQ(rec.cells.size(), 12u * kGridSize);
    // The column is the outer loop and rows run from 23 up to 12, so each column gives 12 reports
    // and index 12 opens column 1.
    EXPECT_EQ(rec.cells[0], std::make_pair(0, 23));
    EXPECT_EQ(rec.cells[11], std::make_pair(0, 12));
    EXPECT_EQ(rec.cells[12], std::make_pair(1, 23));
}

TEST(MirrorBottomToTop, FillsTheTopHalf) {
    StageBuilder b;
    b.Tate(4, 22, 8, 2);
    MirrorBottomToTop(b.doc, b.stage());
    EXPECT_EQ(b.Kind(4, 0), ckTateTop);
    EXPECT_EQ(b.Kind(4, 1), ckTateBottom);
    EXPECT_EQ(b.Kind(4, 22), ckTateTop);
}

TEST(Mirrors, KeepABlockAcrossTheAxisWhole) {
    using Op = void (*)(StageDocument&, int, const CellWritten&);
    // The axis lies between columns 11 and 12, so each half of this block is the mirror cell of
    // the other. Copying the left half onto column 12 with its kind exchanged gives the right half
    // that was already there.
    for (Op op : {&MirrorLeftToRight, &MirrorRightToLeft}) {
        StageBuilder b;
        b.Yoko(11, 9, 4, 3);
        // The empty braces pass a callback that holds no function, which the operations must
        // accept.
        op(b.doc, b.stage(), {});
        EXPECT_EQ(b.Kind(11, 9), ckYokoLeft);
        EXPECT_EQ(b.Kind(12, 9), ckYokoRight);
        EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
    }
    // The same holds for rows 11 and 12 with a vertical block.
    for (Op op : {&MirrorTopToBottom, &MirrorBottomToTop}) {
        StageBuilder b;
        b.Tate(9, 11, 4, 3);
        op(b.doc, b.stage(), {});
        EXPECT_EQ(b.Kind(9, 11), ckTateTop);
        EXPECT_EQ(b.Kind(9, 12), ckTateBottom);
    }
}

TEST(Mirrors, SymmetricStageIsUnchanged) {
    std::mt19937 rng(3);
    StageBuilder b;
    test::FillRandomStage(b, rng);
    MirrorLeftToRight(b.doc, b.stage());
    // The first mirror only makes the random stage symmetric. From here on, a mirror in either
    // direction must write back what is already there.
    const StagePlanes symmetric = CopyStage(b.doc, b.stage());
    MirrorLeftToRight(b.doc, b.stage());
    MirrorRightToLeft(b.doc, b.stage());
    EXPECT_TRUE(CopyStage(b.doc, b.stage()) == symmetric);
}

TEST(Flips, MoveBlocksAcrossTheStageKeepingTheirShape) {
    StageBuilder b;
    b.Tate(0, 3, 2, 2);
    b.Yoko(5, 0, 6, 8);
    FlipHorizontal(b.doc, b.stage());
    EXPECT_EQ(b.Kind(23, 3), ckTateTop);
    EXPECT_EQ(b.Kind(23, 4), ckTateBottom);
    // The block on columns 5 and 6 lands on 18 and 17, so its left half belongs at 17.
    EXPECT_EQ(b.Kind(17, 0), ckYokoLeft);
    EXPECT_EQ(b.Kind(18, 0), ckYokoRight);
    EXPECT_EQ(b.Color(0, 3), NoColor);

    StageBuilder v;
    v.Yoko(5, 0, 6, 8);
    v.Tate(1, 0, 2, 2);
    FlipVertical(v.doc, v.stage());
    EXPECT_EQ(v.Kind(5, 23), ckYokoLeft);
    EXPECT_EQ(v.Kind(6, 23), ckYokoRight);
    EXPECT_EQ(v.Shade(6, 23), 8);
    EXPECT_EQ(v.Kind(1, 22), ckTateTop);
    EXPECT_EQ(v.Kind(1, 23), ckTateBottom);
}

TEST(Flips, ReportEveryCellColumnByColumn) {
    using Op = void (*)(StageDocument&, int, const CellWritten&);
    // No block is placed, yet all 24 * 24 = 576 cells are expected: a flip reports a cell even
    // when its codes stay the same.
    for (Op op : {&FlipVertical, &FlipHorizontal}) {
        StageBuilder b;
        Recorder rec;
        op(b.doc, b.stage(), rec.Callback());
        CellList expected;
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r) expected.emplace_back(c, r);
        EXPECT_EQ(rec.cells, expected);
    }
}

TEST(Flips, TwiceGiveTheOriginal) {
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        b.Put(5, 5, 12, 40, 7);  // codes no editor writes travel unchanged
        const StagePlanes before = CopyStage(b.doc, b.stage());
        FlipVertical(b.doc, b.stage());
        // Row 5 goes to 23 - 5 = 18, and a kind that is no half of a long block has no counterpart
        // to be exchanged with. The Put may also have split a random block, and the half left over
        // must survive both flips too.
        EXPECT_EQ(b.Kind(5, 18), 7);
        FlipVertical(b.doc, b.stage());
        EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before);
        FlipHorizontal(b.doc, b.stage());
        FlipHorizontal(b.doc, b.stage());
        EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before);
    }
}

}  // namespace
}  // namespace picoran
