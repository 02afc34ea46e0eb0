/*
 * Checks the operations that swap, move and empty whole stages of a document. Each test works on a
 * document with random stages and compares the result with what was there before: CopyStage
 * snapshots for single stages, raw bytes for the header or the whole record. The move tests share
 * a fixture that keeps one document and its snapshots unchanged, and each case moves stages in a
 * fresh copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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
    // The second builder goes on with the first one's document, so that one document ends up with
    // random content in both stages.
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

    // Stage 3 holds the former stage 0 by now, so both calls below must leave s0 there.
    ExchangeStages(doc, 3, 3);
    EXPECT_TRUE(CopyStage(doc, 3) == s0);
    ExchangeStages(doc, 3, kStageCount);  // a bad index changes nothing
    EXPECT_TRUE(CopyStage(doc, 3) == s0);
}

// Sixteen different random stages, and a header that a move must not touch.
class MoveStageTest : public ::testing::Test {
  protected:
    MoveStageTest() {
        doc_ = test::RandomTheme(18);
        for (int stage = 0; stage < kStageCount; ++stage) stages_.push_back(CopyStage(doc_, stage));
    }

    bool SameBytes(const StageDocument& a, const StageDocument& b) const {
        return std::equal(Bytes(a), Bytes(a) + kDocumentSize, Bytes(b));
    }

    StageDocument doc_{};
    std::vector<StagePlanes> stages_;  // as they were, by index
};

TEST_F(MoveStageTest, PutsTheStageInItsNewPlaceAndShiftsTheOnesBetween) {
    struct Case {
        int from;
        int to;
    };
    for (const Case& move : {Case{1, 4}, Case{4, 1}, Case{0, 15}, Case{15, 0}, Case{7, 8},
                             Case{6, 6}, Case{-1, 3}, Case{3, kStageCount}}) {
        SCOPED_TRACE(testing::Message() << move.from << " -> " << move.to);
        std::vector<int> order(kStageCount);  // which former stage each place holds
        for (int stage = 0; stage < kStageCount; ++stage) order[stage] = stage;
        if (IsStageIndex(move.from) && IsStageIndex(move.to)) {
            order.erase(order.begin() + move.from);
            // The target index counts in the list after the removal: for 1 -> 4 the order 0 1 2 3
            // 4 5 becomes 0 2 3 4 5, then 0 2 3 4 1 5. With a bad index the order stays as it was.
            order.insert(order.begin() + move.to, move.from);
        }
        StageDocument doc = doc_;
        MoveStage(doc, move.from, move.to);
        for (int stage = 0; stage < kStageCount; ++stage)
            EXPECT_TRUE(CopyStage(doc, stage) == stages_[order[stage]]) << "stage " << stage;
        EXPECT_TRUE(std::equal(Bytes(doc), Bytes(doc) + kHeaderSize, Bytes(doc_)));
    }
}

TEST_F(MoveStageTest, TheReverseMoveGivesTheStartingBytes) {
    for (int from = 0; from < kStageCount; ++from) {
        for (int to = 0; to < kStageCount; ++to) {
            StageDocument doc = doc_;
            MoveStage(doc, from, to);
            // The bytes must differ after a real move; otherwise a MoveStage that did nothing
            // would pass the check of the way back.
            EXPECT_EQ(SameBytes(doc, doc_), from == to) << from << " -> " << to;
            MoveStage(doc, to, from);
            EXPECT_TRUE(SameBytes(doc, doc_)) << from << " -> " << to << " and back";
        }
    }
}

TEST(ClearStage, EmptiesEveryCellRowByRow) {
    std::mt19937 rng(1);
    StageBuilder b(4);
    test::FillRandomStage(b, rng);
    // A mark in the next stage, checked at the end, shows that clearing stays within stage 4.
    b.doc.Colors[5][0][0] = 2;
    Recorder rec;
    ClearStage(b.doc, b.stage(), rec.Callback());
    // Cells are listed as column, row, with the row in the outer loop: (0, 0), (1, 0) and so on.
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
