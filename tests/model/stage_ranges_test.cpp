// Several stages inserted, removed and carried at once: every place holds the
// stage it should, the header stays, and a carry of one stage is a move.
#include "model/stage_ranges.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "stage_builder.h"

namespace picoran {
namespace {

using test::StageBuilder;

// Sixteen different random stages, each sound, and a header that must stay.
class StageRangesTest : public ::testing::Test {
  protected:
    // Keeps a copy of each stage as the reference for its former number, and a cleared stage from
    // a second document as the reference for -1.
    StageRangesTest() {
        doc_ = test::RandomTheme(40);
        for (int stage = 0; stage < kStageCount; ++stage) stages_.push_back(CopyStage(doc_, stage));
        ClearStage(empty_, 0);
        emptyStage_ = CopyStage(empty_, 0);
    }

    // Each place holds the former stage named (-1: an empty stage).
    void ExpectPlaces(const StageDocument& doc, const std::vector<int>& formers) const {
        // The index is the place now and the value is the stage that stood there in doc_, so
        // formers needs kStageCount entries.
        for (int stage = 0; stage < kStageCount; ++stage) {
            const int former = formers[static_cast<std::size_t>(stage)];
            EXPECT_TRUE(CopyStage(doc, stage) == (former < 0 ? emptyStage_ : stages_[former]))
                << "place " << stage << " should hold " << former;
        }
        // The header bytes must equal those of doc_, whatever happened to the stages behind them.
        EXPECT_TRUE(std::equal(Bytes(doc), Bytes(doc) + kHeaderSize, Bytes(doc_)));
    }

    // The reference for all comparisons: tests change copies of it, never doc_ itself.
    StageDocument doc_{};
    StageDocument empty_{};
    StagePlanes emptyStage_{};
    std::vector<StagePlanes> stages_;
};

TEST_F(StageRangesTest, InsertMovesTheLaterStagesDownAndDropsThoseBeyondTheEnd) {
    StageDocument doc = doc_;
    // Former stage 2 moves to place 4, and former 14 and 15 fall off the end.
    InsertStages(doc, 2, std::vector<StagePlanes>{stages_[0], stages_[9]});
    ExpectPlaces(doc, {0, 1, 0, 9, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    doc = doc_;  // at the last place only one of two fits
    InsertStages(doc, 15, std::vector<StagePlanes>{stages_[3], stages_[4]});
    ExpectPlaces(doc, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3});

    doc = doc_;  // beyond the places and with nothing: no change
    InsertStages(doc, kStageCount, std::vector<StagePlanes>{stages_[3]});
    InsertStages(doc, 0, std::vector<StagePlanes>{});
    ExpectPlaces(doc, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

TEST_F(StageRangesTest, RemoveMovesTheLaterStagesUpAndEmptiesTheEnd) {
    StageDocument doc = doc_;
    // The list is unsorted, names 5 twice and holds two indexes out of range. Only 1, 5 and 14 go,
    // so 13 stages close up and three empty places follow.
    RemoveStages(doc, std::vector<int>{5, 1, 5, 14, -1, kStageCount});
    ExpectPlaces(doc, {0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, -1, -1, -1});

    doc = doc_;
    std::vector<int> all(kStageCount);
    for (int stage = 0; stage < kStageCount; ++stage) all[stage] = stage;
    // With no stage left to move up, every place must be emptied.
    RemoveStages(doc, all);
    ExpectPlaces(doc, std::vector<int>(kStageCount, -1));
}

TEST_F(StageRangesTest, CarryingPutsTheStagesTogetherBesideTheTarget) {
    // Stages carried from before the target land behind it, as 1 and 3 do after 6; those from
    // behind land in front of it, as 5 and 9 do before 2. With 2 and 9 on both sides of 5, the
    // pair goes after it. A target that is itself carried, or an empty list, changes nothing, so 0
    // and 15 are not brought together.
    const struct {
        std::vector<int> carried;
        int target;
        std::vector<int> order;
    } cases[] = {
        {{1, 3}, 6, {0, 2, 4, 5, 6, 1, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {{5, 9}, 2, {0, 1, 5, 9, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15}},
        {{2, 9}, 5, {0, 1, 3, 4, 5, 2, 9, 6, 7, 8, 10, 11, 12, 13, 14, 15}},
        {{0, 15}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},  // a carried target
        {{}, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& carry : cases) {
        SCOPED_TRACE(testing::Message() << "to " << carry.target);
        // The order has the form ExpectPlaces takes, former stage by place, so one expected list
        // checks both the computed order and the arranged document.
        const StageOrder order = OrderAfterCarrying(carry.carried, carry.target);
        EXPECT_EQ(std::vector<int>(order.begin(), order.end()), carry.order);
        StageDocument doc = doc_;
        ArrangeStages(doc, order);
        ExpectPlaces(doc, carry.order);
    }
}

// Goes through all pairs, including from equal to to. Landing behind a later target and in front
// of an earlier one puts a single stage exactly at place to: carrying 1 to 6 gives 0, 2, 3, 4, 5,
// 6, 1, with 1 at place 6.
TEST_F(StageRangesTest, CarryingOneStageIsAMove) {
    for (int from = 0; from < kStageCount; ++from) {
        for (int to = 0; to < kStageCount; ++to) {
            StageDocument moved = doc_;
            MoveStage(moved, from, to);
            StageDocument carried = doc_;
            ArrangeStages(carried, OrderAfterCarrying(std::vector<int>{from}, to));
            // Compares all kDocumentSize bytes, so the header is covered as well.
            EXPECT_TRUE(std::equal(Bytes(moved), Bytes(moved) + kDocumentSize, Bytes(carried)))
                << from << " -> " << to;
        }
    }
}

}  // namespace
}  // namespace picoran
