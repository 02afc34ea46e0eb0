#include <gtest/gtest.h>

#include <random>

#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::CellList;
using test::Recorder;
using test::StageBuilder;

TEST(ExchangeStages, SwapsTheTwoStagesOnly) {
    std::mt19937 rng(9);
    StageBuilder first(0);
    test::FillRandomStage(first, rng);
    StageBuilder fourth(3);
    fourth.doc = first.doc;
    test::FillRandomStage(fourth, rng);
    StageDocument doc = fourth.doc;
    const StagePlanes s0 = CopyStage(doc, 0);
    const StagePlanes s3 = CopyStage(doc, 3);
    const StagePlanes s1 = CopyStage(doc, 1);

    ExchangeStages(doc, 0, 3);
    EXPECT_TRUE(CopyStage(doc, 0) == s3);
    EXPECT_TRUE(CopyStage(doc, 3) == s0);
    EXPECT_TRUE(CopyStage(doc, 1) == s1);

    ExchangeStages(doc, 3, 3);
    EXPECT_TRUE(CopyStage(doc, 3) == s0);
    ExchangeStages(doc, 3, kStageCount);  // a bad index changes nothing
    EXPECT_TRUE(CopyStage(doc, 3) == s0);
}

TEST(ClearStage, EmptiesEveryCellRowByRow) {
    std::mt19937 rng(1);
    StageBuilder b(4);
    test::FillRandomStage(b, rng);
    b.doc.Colors[5][0][0] = 2;
    Recorder rec;
    ClearStage(b.doc, b.stage(), rec.Callback());
    CellList expected;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) expected.emplace_back(c, r);
    EXPECT_EQ(rec.cells, expected);
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            EXPECT_EQ(b.Color(c, r), NoColor);
            EXPECT_EQ(b.Shade(c, r), -1);
            EXPECT_EQ(b.Kind(c, r), ckMini);
        }
    }
    EXPECT_EQ(b.doc.Colors[5][0][0], 2);
}

}  // namespace
}  // namespace picoran
