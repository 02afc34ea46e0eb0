/*
 * Checks the edits a click makes on a stage: placing or erasing a block, switching its points and
 * picking it up. The tests build a small stage, sometimes with damaged cells, run the edits with a
 * Recorder as the callback, and compare the cells and the order in which they were reported. An
 * edit that cuts an existing block has to turn the half left over into a mini, so
 * BlockStructureFault looks over the stage afterwards. The random test at the end does this for
 * long mixed runs, comparing copies of the stage with the reports.
 */
#include "model/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>

#include "model/block_structure.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::CellList;
using test::Recorder;
using test::StageBuilder;

TEST(Reach, LongBlocksNeverReachThePastEdge) {
    struct Case {
        BlockShape shape;
        int c, r;
        bool inReach;
    };
    // The anchor is the left or top cell, so a long block may start at 22 at the latest: it then
    // covers 22 and 23. A shape value outside the enum is refused as well.
    const Case cases[] = {
        {shYoko, 22, 23, true}, {shYoko, 23, 0, false}, {shYoko, -1, 0, false},
        {shTate, 23, 22, true}, {shTate, 0, 23, false}, {shTate, 0, -1, false},
        {shMini, 23, 23, true}, {shMini, 24, 0, false}, {static_cast<BlockShape>(3), 0, 0, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(InReach(k.shape, k.c, k.r), k.inReach)
            << int(k.shape) << " " << k.c << "," << k.r;
    EXPECT_EQ(FootprintOf(shYoko).columns, 2);
    EXPECT_EQ(FootprintOf(shYoko).rows, 1);
    EXPECT_EQ(FootprintOf(shTate).columns, 1);
    EXPECT_EQ(FootprintOf(shTate).rows, 2);
    EXPECT_EQ(FootprintOf(shMini).columns, 1);
    EXPECT_EQ(FootprintOf(shMini).rows, 1);
}

// Every shape placed over every kind of neighbour it can cut, with the cells
// reported: cut partners first, in the fixed order, then the covered cells.
struct PlaceCase {
    const char* name;
    BlockShape shape;
    std::function<void(StageBuilder&)> setup;
    CellList reported;
    CellList cutToMini;  // partners that keep their colour 1, shade 6
};

TEST(PlaceBlock, BreaksUpTheBlocksItCutsInOrder) {
    const int c = 5, r = 7;
    // In the first case a tate at (6, 7) and (6, 8) loses its top half to the yoko on (5, 7) and
    // (6, 7). The leftover (6, 8) is reported first and becomes a mini, then the two covered cells
    // follow. Placing the same shape on the same cells leaves no half over, so only the covered
    // cells are reported.
    const PlaceCase cases[] = {
        {"yoko over tate top beside",
         shYoko,
         [&](auto& b) { b.Tate(c + 1, r, 1, 6); },
         {{6, 8}, {5, 7}, {6, 7}},
         {{6, 8}}},
        {"yoko over tate bottom beside",
         shYoko,
         [&](auto& b) { b.Tate(c + 1, r - 1, 1, 6); },
         {{6, 6}, {5, 7}, {6, 7}},
         {{6, 6}}},
        {"yoko over yoko left beside",
         shYoko,
         [&](auto& b) { b.Yoko(c + 1, r, 1, 6); },
         {{7, 7}, {5, 7}, {6, 7}},
         {{7, 7}}},
        {"yoko over tate top at anchor",
         shYoko,
         [&](auto& b) { b.Tate(c, r, 1, 6); },
         {{5, 8}, {5, 7}, {6, 7}},
         {{5, 8}}},
        {"yoko over tate bottom at anchor",
         shYoko,
         [&](auto& b) { b.Tate(c, r - 1, 1, 6); },
         {{5, 6}, {5, 7}, {6, 7}},
         {{5, 6}}},
        {"yoko over yoko right at anchor",
         shYoko,
         [&](auto& b) { b.Yoko(c - 1, r, 1, 6); },
         {{4, 7}, {5, 7}, {6, 7}},
         {{4, 7}}},
        {"yoko cuts beside before anchor",
         shYoko,
         [&](auto& b) {
             // The anchor hits the right half of a yoko and the cell beside it the top of a tate.
             // The partner of the second cell, (6, 8), must be reported before the anchor's
             // partner (4, 7), which fixes the order of the two cuts.
             b.Yoko(c - 1, r, 1, 6);
             b.Tate(c + 1, r, 1, 6);
         },
         {{6, 8}, {4, 7}, {5, 7}, {6, 7}},
         {{6, 8}, {4, 7}}},
        {"yoko over the same yoko",
         shYoko,
         [&](auto& b) { b.Yoko(c, r, 1, 6); },
         {{5, 7}, {6, 7}},
         {}},
        {"tate over tate top below",
         shTate,
         [&](auto& b) { b.Tate(c, r + 1, 1, 6); },
         {{5, 9}, {5, 7}, {5, 8}},
         {{5, 9}}},
        {"tate over yoko left below",
         shTate,
         [&](auto& b) { b.Yoko(c, r + 1, 1, 6); },
         {{6, 8}, {5, 7}, {5, 8}},
         {{6, 8}}},
        {"tate over yoko right below",
         shTate,
         [&](auto& b) { b.Yoko(c - 1, r + 1, 1, 6); },
         {{4, 8}, {5, 7}, {5, 8}},
         {{4, 8}}},
        {"tate over tate bottom at anchor",
         shTate,
         [&](auto& b) { b.Tate(c, r - 1, 1, 6); },
         {{5, 6}, {5, 7}, {5, 8}},
         {{5, 6}}},
        {"tate over yoko left at anchor",
         shTate,
         [&](auto& b) { b.Yoko(c, r, 1, 6); },
         {{6, 7}, {5, 7}, {5, 8}},
         {{6, 7}}},
        {"tate over yoko right at anchor",
         shTate,
         [&](auto& b) { b.Yoko(c - 1, r, 1, 6); },
         {{4, 7}, {5, 7}, {5, 8}},
         {{4, 7}}},
        {"tate cuts below before anchor",
         shTate,
         [&](auto& b) {
             // The same rule for an upright brush: the block under the second cell (5, 8) gives up
             // (4, 8) before the one at the anchor gives up (6, 7).
             b.Yoko(c, r, 1, 6);
             b.Yoko(c - 1, r + 1, 1, 6);
         },
         {{4, 8}, {6, 7}, {5, 7}, {5, 8}},
         {{4, 8}, {6, 7}}},
        {"tate over the same tate",
         shTate,
         [&](auto& b) { b.Tate(c, r, 1, 6); },
         {{5, 7}, {5, 8}},
         {}},
        {"mini over tate top",
         shMini,
         [&](auto& b) { b.Tate(c, r, 1, 6); },
         {{5, 8}, {5, 7}},
         {{5, 8}}},
        {"mini over tate bottom",
         shMini,
         [&](auto& b) { b.Tate(c, r - 1, 1, 6); },
         {{5, 6}, {5, 7}},
         {{5, 6}}},
        {"mini over yoko left",
         shMini,
         [&](auto& b) { b.Yoko(c, r, 1, 6); },
         {{6, 7}, {5, 7}},
         {{6, 7}}},
        {"mini over yoko right",
         shMini,
         [&](auto& b) { b.Yoko(c - 1, r, 1, 6); },
         {{4, 7}, {5, 7}},
         {{4, 7}}},
        {"mini over mini", shMini, [&](auto& b) { b.Mini(c, r, 1, 6); }, {{5, 7}}, {}},
    };
    for (const PlaceCase& k : cases) {
        SCOPED_TRACE(k.name);
        StageBuilder b;
        k.setup(b);
        Recorder rec;
        // Colour 0 and shade 2 differ from the 1 and 6 of the old blocks, so a surviving half
        // can't be mistaken for a painted one.
        const Brush brush{k.shape, 0, 2};
        ASSERT_TRUE(PlaceBlock(b.doc, b.stage(), brush, c, r, rec.Callback()));
        EXPECT_EQ(rec.cells, k.reported);
        for (const auto& [mc, mr] : k.cutToMini) {
            EXPECT_EQ(b.Kind(mc, mr), ckMini);
            EXPECT_EQ(b.Color(mc, mr), 1);
            EXPECT_EQ(b.Shade(mc, mr), 6);
        }
        EXPECT_EQ(b.Color(c, r), 0);
        EXPECT_EQ(b.Shade(c, r), 2);
        // The lists name just the expected cells; this check also finds a half left without its
        // partner elsewhere on the stage.
        EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
    }
}

TEST(PlaceBlock, WritesTheKindsOfTheShape) {
    StageBuilder b;
    // Column 22 and row 23 are the last place a yoko fits. No callback is given here, so placing
    // must work without one.
    ASSERT_TRUE(PlaceBlock(b.doc, b.stage(), {shYoko, 3, 7}, 22, 23));
    EXPECT_EQ(b.Kind(22, 23), ckYokoLeft);
    EXPECT_EQ(b.Kind(23, 23), ckYokoRight);
    EXPECT_EQ(b.Shade(23, 23), 7);
    ASSERT_TRUE(PlaceBlock(b.doc, b.stage(), {shTate, kBlack, 5}, 0, 22));
    EXPECT_EQ(b.Kind(0, 22), ckTateTop);
    EXPECT_EQ(b.Kind(0, 23), ckTateBottom);
    EXPECT_EQ(b.Color(0, 23), kBlack);
}

TEST(PlaceBlock, OutOfReachChangesNothing) {
    StageBuilder b;
    // A yoko written up to the edge would overwrite this mini before failing, so reach must be
    // settled before any write or report.
    b.Mini(23, 4, 2, 2);
    const StagePlanes before = CopyStage(b.doc, b.stage());
    Recorder rec;
    EXPECT_FALSE(PlaceBlock(b.doc, b.stage(), {shYoko, 0, 0}, 23, 4, rec.Callback()));
    EXPECT_FALSE(PlaceBlock(b.doc, b.stage(), {shTate, 0, 0}, 4, 23, rec.Callback()));
    EXPECT_FALSE(PlaceBlock(b.doc, b.stage(), {shMini, 0, 0}, -1, 0, rec.Callback()));
    EXPECT_TRUE(rec.cells.empty());
    EXPECT_TRUE(CopyStage(b.doc, b.stage()) == before);
}

// Over empty mini cells the eraser of any shape has nothing to do: the bytes
// stay, whatever shade the empty cells hold (files hold 0 there).
TEST(PlaceBlock, EraserOverEmptyMiniCellsWritesNothing) {
    for (const BlockShape shape : {shMini, shYoko, shTate}) {
        StageBuilder b;
        StagePlanes cells = CopyStage(b.doc, b.stage());
        // The eraser otherwise writes shade -1, so a 0 here makes a write visible; a long shape
        // would also change the kinds. The call still returns true, which means in reach, not
        // changed.
        cells.Shades[5][5] = 0;
        RestoreStage(b.doc, b.stage(), cells);
        EXPECT_TRUE(PlaceBlock(b.doc, b.stage(), Brush{shape, NoColor, -1}, 5, 5, {}));
        EXPECT_TRUE(CopyStage(b.doc, b.stage()) == cells) << int(shape);
    }
}

TEST(PlaceBlock, EraserEmptiesTheFootprintWithTheShapesKinds) {
    StageBuilder b;
    b.Yoko(0, 1, 4, 4);
    Recorder rec;
    ASSERT_TRUE(PlaceBlock(b.doc, b.stage(), Brush{shTate, NoColor, -1}, 0, 0, rec.Callback()));
    EXPECT_EQ(rec.cells, (CellList{{1, 1}, {0, 0}, {0, 1}}));
    // Erasing writes NoColor, shade -1 and the kinds of the brush's shape, so an empty cell can
    // still be half of a pair. The other half of the cut yoko keeps its colour 4 and turns into a
    // mini.
    EXPECT_EQ(b.Color(0, 0), NoColor);
    EXPECT_EQ(b.Shade(0, 0), -1);
    EXPECT_EQ(b.Kind(0, 0), ckTateTop);
    EXPECT_EQ(b.Color(0, 1), NoColor);
    EXPECT_EQ(b.Kind(0, 1), ckTateBottom);
    EXPECT_EQ(b.Kind(1, 1), ckMini);
    EXPECT_EQ(b.Color(1, 1), 4);

    // A later block over half of the erased pair resets the other empty half.
    rec.cells.clear();
    ASSERT_TRUE(PlaceBlock(b.doc, b.stage(), Brush{shMini, 2, 2}, 0, 1, rec.Callback()));
    EXPECT_EQ(rec.cells, (CellList{{0, 0}, {0, 1}}));
    EXPECT_EQ(b.Kind(0, 0), ckMini);
    EXPECT_EQ(b.Color(0, 0), NoColor);
}

TEST(PlaceBlock, DraggingAYokoBrushLeavesMinisAndOneBlock) {
    StageBuilder b;
    // Each new block covers the right half of the one before and cuts off its left half, which
    // turns into a mini of the same colour. After column 5 that leaves minis at 0 to 4 and the
    // last block at 5 and 6.
    for (int col = 0; col <= 5; ++col) PlaceBlock(b.doc, b.stage(), {shYoko, 6, 3}, col, 0);
    for (int col = 0; col <= 4; ++col) EXPECT_EQ(b.Kind(col, 0), ckMini) << col;
    EXPECT_EQ(b.Kind(5, 0), ckYokoLeft);
    EXPECT_EQ(b.Kind(6, 0), ckYokoRight);
    EXPECT_EQ(b.Color(0, 0), 6);
    EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
}

TEST(PlaceBlock, DamagedEdgeHalvesStayInsideTheGrid) {
    StageBuilder b;
    b.Put(23, 23, 1, 1, ckTateTop);  // partner would be below the grid
    b.Put(0, 0, 1, 1, ckYokoRight);  // partner would be left of the grid
    b.Put(22, 5, 1, 1, ckYokoLeft);
    b.Put(23, 5, 1, 1, ckYokoLeft);  // partner of (23, 5) would be column 24
    // The reports of all three calls gather here, and just the covered cells may appear. The
    // missing partners would be at row 24, column -1 and column 24, and using those as indexes
    // would touch foreign memory or cells.
    Recorder rec;
    EXPECT_TRUE(PlaceBlock(b.doc, b.stage(), {shMini, 0, 0}, 23, 23, rec.Callback()));
    EXPECT_TRUE(PlaceBlock(b.doc, b.stage(), {shMini, 0, 0}, 0, 0, rec.Callback()));
    EXPECT_TRUE(PlaceBlock(b.doc, b.stage(), {shYoko, 0, 0}, 22, 5, rec.Callback()));
    EXPECT_EQ(rec.cells, (CellList{{23, 23}, {0, 0}, {22, 5}, {23, 5}}));
}

struct PointCase {
    const char* name;
    std::function<void(StageBuilder&)> setup;
    int clickC, clickR;
    // The expected return value. It is false outside the grid and for empty or black cells; true
    // does not promise a change, as the unknown kind returns true and reports nothing.
    bool acts;
    CellList reported;
    std::vector<std::tuple<int, int, int>> shades;  // column, row, shade afterwards
};

TEST(PointModes, ZeroPointChangesTheWholeBlockAtEitherHalf) {
    // Zero-point shades are the one-point shades plus 5, so 0 becomes 5 and 2 becomes 7. A shade
    // already in the upper run stays as it is and is still reported. A long block changes both
    // halves whichever is clicked, with the clicked half reported first.
    const PointCase cases[] = {
        {"mini one-point", [](auto& b) { b.Mini(3, 3, 2, 2); }, 3, 3, true, {{3, 3}}, {{3, 3, 7}}},
        {"mini already zero-point",
         [](auto& b) { b.Mini(3, 3, 2, 7); },
         3,
         3,
         true,
         {{3, 3}},
         {{3, 3, 7}}},
        {"tate top",
         [](auto& b) { b.Tate(3, 3, 2, 0); },
         3,
         3,
         true,
         {{3, 3}, {3, 4}},
         {{3, 3, 5}, {3, 4, 5}}},
        {"tate bottom",
         [](auto& b) { b.Tate(3, 3, 2, 0); },
         3,
         4,
         true,
         {{3, 4}, {3, 3}},
         {{3, 3, 5}, {3, 4, 5}}},
        {"yoko left",
         [](auto& b) { b.Yoko(3, 3, 2, 1); },
         3,
         3,
         true,
         {{3, 3}, {4, 3}},
         {{3, 3, 6}, {4, 3, 6}}},
        {"yoko right",
         [](auto& b) { b.Yoko(3, 3, 2, 1); },
         4,
         3,
         true,
         {{4, 3}, {3, 3}},
         {{3, 3, 6}, {4, 3, 6}}},
        {"black", [](auto& b) { b.Mini(3, 3, kBlack, 0); }, 3, 3, false, {}, {{3, 3, 0}}},
        {"empty", [](auto& b) { b.Put(3, 3, NoColor, 2, ckMini); }, 3, 3, false, {}, {{3, 3, 2}}},
        {"outside the grid", [](auto&) {}, 24, 3, false, {}, {}},
        {"lone top half at the bottom edge",
         [](auto& b) { b.Put(3, 23, 2, 2, ckTateTop); },
         3,
         23,
         true,
         {{3, 23}},
         {{3, 23, 7}}},
        {"unknown kind", [](auto& b) { b.Put(3, 3, 2, 2, 9); }, 3, 3, true, {}, {{3, 3, 2}}},
        // A black block never changes its shade, also where a lone half's
        // partner would be.
        {"lone left half beside a black block",
         [](auto& b) {
             b.Put(3, 3, 2, 2, ckYokoLeft);
             b.Mini(4, 3, kBlack, 0);
         },
         3,
         3,
         true,
         {{3, 3}},
         {{3, 3, 7}, {4, 3, 0}}},
    };
    for (const PointCase& k : cases) {
        SCOPED_TRACE(k.name);
        StageBuilder b;
        k.setup(b);
        Recorder rec;
        EXPECT_EQ(ZeroPointAt(b.doc, b.stage(), k.clickC, k.clickR, rec.Callback()), k.acts);
        EXPECT_EQ(rec.cells, k.reported);
        for (const auto& [sc, sr, shade] : k.shades) EXPECT_EQ(b.Shade(sc, sr), shade);
    }
}

TEST(PointModes, OnePointSubtractsFiveWhereItCan) {
    StageBuilder b;
    b.Mini(0, 0, 1, 9);
    b.Mini(1, 0, 1, 3);
    b.Yoko(2, 0, 1, 5);
    b.Mini(4, 0, kBlack, 5);
    // 9 becomes 4 and 3 stays, as taking 5 away would give -2; the call returns true for both.
    // Column 3 is the right half of the yoko that starts at column 2, so both halves go from 5 to
    // 0. Black is refused even at shade 5.
    EXPECT_TRUE(OnePointAt(b.doc, b.stage(), 0, 0));
    EXPECT_TRUE(OnePointAt(b.doc, b.stage(), 1, 0));
    EXPECT_TRUE(OnePointAt(b.doc, b.stage(), 3, 0));
    EXPECT_FALSE(OnePointAt(b.doc, b.stage(), 4, 0));
    EXPECT_EQ(b.Shade(0, 0), 4);
    EXPECT_EQ(b.Shade(1, 0), 3);
    EXPECT_EQ(b.Shade(2, 0), 0);
    EXPECT_EQ(b.Shade(3, 0), 0);
    EXPECT_EQ(b.Shade(4, 0), 5);
}

TEST(Pick, TakesTheBlockOrTheEraserOrNothing) {
    StageBuilder b;
    b.Tate(2, 2, 4, 8);
    b.Yoko(5, 5, 0, 1);
    b.Mini(7, 7, kBlack, 0);
    b.Mini(8, 8, kBlack, 2);  // no such black tile
    b.Mini(9, 9, 12, 2);      // damaged colour
    b.Mini(10, 10, 3, 10);    // damaged shade
    b.Put(11, 11, 3, 3, 6);   // damaged kind
    // An empty cell picks the eraser even though it holds a long block's kind and a shade.
    b.Put(12, 12, NoColor, 4, ckYokoLeft);
    struct Case {
        int c, r;
        PickAction action;
        BlockShape shape;
        int color, shade;
    };
    const Case cases[] = {
        {2, 3, PickAction::Block, shTate, 4, 8},
        {2, 2, PickAction::Block, shTate, 4, 8},
        {6, 5, PickAction::Block, shYoko, 0, 1},
        {7, 7, PickAction::Block, shMini, kBlack, 0},
        {12, 12, PickAction::Eraser, shMini, NoColor, -1},
        {8, 8, PickAction::Nothing, shMini, 0, 0},
        {9, 9, PickAction::Nothing, shMini, 0, 0},
        {10, 10, PickAction::Nothing, shMini, 0, 0},
        {11, 11, PickAction::Nothing, shMini, 0, 0},
        {-1, 0, PickAction::Nothing, shMini, 0, 0},
        {0, 24, PickAction::Nothing, shMini, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.c) + "," + std::to_string(k.r));
        const Pick pick = PickAt(b.doc, b.stage(), k.c, k.r);
        EXPECT_EQ(pick.action, k.action);
        // Shape, colour and shade are compared only for a block; in the other rows of the table
        // they are fillers.
        if (k.action != PickAction::Block) continue;
        EXPECT_EQ(pick.shape, k.shape);
        EXPECT_EQ(pick.color, k.color);
        EXPECT_EQ(pick.shade, k.shade);
    }

    const Brush brush{shTate, 1, 1};
    // The eraser takes over only colour and shade and keeps the brush's tate shape, a block
    // replaces all three, and a pick of nothing leaves the brush as it was.
    EXPECT_EQ(ApplyPick(brush, PickAt(b.doc, b.stage(), 12, 12)), (Brush{shTate, NoColor, -1}));
    EXPECT_EQ(ApplyPick(brush, PickAt(b.doc, b.stage(), 6, 5)), (Brush{shYoko, 0, 1}));
    EXPECT_EQ(ApplyPick(brush, PickAt(b.doc, b.stage(), 8, 8)), brush);
}

TEST(Pick, SelectableTilesExcludeTheBlackCrosses) {
    EXPECT_TRUE(IsSelectableTile(kBlack, 0));
    // Shades 1 to 4 exist for other colours, as (8, 3) shows below, but not for black.
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(IsSelectableTile(kBlack, s)) << s;
    for (int s = 5; s <= 9; ++s) EXPECT_TRUE(IsSelectableTile(kBlack, s)) << s;
    EXPECT_TRUE(IsSelectableTile(8, 3));
    EXPECT_FALSE(IsSelectableTile(-1, -1));
    EXPECT_FALSE(IsSelectableTile(0, 10));
}

// Random placements, erasures and point changes never leave a lone half on a
// sound stage, and every changed cell is reported.
TEST(Placement, SoundStagesStaySound) {
    // The fixed seed repeats the same run with one standard library; the distributions may map the
    // numbers differently in another.
    std::mt19937 rng(21);
    std::uniform_int_distribution<int> cell(0, kGridSize - 1);
    std::uniform_int_distribution<int> shape(0, 2);
    std::uniform_int_distribution<int> color(-1, kBlack);
    std::uniform_int_distribution<int> shade(0, 9);
    // 0 and 1 choose the point changes and 2 to 5 a placement, so about four in six steps place or
    // erase.
    std::uniform_int_distribution<int> what(0, 5);
    for (int round = 0; round < 10; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        for (int step = 0; step < 200; ++step) {
            const StagePlanes before = CopyStage(b.doc, b.stage());
            // The cell may be out of reach for the drawn shape, or empty for a point change. Such
            // calls change nothing, so their results are ignored and the checks below still hold.
            const int c = cell(rng), r = cell(rng);
            Recorder rec;
            const int w = what(rng);
            if (w == 0) {
                ZeroPointAt(b.doc, b.stage(), c, r, rec.Callback());
            } else if (w == 1) {
                OnePointAt(b.doc, b.stage(), c, r, rec.Callback());
            } else {
                const int k = color(rng);
                const Brush brush{static_cast<BlockShape>(shape(rng)), k,
                                  k == NoColor ? -1 : shade(rng)};
                PlaceBlock(b.doc, b.stage(), brush, c, r, rec.Callback());
            }
            ASSERT_EQ(BlockStructureFault(b.doc, b.stage()), "") << "round " << round;
            const StagePlanes after = CopyStage(b.doc, b.stage());
            for (int x = 0; x < kGridSize; ++x) {
                for (int y = 0; y < kGridSize; ++y) {
                    // Works one way only: a changed cell must be in the reports, but a report
                    // without a change is allowed, as when a shade already lies in the right run.
                    if (test::SameCell(after, before, x, y)) continue;
                    EXPECT_NE(std::find(rec.cells.begin(), rec.cells.end(), std::make_pair(x, y)),
                              rec.cells.end());
                }
            }
        }
    }
}

}  // namespace
}  // namespace picoran
