#include "model/brush_placements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "model/block_structure.h"
#include "model/stage_cells.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {

void PrintTo(const CellPoint& cell, std::ostream* out) {
    *out << "(" << cell.column << "," << cell.row << ")";
}
void PrintTo(const Placement& placement, std::ostream* out) {
    *out << "shape " << int(placement.shape) << " at ";
    PrintTo(placement.anchor, out);
}

namespace {

using test::StageBuilder;

TEST(LineCells, StepsOneCellAlongTheLongerDirection) {
    const struct {
        CellPoint from, to;
        std::vector<CellPoint> cells;
    } cases[] = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{2, 5}, {5, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{7, 4}, {7, 1}, {{7, 4}, {7, 3}, {7, 2}, {7, 1}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {{1, 0}, {0, 3}, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}},
    };
    for (const auto& k : cases) EXPECT_EQ(LineCells(k.from, k.to), k.cells);
}

// On any line the cells touch each other, one per step of the longer direction.
TEST(LineCells, AreConnectedAndAsManyAsTheLongerDirectionNeeds) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coordinate(-30, 53);
    for (int round = 0; round < 200; ++round) {
        const CellPoint from{coordinate(rng), coordinate(rng)};
        const CellPoint to{coordinate(rng), coordinate(rng)};
        const std::vector<CellPoint> cells = LineCells(from, to);
        ASSERT_EQ(cells.size(), std::size_t(std::max(std::abs(to.column - from.column),
                                                     std::abs(to.row - from.row)) +
                                            1));
        EXPECT_EQ(cells.front(), from);
        EXPECT_EQ(cells.back(), to);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_LE(std::abs(cells[i].column - cells[i - 1].column), 1);
            EXPECT_LE(std::abs(cells[i].row - cells[i - 1].row), 1);
        }
    }
}

// Long blocks pair the cells from the start corner; the cell left over at the
// far edge becomes a mini block rather than crossing the edge.
TEST(RectanglePlacements, PairFromTheStartCornerAndEndInAMiniAtTheFarEdge) {
    const struct {
        const char* name;
        BlockShape shape;
        CellPoint start, end;
        bool outlineOnly;
        std::vector<Placement> placements;
    } cases[] = {
        {"yoko from the left",
         shYoko,
         {2, 1},
         {6, 1},
         false,
         {{shYoko, {2, 1}}, {shYoko, {4, 1}}, {shMini, {6, 1}}}},
        {"yoko from the right",
         shYoko,
         {6, 1},
         {2, 1},
         false,
         {{shYoko, {5, 1}}, {shYoko, {3, 1}}, {shMini, {2, 1}}}},
        {"tate from the bottom",
         shTate,
         {0, 4},
         {0, 2},
         false,
         {{shTate, {0, 3}}, {shMini, {0, 2}}}},
        {"mini square",
         shMini,
         {1, 1},
         {0, 0},
         false,
         {{shMini, {1, 1}}, {shMini, {0, 1}}, {shMini, {1, 0}}, {shMini, {0, 0}}}},
        {"yoko outline: the sides are minis",
         shYoko,
         {0, 0},
         {3, 2},
         true,
         {{shYoko, {0, 0}},
          {shYoko, {2, 0}},
          {shMini, {0, 1}},
          {shMini, {3, 1}},
          {shYoko, {0, 2}},
          {shYoko, {2, 2}}}},
        {"clamped to the grid", shYoko, {-5, 23}, {1, 40}, false, {{shYoko, {0, 23}}}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(RectanglePlacements(k.shape, k.start, k.end, k.outlineOnly), k.placements)
            << k.name;
}

TEST(SymmetricAnchors, MirrorLongBlocksAsTheMirrorCommandsDo) {
    const struct {
        Symmetry symmetry;
        BlockShape shape;
        CellPoint anchor;
        std::vector<CellPoint> anchors;
    } cases[] = {
        {Symmetry::Off, shYoko, {3, 4}, {{3, 4}}},
        {Symmetry::LeftRight, shYoko, {3, 4}, {{3, 4}, {19, 4}}},
        {Symmetry::LeftRight, shYoko, {11, 4}, {{11, 4}}},
        {Symmetry::LeftRight, shTate, {3, 4}, {{3, 4}, {20, 4}}},
        {Symmetry::TopBottom, shTate, {3, 4}, {{3, 4}, {3, 18}}},
        {Symmetry::TopBottom, shYoko, {3, 4}, {{3, 4}, {3, 19}}},
        {Symmetry::Both, shMini, {0, 0}, {{0, 0}, {23, 0}, {0, 23}, {23, 23}}},
        {Symmetry::Both, shYoko, {11, 0}, {{11, 0}, {11, 23}}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(SymmetricAnchors(k.symmetry, k.shape, k.anchor), k.anchors)
            << int(k.symmetry) << " " << int(k.shape);
}

// A ring of red minis around empty cells, with a blue horizontal block inside.
class FillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i <= 6; ++i) {
            b.Mini(i, 0, kRed, 2);
            b.Mini(i, 6, kRed, 2);
            b.Mini(0, i, kRed, 2);
            b.Mini(6, i, kRed, 2);
        }
        b.Yoko(2, 3, kBlue, 1);
    }
    std::vector<CellPoint> Area(CellPoint seed) const { return FillArea(b.doc, b.stage(), seed); }

    static constexpr int kRed = 1;
    static constexpr int kBlue = 3;
    StageBuilder b;
};

TEST_F(FillTest, AreaIsTheConnectedLikeCells) {
    // Inside the ring: 25 cells less the blue block's two.
    EXPECT_EQ(Area({1, 1}).size(), 23u);
    // The ring itself: 24 red minis.
    EXPECT_EQ(Area({0, 0}).size(), 24u);
    // The blue block, whole from either half.
    const std::vector<CellPoint> block{{2, 3}, {3, 3}};
    EXPECT_EQ(Area({3, 3}), block);
    EXPECT_EQ(Area({2, 3}), block);
    // Outside the ring, everything else; outside the grid, nothing.
    EXPECT_EQ(Area({10, 10}).size(), std::size_t(kGridSize * kGridSize - 49));
    EXPECT_TRUE(Area({24, 0}).empty());
}

TEST_F(FillTest, LikenessNeedsTheSameShadeAndShapeButNotTheEmptyCellsKind) {
    b.Mini(4, 3, kBlue, 1);               // a mini beside the block is not part of it
    b.Put(1, 1, NoColor, -1, ckTateTop);  // an empty cell the eraser left is empty
    b.Mini(5, 5, kRed, 3);                // another shade of red is not part of the ring
    EXPECT_EQ(Area({2, 3}).size(), 2u);
    EXPECT_EQ(Area({3, 2}).size(), 21u);
    EXPECT_EQ(Area({6, 6}).size(), 24u);
}

TEST_F(FillTest, FillPlacesTheBrushOverTheAreaAndTheEraserEmptiesIt) {
    const StageDocument before = b.doc;
    ASSERT_TRUE(PlaceBlocks(b.doc, b.stage(), {shMini, 5, 4},
                            FillPlacements(b.doc, b.stage(), shMini, {1, 1}), Symmetry::Off));
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            const bool inside = c > 0 && c < 6 && r > 0 && r < 6 && !(r == 3 && (c == 2 || c == 3));
            if (inside)
                EXPECT_EQ(b.Color(c, r) * 10 + b.Shade(c, r), 54) << c << "," << r;
            else
                EXPECT_TRUE(
                    test::SameCell(CopyStage(b.doc, b.stage()), CopyStage(before, b.stage()), c, r))
                    << c << "," << r;
        }
    PlaceBlocks(b.doc, b.stage(), {shYoko, NoColor, -1},
                FillPlacements(b.doc, b.stage(), shYoko, {0, 0}), Symmetry::Off);
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(b.Color(i, 0), NoColor);
    EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), "");
}

// A random tool, shape, brush and place, as placements.
struct RandomDrawing {
    Brush brush;
    std::vector<Placement> placements;
};

RandomDrawing DrawSomething(const StageDocument& doc, int stage, std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> cell(-2, kGridSize + 1);
    std::uniform_int_distribution<int> color(-1, kBlack - 1);
    std::uniform_int_distribution<int> shade(0, kShadeCount - 1);
    const auto shape = static_cast<BlockShape>(pick(rng) % 3);
    const int k = color(rng);
    const Brush brush{shape, k, k == NoColor ? -1 : shade(rng)};
    const CellPoint a{cell(rng), cell(rng)};
    const CellPoint b{cell(rng), cell(rng)};
    switch (pick(rng) % 4) {
        case 0:
            return {brush, RectanglePlacements(shape, a, b, false)};
        case 1:
            return {brush, RectanglePlacements(shape, a, b, true)};
        case 2:
            return {brush, LinePlacements(shape, a, b)};
        default:
            return {brush, FillPlacements(doc, stage, shape, a)};
    }
}

// Whatever is drawn, under whatever symmetry, over a sound stage, no block is
// left with a lone half.
TEST(DrawingTools, NeverLeaveALoneHalf) {
    std::mt19937 rng(21);
    const Symmetry symmetries[] = {Symmetry::Off, Symmetry::LeftRight, Symmetry::TopBottom,
                                   Symmetry::Both};
    for (int round = 0; round < 300; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        const RandomDrawing drawing = DrawSomething(b.doc, b.stage(), rng);
        PlaceBlocks(b.doc, b.stage(), drawing.brush, drawing.placements, symmetries[round % 4]);
        ASSERT_EQ(BlockStructureFault(b.doc, b.stage()), "") << "round " << round;
    }
}

// Without symmetry a filled rectangle holds the brush's colour and shade in
// each of its cells; outside it only the halves it cut changed, into minis.
TEST(DrawingTools, RectangleChangesItsCellsAndCutsOnlyTheHalvesAcrossItsEdge) {
    std::mt19937 rng(8);
    for (int round = 0; round < 100; ++round) {
        StageBuilder b;
        test::FillRandomStage(b, rng);
        const StagePlanes before = CopyStage(b.doc, b.stage());
        std::uniform_int_distribution<int> cell(0, kGridSize - 1);
        const CellPoint start{cell(rng), cell(rng)};
        const CellPoint end{cell(rng), cell(rng)};
        const Brush brush{static_cast<BlockShape>(round % 3), 6, 3};
        PlaceBlocks(b.doc, b.stage(), brush, RectanglePlacements(brush.shape, start, end, false),
                    Symmetry::Off);
        const StagePlanes after = CopyStage(b.doc, b.stage());
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r) {
                const bool inside = c >= std::min(start.column, end.column) &&
                                    c <= std::max(start.column, end.column) &&
                                    r >= std::min(start.row, end.row) &&
                                    r <= std::max(start.row, end.row);
                if (inside) {
                    ASSERT_EQ(after.Colors[c][r], 6);
                    ASSERT_EQ(after.Shades[c][r], 3);
                } else if (!test::SameCell(after, before, c, r)) {
                    ASSERT_EQ(after.Kinds[c][r], ckMini) << c << "," << r;
                    ASSERT_EQ(after.Colors[c][r], before.Colors[c][r]);
                    ASSERT_EQ(after.Shades[c][r], before.Shades[c][r]);
                }
            }
    }
}

// Drawn symmetrically on an empty stage, a stage is its own mirror image for
// every mirror command of that symmetry.
TEST(DrawingTools, SymmetricDrawingIsLeftAsItIsByTheMatchingMirrorCommands) {
    using Mirror = void (*)(StageDocument&, int, const CellWritten&);
    const struct {
        Symmetry symmetry;
        std::vector<Mirror> mirrors;
    } cases[] = {
        {Symmetry::LeftRight, {MirrorLeftToRight, MirrorRightToLeft, FlipHorizontal}},
        {Symmetry::TopBottom, {MirrorTopToBottom, MirrorBottomToTop, FlipVertical}},
        {Symmetry::Both,
         {MirrorLeftToRight, MirrorRightToLeft, FlipHorizontal, MirrorTopToBottom,
          MirrorBottomToTop, FlipVertical}},
    };
    std::mt19937 rng(34);
    for (const auto& k : cases) {
        for (int round = 0; round < 60; ++round) {
            StageBuilder b;
            for (int stroke = 0; stroke < 6; ++stroke) {
                const RandomDrawing drawing = DrawSomething(b.doc, b.stage(), rng);
                PlaceBlocks(b.doc, b.stage(), drawing.brush, drawing.placements, k.symmetry);
            }
            const StagePlanes drawn = CopyStage(b.doc, b.stage());
            for (const Mirror mirror : k.mirrors) {
                StageDocument mirrored = b.doc;
                mirror(mirrored, b.stage(), {});
                ASSERT_TRUE(CopyStage(mirrored, b.stage()) == drawn)
                    << "symmetry " << int(k.symmetry) << " round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace picoran
