#include "model/stage_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/block_structure.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::Recorder;
using test::StageBuilder;

// A stage whose blocks cross the edges of the rectangle (4,4)-(7,7).
class RegionAcrossEdges : public ::testing::Test {
  protected:
    void SetUp() override {
        b.Yoko(7, 5, 1, 2);  // right half outside
        b.Yoko(3, 6, 2, 3);  // left half outside
        b.Tate(5, 3, 3, 4);  // top half outside
        b.Tate(6, 7, 4, 5);  // bottom half outside
        b.Mini(4, 4, 5, 6);
        b.Mini(8, 4, 6, 1);  // outside, beside a cut block's row: not taken
        b.Yoko(8, 7, 7, 7);  // outside, touching the edge: not taken
    }
    StageBuilder b;
};

TEST_F(RegionAcrossEdges, TakesTheRectangleAndTheOtherHalvesOfTheBlocksItCuts) {
    const StageRegion region = ExtractRegion(b.doc, b.stage(), 7, 7, 4, 4);  // corners either way
    EXPECT_EQ(region.column, 3);
    EXPECT_EQ(region.row, 3);
    EXPECT_EQ(region.columns, 6);  // columns 3..8
    EXPECT_EQ(region.rows, 6);     // rows 3..8
    for (int c = 0; c < region.columns; ++c) {
        for (int r = 0; r < region.rows; ++r) {
            const int column = region.column + c, row = region.row + r;
            const bool inRectangle = column >= 4 && column <= 7 && row >= 4 && row <= 7;
            const bool otherHalf = (column == 8 && row == 5) || (column == 3 && row == 6) ||
                                   (column == 5 && row == 3) || (column == 6 && row == 8);
            EXPECT_EQ(region.Takes(c, r), inRectangle || otherHalf) << column << "," << row;
            if (region.Takes(c, r)) {
                EXPECT_EQ(region.At(c, r), GetCell(b.doc, b.stage(), column, row));
            }
        }
    }
}

TEST_F(RegionAcrossEdges, ClearEmptiesTheTakenCellsOnly) {
    const StageRegion region = ExtractRegion(b.doc, b.stage(), 4, 4, 7, 7);
    const StagePlanes before = CopyStage(b.doc, b.stage());
    Recorder rec;
    ClearRegion(b.doc, b.stage(), region, rec.Callback());
    EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
    int emptied = 0;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            const bool taken = region.Takes(c - region.column, r - region.row);
            EXPECT_EQ(GetCell(b.doc, b.stage(), c, r), taken ? kEmptyCell : before.CellAt(c, r));
            emptied += taken;
        }
    }
    EXPECT_EQ(rec.cells.size(), static_cast<std::size_t>(emptied));
}

TEST(ExtractRegion, TakesALoneHalfAsAMiniBlockAndClipsToTheGrid) {
    StageBuilder b;
    b.Put(0, 0, 2, 2, ckYokoRight);  // its left half would be outside the grid
    b.Put(1, 1, 3, 3, ckTateTop);    // its lower cell is no bottom half
    b.Mini(1, 2, 4, 4);
    const StageRegion region = ExtractRegion(b.doc, b.stage(), -3, -3, 1, 1);
    EXPECT_EQ(region.column, 0);
    EXPECT_EQ(region.columns, 2);
    EXPECT_EQ(region.rows, 2);
    EXPECT_EQ(region.At(0, 0), (Cell{2, 2, ckMini}));
    EXPECT_EQ(region.At(1, 1), (Cell{3, 3, ckMini}));

    EXPECT_EQ(ExtractRegion(b.doc, b.stage(), 24, 0, 30, 5).columns, 0);
    EXPECT_EQ(ExtractRegion(b.doc, kStageCount, 0, 0, 1, 1).columns, 0);
}

TEST(PasteRegion, CutsTheBlocksItCoversHalfOfAndLeavesOutBlocksPastTheEdge) {
    StageBuilder from;
    from.Yoko(0, 0, 1, 1);
    from.Tate(2, 0, 2, 2);
    // Row 0 only: the vertical block's lower half comes along, the cells
    // below the horizontal block are not taken.
    const StageRegion region = ExtractRegion(from.doc, from.stage(), 0, 0, 2, 0);

    StageBuilder to;
    to.Tate(11, 4, 5, 5);  // the pasted horizontal block covers its top half
    to.Yoko(12, 5, 6, 6);  // the pasted vertical block covers its left half
    PasteRegion(to.doc, to.stage(), region, 10, 4);
    EXPECT_EQ(GetCell(to.doc, to.stage(), 10, 4), (Cell{1, 1, ckYokoLeft}));
    EXPECT_EQ(GetCell(to.doc, to.stage(), 11, 4), (Cell{1, 1, ckYokoRight}));
    EXPECT_EQ(GetCell(to.doc, to.stage(), 11, 5), (Cell{5, 5, ckMini}));
    EXPECT_EQ(GetCell(to.doc, to.stage(), 12, 5), (Cell{2, 2, ckTateBottom}));
    EXPECT_EQ(GetCell(to.doc, to.stage(), 13, 5), (Cell{6, 6, ckMini}));
    EXPECT_EQ(BlockStructureFault(to.doc, to.stage()), "");

    // At the bottom right corner only the horizontal block fits.
    StageBuilder edge;
    PasteRegion(edge.doc, edge.stage(), region, 21, 23);
    EXPECT_EQ(GetCell(edge.doc, edge.stage(), 21, 23), (Cell{1, 1, ckYokoLeft}));
    EXPECT_EQ(GetCell(edge.doc, edge.stage(), 23, 23), kEmptyCell);
    EXPECT_EQ(BlockStructureFault(edge.doc, edge.stage()), "");
}

// Random regions of random sound stages, pasted anywhere into other random
// sound stages (also partly off the grid): the stage stays sound, the region's
// blocks that fit arrive as they were, and every changed cell is reported.
TEST(PasteRegion, KeepsRandomStagesSoundAndBringsEveryBlockThatFits) {
    std::mt19937 rng(29);
    std::uniform_int_distribution<int> cell(-4, kGridSize + 3);
    for (int round = 0; round < 200; ++round) {
        StageBuilder from, to;
        test::FillRandomStage(from, rng);
        test::FillRandomStage(to, rng);
        const StageRegion region =
            ExtractRegion(from.doc, from.stage(), cell(rng), cell(rng), cell(rng), cell(rng));
        const int column = cell(rng), row = cell(rng);
        const StagePlanes before = CopyStage(to.doc, to.stage());
        Recorder rec;
        PasteRegion(to.doc, to.stage(), region, column, row, rec.Callback());
        ASSERT_EQ(BlockStructureFault(to.doc, to.stage()), "") << "round " << round;
        const StagePlanes after = CopyStage(to.doc, to.stage());
        for (int c = 0; c < kGridSize; ++c) {
            for (int r = 0; r < kGridSize; ++r) {
                if (!test::SameCell(before, after, c, r)) {
                    EXPECT_NE(std::find(rec.cells.begin(), rec.cells.end(), std::make_pair(c, r)),
                              rec.cells.end());
                }
                const int rc = c - column, rr = r - row;
                if (!region.Takes(rc, rr)) continue;
                const Cell taken = region.At(rc, rr);
                // A long block whose other half fell off the grid is left out.
                const int kind = taken.kind;
                const bool partnerOff =
                    (kind == ckYokoLeft && c == kGridSize - 1) || (kind == ckYokoRight && c == 0) ||
                    (kind == ckTateTop && r == kGridSize - 1) || (kind == ckTateBottom && r == 0);
                if (!partnerOff) {
                    EXPECT_EQ(after.CellAt(c, r), taken) << c << "," << r;
                }
            }
        }
    }
}

}  // namespace
}  // namespace picoran
