#include <gtest/gtest.h>

#include "model/document.h"

namespace picoran {
namespace {

// A stage of empty cells as a loaded file gives them, and a helper to place cells.
class NormalizeStageTest : public ::testing::Test {
  protected:
    static constexpr int kStage = 3;
    void SetUp() override {
        ResetDocument(doc);
        NormalizeStage(doc, kStage);
    }
    void Put(int c, int r, int color, int shade, CellKind kind) {
        doc.Colors[kStage][c][r] = static_cast<std::int8_t>(color);
        doc.Shades[kStage][c][r] = static_cast<std::int8_t>(shade);
        doc.Kinds[kStage][c][r] = kind;
    }
    int Kind(int c, int r) const { return doc.Kinds[kStage][c][r]; }
    int Shade(int c, int r) const { return doc.Shades[kStage][c][r]; }
    StageDocument doc;
};

TEST_F(NormalizeStageTest, EmptyCellsGetShadeZeroAndMiniKind) {
    doc.Shades[kStage][4][4] = 7;
    doc.Kinds[kStage][4][4] = ckYokoLeft;
    NormalizeStage(doc, kStage);
    EXPECT_EQ(Shade(4, 4), 0);
    EXPECT_EQ(Kind(4, 4), ckMini);
    EXPECT_EQ(doc.Colors[kStage][4][4], NoColor);
}

TEST_F(NormalizeStageTest, TopHalfAboveAnEmptyCellBecomesMini) {
    Put(2, 5, 1, 2, ckTateTop);
    NormalizeStage(doc, kStage);
    EXPECT_EQ(Kind(2, 5), ckMini);
    EXPECT_EQ(Kind(2, 6), ckMini);
}

TEST_F(NormalizeStageTest, LaterPassesSeeEarlierRepairs) {
    // A left half whose right neighbour is a top half: pass 4 turns both into minis,
    // and the bottom half below that neighbour stays, since its pass ran before.
    Put(5, 8, 0, 2, ckYokoLeft);
    Put(6, 8, 1, 2, ckTateTop);
    Put(6, 9, 1, 2, ckTateBottom);
    NormalizeStage(doc, kStage);
    EXPECT_EQ(Kind(5, 8), ckMini);
    EXPECT_EQ(Kind(6, 8), ckMini);
    EXPECT_EQ(Kind(6, 9), ckTateBottom);
}

TEST_F(NormalizeStageTest, PartnersTakeTheShadeOfTheTopOrLeftHalf) {
    Put(0, 0, 2, 3, ckTateTop);
    Put(0, 1, 2, 7, ckTateBottom);
    Put(10, 10, 4, 1, ckYokoLeft);
    Put(11, 10, 4, 6, ckYokoRight);
    NormalizeStage(doc, kStage);
    EXPECT_EQ(Shade(0, 0), 3);
    EXPECT_EQ(Shade(0, 1), 3);
    EXPECT_EQ(Shade(10, 10), 1);
    EXPECT_EQ(Shade(11, 10), 1);
}

TEST_F(NormalizeStageTest, HalvesAtTheEdgeWithoutRoomForAPartner) {
    Put(0, 0, 1, 2, ckYokoRight);  // its left neighbour would be column -1: left alone
    Put(4, 23, 1, 2, ckTateTop);   // its partner would be row 24: left alone
    Put(23, 6, 1, 2, ckYokoLeft);
    Put(7, 0, 1, 2, ckTateBottom);
    Put(1, 9, 1, 2, ckYokoRight);  // a right half after a mini: both become minis
    Put(0, 9, 5, 2, ckMini);
    NormalizeStage(doc, kStage);
    EXPECT_EQ(Kind(0, 0), ckYokoRight);
    EXPECT_EQ(Kind(4, 23), ckTateTop);
    EXPECT_EQ(Kind(23, 6), ckYokoLeft);
    EXPECT_EQ(Kind(7, 0), ckTateBottom);
    EXPECT_EQ(Kind(1, 9), ckMini);
    EXPECT_EQ(Kind(0, 9), ckMini);
}

TEST_F(NormalizeStageTest, TouchesOnlyItsStage) {
    StageDocument before = doc;
    before.Colors[kStage + 1][0][0] = 1;
    before.Kinds[kStage + 1][0][0] = ckTateTop;
    doc = before;
    NormalizeStage(doc, kStage);
    EXPECT_EQ(doc.Kinds[kStage + 1][0][0], ckTateTop);
}

}  // namespace
}  // namespace picoran
