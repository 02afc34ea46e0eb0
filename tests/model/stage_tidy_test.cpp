/*
 * Checks the operations that change block kinds and shades across one stage: joining minis into
 * horizontal or vertical pairs, cutting long blocks back into minis, and switching shades between
 * the two point values. A StageBuilder sets up the cells, and a Recorder collects the cells that
 * the operation reports through its callback, so that the order of the reports is tested along
 * with the resulting cells. Joining and cutting are also run one after the other on random stages,
 * where they must cancel out.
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

TEST(TidyIntoYoko, PairsRunsGreedilyFromTheLeftAndReportsLeftFirst) {
    StageBuilder b;
    // Five equal minis pair up as columns 3-4 and 5-6; column 7 has no partner left, stays a mini
    // and is not reported.
    for (int c = 3; c <= 7; ++c) b.Mini(c, 4, 2, 3);
    Recorder rec;
    TidyIntoYoko(b.doc, b.stage(), rec.Callback());
    EXPECT_EQ(rec.cells, (CellList{{3, 4}, {4, 4}, {5, 4}, {6, 4}}));
    const int expected[] = {ckYokoLeft, ckYokoRight, ckYokoLeft, ckYokoRight, ckMini};
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(b.Kind(c, 4), expected[c - 3]) << c;
    EXPECT_EQ(b.Color(5, 4), 2);
    EXPECT_EQ(b.Shade(5, 4), 3);
}

TEST(TidyIntoYoko, JoinsOnlyEqualNonEmptyMinis) {
    StageBuilder b;
    b.Mini(0, 0, 1, 2);  // same colour, one-point and zero-point shade
    b.Mini(1, 0, 1, 7);
    b.Mini(0, 1, 1, 2);  // different colours
    b.Mini(1, 1, 2, 2);
    // Colour and shade match here, but the neighbour is already half of a block, and joining it
    // would tear that block apart.
    b.Mini(4, 2, 3, 3);  // beside the left cell of an equal horizontal block
    b.Yoko(5, 2, 3, 3);
    b.Mini(0, 3, kBlack, 9);  // black joins like any colour
    b.Mini(1, 3, kBlack, 9);
    b.Put(0, 5, NoColor, 4, ckMini);  // empty cells never join
    b.Put(1, 5, NoColor, 4, ckMini);
    b.Mini(22, 6, 0, 0);  // the last column can be a right cell
    b.Mini(23, 6, 0, 0);
    TidyIntoYoko(b.doc, b.stage());
    EXPECT_EQ(b.Kind(0, 0), ckMini);
    EXPECT_EQ(b.Kind(0, 1), ckMini);
    EXPECT_EQ(b.Kind(4, 2), ckMini);
    EXPECT_EQ(b.Kind(5, 2), ckYokoLeft);
    EXPECT_EQ(b.Kind(0, 3), ckYokoLeft);
    EXPECT_EQ(b.Kind(1, 3), ckYokoRight);
    EXPECT_EQ(b.Kind(0, 5), ckMini);
    EXPECT_EQ(b.Kind(1, 5), ckMini);
    EXPECT_EQ(b.Kind(22, 6), ckYokoLeft);
    EXPECT_EQ(b.Kind(23, 6), ckYokoRight);
}

TEST(TidyIntoTate, PairsGreedilyFromTheTopColumnByColumn) {
    StageBuilder b;
    // Rows 20 to 23 give the pairs 20-21 and 22-23, so the last row can be a bottom cell. The pair
    // in column 7 is reported after these although it lies higher up, since columns go first.
    for (int r = 20; r <= 23; ++r) b.Mini(6, r, 5, 8);
    b.Mini(7, 0, 5, 8);
    b.Mini(7, 1, 5, 8);
    b.Mini(2, 9, 4, 1);  // odd run of three: the last stays a mini
    b.Mini(2, 10, 4, 1);
    b.Mini(2, 11, 4, 1);
    Recorder rec;
    TidyIntoTate(b.doc, b.stage(), rec.Callback());
    EXPECT_EQ(rec.cells,
              (CellList{{2, 9}, {2, 10}, {6, 20}, {6, 21}, {6, 22}, {6, 23}, {7, 0}, {7, 1}}));
    EXPECT_EQ(b.Kind(6, 22), ckTateTop);
    EXPECT_EQ(b.Kind(6, 23), ckTateBottom);
    EXPECT_EQ(b.Kind(2, 11), ckMini);
    EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
}

TEST(MakeAllMini, CutsEveryNonEmptyLongBlock) {
    StageBuilder b;
    b.Tate(2, 5, 6, 4);
    b.Yoko(10, 10, 7, 9);
    b.Put(0, 0, NoColor, -1, ckYokoLeft);  // the eraser's empty pair keeps its kinds
    b.Put(1, 0, NoColor, -1, ckYokoRight);
    Recorder rec;
    MakeAllMini(b.doc, b.stage(), rec.Callback());
    EXPECT_EQ(rec.cells, (CellList{{2, 5}, {2, 6}, {10, 10}, {11, 10}}));
    EXPECT_EQ(b.Kind(2, 5), ckMini);
    EXPECT_EQ(b.Kind(2, 6), ckMini);
    // Cutting changes the kind alone; the lower half keeps the block's colour and shade.
    EXPECT_EQ(b.Color(2, 6), 6);
    EXPECT_EQ(b.Shade(2, 6), 4);
    EXPECT_EQ(b.Kind(0, 0), ckYokoLeft);
}

TEST(TidyThenMakeAllMini, RestoresAStageOfMinis) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        StageBuilder b;
        // The stage must start with minis only: MakeAllMini also cuts blocks that were long before
        // the tidying, and the stage would not come back equal.
        test::FillRandomStage(b, rng, /*minisOnly=*/true);
        const StagePlanes before = CopyStage(b.doc, b.stage());
        TidyIntoYoko(b.doc, b.stage());
        EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
        MakeAllMini(b.doc, b.stage());
        EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before) << "round " << round;
        // The check above has shown the stage to be back at its start, so the vertical round trip
        // can use the same builder.
        TidyIntoTate(b.doc, b.stage());
        EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
        MakeAllMini(b.doc, b.stage());
        EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before) << "round " << round;
    }
}

TEST(SetAllPoints, ChangesShadesOfColouredBlocksAndReportsEachOne) {
    StageBuilder b;
    b.Mini(0, 0, 0, 0);
    b.Mini(0, 1, 0, 7);
    b.Mini(1, 0, 3, 9);
    b.Mini(1, 1, 3, 3);
    b.Mini(2, 0, kBlack, 0);
    b.Mini(2, 1, kBlack, 5);
    b.Put(3, 0, NoColor, 2, ckMini);
    b.Yoko(5, 5, 1, 4);

    // Each operation gets its own copy of the mixed shades, so the second does not see what the
    // first one changed.
    StageBuilder zero = b;
    Recorder rec;
    SetAllZeroPoint(zero.doc, zero.stage(), rec.Callback());
    // Coloured cells are reported even if their shade already fits, such as (0, 1) with shade 7;
    // black and empty cells are not.
    EXPECT_EQ(rec.cells, (CellList{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {5, 5}, {6, 5}}));
    // Shades 0 to 4 are one-point and 5 to 9 zero-point, with partners 5 apart: 0 becomes 5 and 3
    // becomes 8, while 7 and 9 stay.
    EXPECT_EQ(zero.Shade(0, 0), 5);
    EXPECT_EQ(zero.Shade(0, 1), 7);
    EXPECT_EQ(zero.Shade(1, 0), 9);
    EXPECT_EQ(zero.Shade(1, 1), 8);
    EXPECT_EQ(zero.Shade(2, 0), 0);  // black keeps its shade
    EXPECT_EQ(zero.Shade(3, 0), 2);  // empty cells are skipped
    EXPECT_EQ(zero.Shade(5, 5), 9);
    EXPECT_EQ(zero.Shade(6, 5), 9);

    StageBuilder one = b;
    // The recorder is used again, and without this the count below would include the first
    // operation's six cells.
    rec.cells.clear();
    SetAllOnePoint(one.doc, one.stage(), rec.Callback());
    EXPECT_EQ(rec.cells.size(), 6u);
    EXPECT_EQ(one.Shade(0, 0), 0);
    // The other direction takes 5 off: 7 becomes 2 and 9 becomes 4, while 0 and 3 stay.
    EXPECT_EQ(one.Shade(0, 1), 2);
    EXPECT_EQ(one.Shade(1, 0), 4);
    EXPECT_EQ(one.Shade(1, 1), 3);
    EXPECT_EQ(one.Shade(2, 1), 5);
    EXPECT_EQ(one.Shade(5, 5), 4);
}

TEST(StageOperations, EmptyStageReportsNothingAndStaysEmpty) {
    using Op = void (*)(StageDocument&, int, const CellWritten&);
    // The list needs all five functions to have exactly the same type. A call through a pointer
    // has no default arguments, so the callback is passed explicitly.
    for (Op op : {&TidyIntoYoko, &TidyIntoTate, &MakeAllMini, &SetAllZeroPoint, &SetAllOnePoint}) {
        StageBuilder b;
        const StagePlanes before = CopyStage(b.doc, b.stage());
        Recorder rec;
        op(b.doc, b.stage(), rec.Callback());
        EXPECT_TRUE(rec.cells.empty());
        EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before);
    }
}

}  // namespace
}  // namespace picoran
