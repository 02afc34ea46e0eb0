/*
 * Checks ShiftUp and ShiftDown, which move a stage by one row, drop the row pushed off the grid
 * and empty the row opened on the other side. A vertical block cut at the edge leaves its
 * remaining half as a mini, since a half without its partner would break the block structure. The
 * tests cover placed blocks, the order of reported cells, and a shift up and back down on random
 * stages.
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

// Asks for all three empty codes. A colourless cell that still has a long-block kind does not
// count as empty.
bool RowIsEmpty(const StageBuilder& b, int row) {
    for (int c = 0; c < kGridSize; ++c)
        if (b.Color(c, row) != NoColor || b.Shade(c, row) != -1 || b.Kind(c, row) != ckMini)
            return false;
    return true;
}

TEST(ShiftUp, MovesBlocksUpLosingRowZero) {
    StageBuilder b;
    b.Tate(5, 0, 3, 8);   // cut: its lower cell stays as a mini
    b.Tate(6, 10, 1, 2);  // moves whole
    b.Yoko(8, 0, 2, 2);   // lost whole
    b.Mini(9, 23, 4, 4);
    ShiftUp(b.doc, b.stage());
    EXPECT_EQ(b.Kind(5, 0), ckMini);
    EXPECT_EQ(b.Color(5, 0), 3);
    EXPECT_EQ(b.Shade(5, 0), 8);
    EXPECT_EQ(b.Kind(6, 9), ckTateTop);
    EXPECT_EQ(b.Kind(6, 10), ckTateBottom);
    EXPECT_EQ(b.Color(8, 0), NoColor);
    EXPECT_EQ(b.Color(9, 0), NoColor);
    EXPECT_EQ(b.Color(9, 22), 4);
    EXPECT_TRUE(RowIsEmpty(b, 23));
    EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
}

TEST(ShiftDown, MovesBlocksDownLosingRowTwentyThree) {
    StageBuilder b;
    b.Tate(5, 22, 3, 8);
    b.Tate(6, 10, 1, 2);
    b.Yoko(8, 23, 2, 2);
    ShiftDown(b.doc, b.stage());
    // The bottom half at row 23 is pushed off, and the top half moves from 22 to 23 and becomes a
    // mini.
    EXPECT_EQ(b.Kind(5, 23), ckMini);
    EXPECT_EQ(b.Color(5, 23), 3);
    EXPECT_EQ(b.Kind(6, 11), ckTateTop);
    EXPECT_EQ(b.Kind(6, 12), ckTateBottom);
    EXPECT_EQ(b.Color(8, 23), NoColor);
    EXPECT_EQ(b.Color(9, 23), NoColor);
    EXPECT_TRUE(RowIsEmpty(b, 0));
    EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
}

TEST(Shifts, ReportTheCopiesThenEachColumnsEdgeCells) {
    StageBuilder b;
    b.Tate(0, 0, 3, 8);
    Recorder rec;
    ShiftUp(b.doc, b.stage(), rec.Callback());
    // 24 columns of 23 copied cells make 552, then come 24 emptied edge cells and one extra report
    // for the cut block: 577.
    ASSERT_EQ(rec.cells.size(), 24u * 23u + 24u + 1u);
    EXPECT_EQ(rec.cells[0], std::make_pair(0, 0));
    EXPECT_EQ(rec.cells[22], std::make_pair(0, 22));
    EXPECT_EQ(rec.cells[23], std::make_pair(1, 0));
    // Index of the first report after the copies.
    const std::size_t tail = 24u * 23u;
    EXPECT_EQ(rec.cells[tail], std::make_pair(0, 23));
    EXPECT_EQ(rec.cells[tail + 1], std::make_pair(0, 0));  // the cut lower cell
    EXPECT_EQ(rec.cells[tail + 2], std::make_pair(1, 23));

    StageBuilder d;
    d.Tate(1, 22, 3, 8);
    rec.cells.clear();
    ShiftDown(d.doc, d.stage(), rec.Callback());
    // Shifting down copies from the bottom row upward, so that in place each row is read before it
    // is overwritten.
    EXPECT_EQ(rec.cells[0], std::make_pair(0, 23));
    EXPECT_EQ(rec.cells[22], std::make_pair(0, 1));
    EXPECT_EQ(rec.cells[tail], std::make_pair(0, 0));
    // Column 0 has no cut block and gives one report. Column 1 gives two, its emptied top cell and
    // then the remaining half at row 23.
    EXPECT_EQ(rec.cells[tail + 1], std::make_pair(1, 0));
    EXPECT_EQ(rec.cells[tail + 2], std::make_pair(1, 23));
    EXPECT_EQ(rec.cells.size(), tail + 25u);
}

TEST(Shifts, UpThenDownRestoresRowsOneToTwentyThree) {
    std::mt19937 rng(5);
    for (int round = 0; round < 20; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        const StagePlanes before = CopyStage(b.doc, b.stage());
        // Row 0 is lost here and row 23 becomes empty, so the shift down pushes off nothing but an
        // empty row and cuts no further block.
        ShiftUp(b.doc, b.stage());
        ShiftDown(b.doc, b.stage());
        const StagePlanes after = CopyStage(b.doc, b.stage());
        EXPECT_TRUE(RowIsEmpty(b, 0));
        for (int c = 0; c < kGridSize; ++c) {
            for (int r = 1; r < kGridSize; ++r) {
                // A top half at row 0 means its bottom half was at row 1. That cell went up to row
                // 0 as a mini and came back as one, with colour and shade kept.
                if (r == 1 && before.Kinds[c][0] == ckTateTop) {
                    // The cut vertical block: its lower cell is now a mini.
                    EXPECT_EQ(after.Kinds[c][1], ckMini);
                    EXPECT_EQ(after.Colors[c][1], before.Colors[c][1]);
                    EXPECT_EQ(after.Shades[c][1], before.Shades[c][1]);
                } else {
                    EXPECT_TRUE(test::SameCell(after, before, c, r)) << c << "," << r;
                }
            }
        }
        EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
    }
}

}  // namespace
}  // namespace picoran
