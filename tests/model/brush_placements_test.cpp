/*
 * Tests the path from a drag or a click to blocks on a stage. The shape functions turn two corners
 * or a seed cell into cells or placements, and PlaceBlocks then writes a brush at those
 * placements, repeated by the chosen symmetry. Fixed tables pin down exact cells and their order.
 * Seeded random drawings check rules that must hold for whatever is drawn, such as whole blocks
 * and mirror symmetry. Ellipses and gradients are checked by their geometry, over many sizes and
 * directions.
 */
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

// GoogleTest finds PrintTo through the namespace of the printed type, so the overloads stand in
// picoran itself; inside the unnamed namespace that lookup would miss them and failures would
// print raw bytes.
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
    // The comparison includes order: the start comes first and the end last, and a line of no
    // length is one cell. From (0,0) to (5,2) the row follows 0, 0.4, 0.8, 1.2, 1.6, 2, rounded to
    // 0, 0, 1, 1, 2, 2; the reversed line gives the same cells backwards.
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
    // Reaches 30 cells past the grid on either side, so LineCells must not clamp its ends or drop
    // cells outside.
    std::uniform_int_distribution<int> coordinate(-30, 53);
    for (int round = 0; round < 200; ++round) {
        const CellPoint from{coordinate(rng), coordinate(rng)};
        const CellPoint to{coordinate(rng), coordinate(rng)};
        const std::vector<CellPoint> cells = LineCells(from, to);
        // Has to be an ASSERT: front and back below need a vector that is not empty, and this size
        // is at least 1.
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
    // Placements are compared in order, and a long block is named by its left or top cell
    // whichever way the drag runs. From (6,1) to (2,1) columns 6 and 5 pair up as anchor 5,
    // columns 4 and 3 as anchor 3, and column 2 is left for a mini. The start row is finished
    // before the next one. In the last case the corners clamp to (0,23) and (1,23), which hold
    // exactly one block.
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
    // The mirror of a cell is 23 minus its coordinate, but a block two cells long needs 22 minus
    // its anchor along that direction. A yoko block at column 3 covers 3 and 4, whose mirrors are
    // 20 and 19, so its new anchor is 19; a tate block there is one column wide and goes to 20. At
    // column 11 a yoko block covers 11 and 12 and is its own mirror, so its anchor is listed once.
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
        // The four sides share their corners, so the ring has 24 cells rather than 28 and spans
        // columns and rows 0 to 6.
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
    // Equality of the vectors means the order of the cells does not depend on which half was the
    // seed.
    EXPECT_EQ(Area({3, 3}), block);
    EXPECT_EQ(Area({2, 3}), block);
    // Outside the ring, everything else; outside the grid, nothing.
    EXPECT_EQ(Area({10, 10}).size(), std::size_t(kGridSize * kGridSize - 49));
    // The 49 cells taken away are the ring's whole 7 by 7 square.
    EXPECT_TRUE(Area({24, 0}).empty());
}

TEST_F(FillTest, LikenessNeedsTheSameShadeAndShapeButNotTheEmptyCellsKind) {
    b.Mini(4, 3, kBlue, 1);               // a mini beside the block is not part of it
    b.Put(1, 1, NoColor, -1, ckTateTop);  // an empty cell the eraser left is empty
    b.Mini(5, 5, kRed, 3);                // another shade of red is not part of the ring
    EXPECT_EQ(Area({2, 3}).size(), 2u);
    // Of the 23 cells from before, the blue mini takes (4,3) and the other red takes (5,5),
    // leaving 21; (1,1) still counts in spite of its kind.
    EXPECT_EQ(Area({3, 2}).size(), 21u);
    EXPECT_EQ(Area({6, 6}).size(), 24u);
}

TEST_F(FillTest, FillPlacesTheBrushOverTheAreaAndTheEraserEmptiesIt) {
    // A full copy, because the fill changes b.doc in place and the cells outside the area are
    // compared with their old state.
    const StageDocument before = b.doc;
    ASSERT_TRUE(PlaceBlocks(b.doc, b.stage(), {shMini, 5, 4},
                            FillPlacements(b.doc, b.stage(), shMini, {1, 1}), Symmetry::Off));
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            // The ring's interior less the blue block's cells, (2,3) and (3,3).
            const bool inside = c > 0 && c < 6 && r > 0 && r < 6 && !(r == 3 && (c == 2 || c == 3));
            // Puts colour and shade into one number, so colour 5 with shade 4 reads 54.
            if (inside)
                EXPECT_EQ(b.Color(c, r) * 10 + b.Shade(c, r), 54) << c << "," << r;
            else
                EXPECT_TRUE(
                    test::SameCell(CopyStage(b.doc, b.stage()), CopyStage(before, b.stage()), c, r))
                    << c << "," << r;
        }
    // The placements are worked out from the stage before PlaceBlocks changes it. The interior now
    // holds colour 5, so the fill from (0,0) still takes the red ring alone. Its left and right
    // sides are one cell wide, too narrow for a whole yoko block, which makes the structure check
    // below worth having after the erase.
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

// The generator is advanced in a fixed order, and braces evaluate their members from left to
// right, so a cell's column is drawn before its row. Adding or moving a draw changes every later
// scene under the same seed.
RandomDrawing DrawSomething(const StageDocument& doc, int stage, std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 99);
    // Corners and seeds may fall up to two cells outside the grid, which brings clamping and empty
    // results into the tests.
    std::uniform_int_distribution<int> cell(-2, kGridSize + 1);
    // Stops below kBlack, so these brushes are never black.
    std::uniform_int_distribution<int> color(-1, kBlack - 1);
    std::uniform_int_distribution<int> shade(0, kShadeCount - 1);
    const auto shape = static_cast<BlockShape>(pick(rng) % 3);
    const int k = color(rng);
    // An erasing brush carries shade -1, as the fixed eraser cases do.
    const Brush brush{shape, k, k == NoColor ? -1 : shade(rng)};
    const CellPoint a{cell(rng), cell(rng)};
    const CellPoint b{cell(rng), cell(rng)};
    switch (pick(rng) % 6) {
        case 4:
            return {brush, EllipsePlacements(shape, a, b, pick(rng) % 2 == 0)};
        case 5: {
            const GradientBands bands = GradientPlacements(doc, stage, shape, a, b, false);
            // Only one of the bands is used, and with the plain brush: this tests the shape of a
            // band, not the stepping of its shade.
            return {brush, bands[static_cast<std::size_t>(pick(rng) % kBrightnessSteps)]};
        }
        case 0:
            return {brush, RectanglePlacements(shape, a, b, false)};
        case 1:
            return {brush, RectanglePlacements(shape, a, b, true)};
        case 2:
            return {brush, LinePlacements(shape, a, b)};
        // Reached only by remainder 3. The fill reads the current stage, so its area depends on
        // what was drawn before.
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
    // Each symmetry gets 75 of the 300 rounds. The generator runs on from round to round, so a
    // failing round can be repeated only by running the ones before it too.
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
        // Both corners stay inside the grid, so the test below can compare with them directly,
        // without clamping.
        std::uniform_int_distribution<int> cell(0, kGridSize - 1);
        const CellPoint start{cell(rng), cell(rng)};
        const CellPoint end{cell(rng), cell(rng)};
        // The round number cycles through the three shapes.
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
                    // A changed cell outside must be the surviving half of a block that the
                    // rectangle cut: it turns into a mini but keeps its old colour and shade.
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
        // Under Both, each of the six commands must leave the drawing alone.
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
            // The strokes build up on one stage, so later ones cut earlier blocks and later fills
            // start from areas already drawn symmetrically.
            for (int stroke = 0; stroke < 6; ++stroke) {
                const RandomDrawing drawing = DrawSomething(b.doc, b.stage(), rng);
                PlaceBlocks(b.doc, b.stage(), drawing.brush, drawing.placements, k.symmetry);
            }
            const StagePlanes drawn = CopyStage(b.doc, b.stage());
            for (const Mirror mirror : k.mirrors) {
                // Each command gets its own copy, so one mirror cannot hide or add to the effect
                // of another.
                StageDocument mirrored = b.doc;
                mirror(mirrored, b.stage(), {});
                ASSERT_TRUE(CopyStage(mirrored, b.stage()) == drawn)
                    << "symmetry " << int(k.symmetry) << " round " << round;
            }
        }
    }
}

// An ellipse's cells as a mask of its box, [column][row] from the box's top left.
struct EllipseBox {
    int columns, rows;
    std::vector<std::vector<bool>> filled, outline;

    // The box starts at (0,0) and must fit in the grid, because EllipseCells leaves out cells
    // beyond it. The filled cells are asked for from the top left and the outline from the
    // opposite corner, so comparing the two masks also shows that the direction of the drag does
    // not matter.
    EllipseBox(int columnCount, int rowCount) : columns(columnCount), rows(rowCount) {
        filled = outline = std::vector(columns, std::vector<bool>(rows, false));
        const CellPoint from{0, 0}, to{columns - 1, rows - 1};
        for (const CellPoint cell : EllipseCells(from, to, false))
            filled[cell.column][cell.row] = true;
        for (const CellPoint cell : EllipseCells(to, from, true))
            outline[cell.column][cell.row] = true;
    }
    // Cells outside the box count as not filled, so callers may ask for a neighbour past the edge
    // without checking first.
    bool Filled(int c, int r) const {
        return c >= 0 && c < columns && r >= 0 && r < rows && filled[c][r];
    }
    // The first and last filled column of a row.
    std::pair<int, int> Span(int r) const {
        int first = columns, last = -1;
        for (int c = 0; c < columns; ++c)
            if (filled[c][r]) first = std::min(first, c), last = std::max(last, c);
        return {first, last};
    }
    // Whether the outline's cells all reach each other through corners or sides.
    bool OutlineConnected() const {
        std::vector<std::vector<bool>> seen(columns, std::vector<bool>(rows, false));
        std::vector<CellPoint> pending;
        int count = 0, reached = 0;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                if (outline[c][r]) {
                    ++count;
                    if (pending.empty() && !reached) pending.push_back({c, r}), seen[c][r] = true;
                }
        while (!pending.empty()) {
            const CellPoint at = pending.back();
            pending.pop_back();
            ++reached;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const int c = at.column + dc, r = at.row + dr;
                    if (c < 0 || c >= columns || r < 0 || r >= rows) continue;
                    if (!outline[c][r] || seen[c][r]) continue;
                    // Marked when pushed, not when popped; otherwise a cell with several
                    // neighbours could be pushed and counted more than once.
                    seen[c][r] = true;
                    pending.push_back({c, r});
                }
        }
        return reached == count;
    }
};

// Every size, even and odd: the shape is the same mirrored both ways, reaches
// each side of its box, is convex row by row and column by column, has no
// cell poking out at the box's corners, and its outline is closed and whole.
TEST(EllipseCells, AreSymmetricConvexAndClosedAtEverySize) {
    for (int columns = 1; columns <= kGridSize; ++columns) {
        for (int rows = 1; rows <= kGridSize; ++rows) {
            SCOPED_TRACE(testing::Message() << columns << " x " << rows);
            const EllipseBox box(columns, rows);
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < rows; ++r) {
                    ASSERT_EQ(box.filled[c][r], box.filled[columns - 1 - c][r]);
                    ASSERT_EQ(box.filled[c][r], box.filled[c][rows - 1 - r]);
                    ASSERT_EQ(box.outline[c][r], box.outline[columns - 1 - c][rows - 1 - r]);
                    // The outline is the filled cells that face a cell outside.
                    const bool inner = box.Filled(c - 1, r) && box.Filled(c + 1, r) &&
                                       box.Filled(c, r - 1) && box.Filled(c, r + 1);
                    ASSERT_EQ(box.outline[c][r], box.filled[c][r] && !inner) << c << "," << r;
                }
            ASSERT_TRUE(box.OutlineConnected());
            // Each row one run of cells, no wider than the row nearer the middle;
            // each column one run.
            for (int r = 0; r < rows; ++r) {
                const auto [first, last] = box.Span(r);
                // Must come before the loop, which would pass without checking a thing on an empty
                // row.
                ASSERT_LE(first, last) << "row " << r << " is empty";
                for (int c = first; c <= last; ++c) ASSERT_TRUE(box.filled[c][r]);
                // Picks the next row towards the middle. With 5 rows, row 2 is the middle and is
                // compared with itself; with 4 rows, rows 1 and 2 are compared with each other, so
                // they must start at the same column.
                const int inward = 2 * r + 1 < rows ? r + 1 : 2 * r + 1 > rows ? r - 1 : r;
                // Comparing the left ends is enough, since the mirror checks above make the right
                // ends follow.
                ASSERT_LE(box.Span(inward).first, first) << "row " << r;
            }
            for (int c = 0; c < columns; ++c) {
                int runs = 0;
                // Counts the cells that begin a run, filled with nothing filled above; in row 0
                // the cell above lies outside the box and so counts as empty.
                for (int r = 0; r < rows; ++r) runs += box.filled[c][r] && !box.Filled(c, r - 1);
                ASSERT_EQ(runs, 1) << "column " << c;
            }
            // Looks at the left and top sides only; the right and bottom follow from the symmetry.
            ASSERT_TRUE(box.filled[0][rows / 2] && box.filled[columns / 2][0]);
            // Smaller boxes are left out because their corners may be filled, as in the 2 by 2
            // shape.
            if (columns >= 3 && rows >= 3) {
                ASSERT_FALSE(box.filled[0][0]);
            }
        }
    }
}

TEST(EllipseCells, SmallCirclesAreRoundAndLargeOnesFillAsATrueEllipse) {
    const struct {
        int size;
        std::vector<const char*> rows;
    } circles[] = {
        {2, {"##", "##"}},
        {3, {".#.", "###", ".#."}},
        {4, {".##.", "####", "####", ".##."}},
        {6, {"..##..", ".####.", "######", "######", ".####.", "..##.."}},
    };
    for (const auto& k : circles) {
        const EllipseBox box(k.size, k.size);
        // The pictures are indexed by row first and the masks by column first.
        for (int r = 0; r < k.size; ++r)
            for (int c = 0; c < k.size; ++c)
                EXPECT_EQ(box.filled[c][r], k.rows[r][c] == '#') << k.size << ": " << c << "," << r;
    }
    const EllipseBox wide(16, 12);
    int cells = 0;
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 12; ++r) cells += wide.filled[c][r];
    // A true ellipse fills pi/4 of its box, about 78.5 percent. Of the 192 cells here the bounds
    // allow 135 to 163; multiplying by 100 keeps the comparison in whole numbers.
    EXPECT_GE(cells * 100, 70 * 16 * 12);
    EXPECT_LE(cells * 100, 85 * 16 * 12);
}

// An ellipse reaching past the grid (from the centre near an edge) keeps the
// cells inside the grid and places nothing outside.
TEST(EllipseCells, PastTheGridKeepOnlyTheGridsCells) {
    const std::vector<CellPoint> cut = EllipseCells({-3, 20}, {3, 26}, false);
    ASSERT_FALSE(cut.empty());
    for (const CellPoint cell : cut) EXPECT_TRUE(InGrid(cell.column, cell.row));
    // The same 7 by 7 ellipse drawn well inside the grid, 10 columns further right and 13 rows
    // further up. Columns from 10 and rows up to 10 are the part that lands on columns from 0 and
    // rows up to 23 after the shift.
    std::vector<CellPoint> whole = EllipseCells({7, 7}, {13, 13}, false);
    std::erase_if(whole, [](CellPoint cell) { return cell.column < 10 || cell.row > 10; });
    for (CellPoint& cell : whole) cell = {cell.column - 10, cell.row + 13};
    // The cut cells are not sorted themselves, so equality also requires EllipseCells to return
    // them row by row from left to right.
    std::sort(whole.begin(), whole.end(), [](CellPoint a, CellPoint b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    EXPECT_EQ(cut, whole);
}

TEST(GradientStep, IsBrightestAtTheStartAndDarkensInFifthsAlongTheDrag) {
    // Along a drag of 9 columns, two cells a step; behind the start the
    // brightest, past the end the darkest.
    std::vector<int> steps;
    // The list begins at column -1: columns 0 and 1 give 4, columns 2 and 3 give 3, and so on down
    // to 0 for columns 8 and 9.
    for (int c = -1; c <= 10; ++c) steps.push_back(GradientStep({0, 3}, {9, 3}, {c, 3}));
    EXPECT_EQ(steps, (std::vector<int>{4, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0}));
    // A drag of no length has no direction, and the brightest step is expected even for a cell
    // away from the start.
    EXPECT_EQ(GradientStep({5, 5}, {5, 5}, {0, 0}), kBrightnessSteps - 1);
    // Every direction: brightest at the start, darkest at the end, never
    // brighter further along the line, and the same across the drag.
    const CellPoint start{12, 12};
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            // Length 1 has just two cells, so the step must drop from the brightest to the darkest
            // at once; length 11 from cell 12 ends at 1 or 23, still on the grid.
            for (const int length : {1, 4, 11}) {
                const CellPoint end{start.column + dc * length, start.row + dr * length};
                SCOPED_TRACE(testing::Message() << dc << "," << dr << " x" << length);
                EXPECT_EQ(GradientStep(start, end, start), kBrightnessSteps - 1);
                EXPECT_EQ(GradientStep(start, end, end), 0);
                int last = kBrightnessSteps - 1;
                for (const CellPoint cell : LineCells(start, end)) {
                    const int step = GradientStep(start, end, cell);
                    EXPECT_LE(step, last);
                    last = step;
                    // Across the drag the step stays.
                    EXPECT_EQ(GradientStep(start, end, {cell.column - dr, cell.row + dc}), step);
                }
            }
        }
}

TEST(GradientPlacements, CoverTheRectangleOrTheAreaOnceEachByItsStep) {
    StageBuilder b;
    for (int c = 0; c < kGridSize; ++c) b.Mini(c, 6, 2, 0);  // a wall below row 5
    // The rectangle from (3,3) to (3,9) takes all 7 cells, the wall's included, while the area
    // case takes the 6 open rows above the wall over the full width, far beyond the drag's own
    // corners.
    const struct {
        CellPoint start, end;
        bool area;
        int cells;
    } cases[] = {
        {{2, 1}, {9, 4}, false, 8 * 4},
        {{9, 4}, {2, 1}, false, 8 * 4},
        {{3, 3}, {3, 9}, false, 7},
        {{3, 3}, {20, 1}, true, 6 * kGridSize},
    };
    for (const auto& k : cases) {
        const GradientBands bands =
            GradientPlacements(b.doc, b.stage(), shMini, k.start, k.end, k.area);
        int cells = 0;
        for (int step = 0; step < kBrightnessSteps; ++step)
            for (const Placement& placement : bands[static_cast<std::size_t>(step)]) {
                ++cells;
                // Steps are measured along the drag even when the cells come from the area, so
                // cells before the start or past the end go to the outer bands.
                EXPECT_EQ(GradientStep(k.start, k.end, placement.anchor), step);
                if (k.area) {
                    EXPECT_LT(placement.anchor.row, 6);
                }
            }
        EXPECT_EQ(cells, k.cells);
    }
    // Long blocks pair only cells of one step: each block lies in its step.
    const GradientBands yoko = GradientPlacements(b.doc, b.stage(), shYoko, {0, 0}, {9, 0}, false);
    for (int step = 0; step < kBrightnessSteps; ++step)
        EXPECT_EQ(yoko[static_cast<std::size_t>(step)],
                  (std::vector<Placement>{{shYoko, {8 - 2 * step, 0}}}));
}

// The step replaces the place within a group of five shades and leaves the group alone. Shade 1
// with step 4 becomes 0 + 4 = 4, and shade 8 with step 0 becomes 5 + 0 = 5. Black and the eraser
// come back unchanged.
TEST(GradientBrush, StepsTheBrightnessAndKeepsThePoints) {
    const struct {
        Brush brush;
        int step;
        Brush stepped;
    } cases[] = {
        {{shTate, 2, 1}, 4, {shTate, 2, 4}},
        {{shMini, 2, 8}, 0, {shMini, 2, 5}},
        {{shYoko, kBlack, 6}, 1, {shYoko, kBlack, 6}},
        {{shYoko, NoColor, -1}, 2, {shYoko, NoColor, -1}},
    };
    for (const auto& k : cases) EXPECT_EQ(GradientBrush(k.brush, k.step), k.stepped);
}

}  // namespace
}  // namespace picoran
