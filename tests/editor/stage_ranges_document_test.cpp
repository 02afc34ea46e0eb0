// Several stages handled at once by the working document: each command is one
// step that undo and redo take back and forth byte for byte, and the stage
// count follows the stages in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/working_document.h"
#include "model/stage_operation_table.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "support/document_image.h"

namespace picoran {
namespace {

using test::ImageOf;

const StageOperationEntry& OperationNamed(const char* name) {
    const auto operations = StageOperations();
    return *std::find_if(operations.begin(), operations.end(),
                         [&](const StageOperationEntry& e) { return std::string(e.name) == name; });
}

// Each stage holds one mini block in its own column, in row 0, so that every
// stage differs and a flip or a move shows.
class StageRangesDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int stage = 0; stage < kStageCount; ++stage) {
            StagePlanes cells = document.StageCells(stage);
            cells.Colors[stage][0] = static_cast<std::int8_t>(stage % 9);
            cells.Shades[stage][0] = 2;
            cells.Kinds[stage][0] = ckMini;
            document.SetStageCells(stage, cells);
            former.push_back(cells);
        }
    }

    // Does and undoes and redoes the last step, checking the bytes each way.
    void ExpectOneStepBackAndForth(const std::vector<std::uint8_t>& before, int countBefore) {
        const std::vector<std::uint8_t> after = ImageOf(document.Record());
        const int countAfter = document.StageCount();
        document.Undo();
        EXPECT_EQ(ImageOf(document.Record()), before);
        EXPECT_EQ(document.StageCount(), countBefore);
        EXPECT_FALSE(document.CanUndo());
        document.Redo();
        EXPECT_EQ(ImageOf(document.Record()), after);
        EXPECT_EQ(document.StageCount(), countAfter);
    }

    WorkingDocument document;
    std::vector<StagePlanes> former;
};

TEST_F(StageRangesDocumentTest, AnOperationOnSeveralStagesIsOneStep) {
    document.SetCurrentStage(3);
    const std::vector<std::uint8_t> before = ImageOf(document.Record());
    document.ApplyToStages(OperationNamed("FlipHorizontal"), {5, 3, 9});
    for (int stage = 0; stage < kStageCount; ++stage) {
        const bool flipped = stage == 3 || stage == 5 || stage == 9;
        EXPECT_EQ(GetCell(document.Record(), stage, kGridSize - 1 - stage, 0).shade,
                  flipped ? 2 : -1)
            << stage;
        EXPECT_EQ(GetCell(document.Record(), stage, stage, 0).shade, flipped ? -1 : 2) << stage;
    }
    EXPECT_EQ(document.CurrentStage(), 3);  // the stage shown was among them
    ExpectOneStepBackAndForth(before, kStageCount);
}

TEST_F(StageRangesDocumentTest, InsertedStagesMoveTheLaterOnesDownAndTheCountFollows) {
    document.SetStageCount(5);
    document.SetCurrentStage(1);
    const std::vector<std::uint8_t> before = ImageOf(document.Record());
    ASSERT_TRUE(
        document.InsertStages(2, {former[0], former[9]}, WorkingDocument::InsertingStep::Paste));
    EXPECT_EQ(document.StageCount(), 7);
    EXPECT_EQ(document.CurrentStage(), 2);
    EXPECT_TRUE(document.StageCells(2) == former[0]);
    EXPECT_TRUE(document.StageCells(3) == former[9]);
    EXPECT_TRUE(document.StageCells(4) == former[2]);
    EXPECT_TRUE(document.StageCells(15) == former[13]);
    document.Undo();
    EXPECT_EQ(ImageOf(document.Record()), before);
    EXPECT_EQ(document.StageCount(), 5);
    EXPECT_EQ(document.CurrentStage(), 1);  // shown as before
    document.Redo();
    EXPECT_EQ(document.StageCount(), 7);

    // Beyond the stages in use they go right after the last one.
    ASSERT_TRUE(document.InsertStages(12, {former[4]}, WorkingDocument::InsertingStep::Drop));
    EXPECT_TRUE(document.StageCells(7) == former[4]);
    EXPECT_EQ(document.StageCount(), 8);
}

TEST_F(StageRangesDocumentTest, StagesBeyondTheRoomAreRefusedWithoutAStep) {
    document.SetStageCount(15);
    const std::vector<std::uint8_t> before = ImageOf(document.Record());
    const auto name = document.UndoName();
    EXPECT_EQ(document.RoomForStages(), 1);
    EXPECT_FALSE(
        document.InsertStages(3, {former[0], former[1]}, WorkingDocument::InsertingStep::Paste));
    EXPECT_FALSE(document.InsertStages(3, {}, WorkingDocument::InsertingStep::Paste));
    EXPECT_EQ(ImageOf(document.Record()), before);
    EXPECT_EQ(document.StageCount(), 15);
    EXPECT_STREQ(document.UndoName(), name);
}

TEST_F(StageRangesDocumentTest, RemovedStagesCloseTheGapAndTheCountFollows) {
    document.SetStageCount(6);
    const std::vector<std::uint8_t> before = ImageOf(document.Record());
    document.RemoveStages({3, 1, 12}, WorkingDocument::ClearingStep::Delete);  // 12 not in use
    EXPECT_EQ(document.StageCount(), 4);
    EXPECT_EQ(document.CurrentStage(), 1);
    EXPECT_TRUE(document.StageCells(1) == former[2]);
    EXPECT_TRUE(document.StageCells(2) == former[4]);
    EXPECT_TRUE(document.StageCells(10) == former[13]);
    EXPECT_EQ(GetCell(document.Record(), 15, 15, 0).shade, -1);  // emptied at the end
    document.Undo();
    EXPECT_EQ(ImageOf(document.Record()), before);
    EXPECT_EQ(document.StageCount(), 6);

    // All of them leave one stage in use.
    std::vector<int> all(kStageCount);
    for (int stage = 0; stage < kStageCount; ++stage) all[stage] = stage;
    document.RemoveStages(all, WorkingDocument::ClearingStep::Cut);
    EXPECT_EQ(document.StageCount(), 1);
    EXPECT_EQ(document.CurrentStage(), 0);
}

TEST_F(StageRangesDocumentTest, CarriedStagesMoveTogetherInOneStep) {
    document.SetCurrentStage(0);
    const std::vector<std::uint8_t> before = ImageOf(document.Record());
    document.CarryStages({1, 2}, 6);
    EXPECT_TRUE(document.StageCells(5) == former[1]);
    EXPECT_TRUE(document.StageCells(6) == former[2]);
    EXPECT_TRUE(document.StageCells(1) == former[3]);
    EXPECT_EQ(document.CurrentStage(), 5);
    ExpectOneStepBackAndForth(before, kStageCount);

    document.CarryStages({4, 5}, 5);  // onto itself: no step
    document.Undo();
    EXPECT_EQ(ImageOf(document.Record()), before);
}

}  // namespace
}  // namespace picoran
