// Undo and redo through the working document: every kind of step restores the
// document exactly, the modified mark follows the saved state, typing merges,
// and the history keeps its newest steps within its memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "editor/working_document.h"
#include "model/stage_operation_table.h"
#include "support/document_image.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ImageOf;
using test::TempDir;

// What undo and redo must bring back: the planes of every stage and the values
// the user edits. The header bytes change only when a file is written.
struct State {
    std::vector<std::uint8_t> planes;
    int stageCount;
    std::string themeName, authorName;
    friend bool operator==(const State&, const State&) = default;
};

State StateOf(const WorkingDocument& document) {
    std::vector<std::uint8_t> image = ImageOf(document.Record());
    image.erase(image.begin(), image.begin() + kHeaderSize);
    return {image, document.StageCount(), document.ThemeName(), document.AuthorName()};
}

// An operation that changes every stage with a block off the middle column.
const StageOperationEntry& LeftRightFlip() {
    const auto operations = StageOperations();
    return *std::find_if(operations.begin(), operations.end(),
                         [](const StageOperationEntry& entry) {
                             return std::string_view(entry.stepName) == "左右反転";
                         });
}

// What an edit must do to the history.
enum class Expect { NoStep, NewStep, ExtendsLastStep };

Expect StepIf(bool changed) { return changed ? Expect::NewStep : Expect::NoStep; }

// Random edits of every kind, each telling what it must do to the history.
class RandomEditor {
  public:
    explicit RandomEditor(unsigned seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Brush RandomBrush() {
        const auto shape = static_cast<BlockShape>(Below(3));
        if (Below(4) == 0) return {shape, NoColor, -1};
        return {shape, Below(9), Below(10)};
    }

    Expect Edit(WorkingDocument& d) {
        const State before = StateOf(d);
        switch (Below(12)) {
            case 0: {  // a stroke of any mode, sometimes changing nothing
                d.BeginStroke();
                const int mode = Below(3);
                for (int n = Below(5); n > 0; --n) {
                    const int c = Below(26) - 1, r = Below(26) - 1;
                    if (mode == 0) d.Place(RandomBrush(), c, r);
                    if (mode == 1) d.MakeZeroPoint(c, r);
                    if (mode == 2) d.MakeOnePoint(c, r);
                }
                d.EndStroke();
                return StepIf(!(StateOf(d) == before));
            }
            case 1: {
                const auto operations = StageOperations();
                d.Apply(operations[static_cast<std::size_t>(Below(int(operations.size())))]);
                return StepIf(!(StateOf(d) == before));
            }
            case 2:
                d.ClearCurrentStage();
                return StepIf(!(StateOf(d) == before));
            case 3:  // the stage itself included, which changes nothing
                d.ExchangeWith(Below(kStageCount));
                return StepIf(!(StateOf(d) == before));
            case 4: {
                StagePlanes cells = d.StageCells(Below(kStageCount));
                cells.Kinds[Below(24)][Below(24)] = ckYokoLeft;  // a lone half, repaired
                d.ReplaceCurrentStage(cells);
                return StepIf(!(StateOf(d) == before));
            }
            case 5: {
                PixelGrid picture{3, 2, {}, {}};
                for (int i = 0; i < 6; ++i)
                    picture.pixels.push_back({std::uint8_t(Below(256)), std::uint8_t(Below(256)),
                                              std::uint8_t(Below(256))});
                PictureConversion conversion;
                conversion.options.import.overwrite = Below(2) == 0;
                conversion.startX = Below(22);
                conversion.startY = Below(23);
                d.ImportPicture(picture, conversion);
                return StepIf(!(StateOf(d) == before));
            }
            case 6:
                d.SetStageCount(1 + Below(kStageCount));
                return StepIf(!(StateOf(d) == before));
            case 7: {  // typing: a new step unless it extends the last one
                const bool extends =
                    lastTyped_ == 1 && d.CanUndo() && std::string(d.UndoName()) == "テーマ名変更";
                d.SetThemeName(d.ThemeName() + char('a' + Below(26)));
                lastTyped_ = 1;
                return extends ? Expect::ExtendsLastStep : StepIf(!(StateOf(d) == before));
            }
            case 8: {
                const bool extends =
                    lastTyped_ == 2 && d.CanUndo() && std::string(d.UndoName()) == "作者名変更";
                d.SetAuthorName(std::string(1, char('A' + Below(26))));
                lastTyped_ = 2;
                return extends ? Expect::ExtendsLastStep : StepIf(!(StateOf(d) == before));
            }
            case 10:  // a step unless it leaves the stages as they were
                d.ReorderStage(Below(kStageCount), Below(kStageCount));
                return StepIf(!(StateOf(d) == before));
            case 9:  // not steps
                d.SetCurrentStage(Below(kStageCount));
                d.PickCell(Below(24), Below(24));
                return Expect::NoStep;
            default:  // a placement outside any stroke: a step when it changed something
                d.Place(RandomBrush(), Below(24), Below(24));
                return StepIf(!(StateOf(d) == before));
        }
    }

    void EndTyping() { lastTyped_ = 0; }

  private:
    std::mt19937 rng_;
    int lastTyped_ = 0;
};

// Random sequences of every kind of step, undone and redone at random: each
// position of the history shows the state it had when first reached, undoing
// everything gives the start, redoing everything the end, and the modified
// mark is on exactly when the position is not the saved one.
TEST(EditHistory, UndoAndRedoRestoreEveryStateAndTheMarkFollowsTheSave) {
    TempDir dir;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        RandomEditor editor(seed);
        WorkingDocument d;
        std::vector<State> states{StateOf(d)};  // states[k]: after k steps
        std::size_t position = 0;
        std::size_t saved = 0;
        bool savedReachable = true;
        for (int round = 0; round < 300; ++round) {
            const int action = editor.Below(10);
            if (action < 6) {
                switch (editor.Edit(d)) {
                    case Expect::NewStep:
                        states.resize(position + 1);
                        if (saved > position) savedReachable = false;
                        states.push_back(StateOf(d));
                        ++position;
                        break;
                    case Expect::ExtendsLastStep:
                        states[position] = StateOf(d);
                        break;
                    case Expect::NoStep:
                        break;
                }
            } else if (action < 8) {
                editor.EndTyping();
                if (position > 0) --position;
                d.Undo();
            } else if (action < 9) {
                editor.EndTyping();
                if (position + 1 < states.size()) ++position;
                d.Redo();
            } else {
                editor.EndTyping();
                d.SaveAs(dir / "h.wr2");
                saved = position;
                savedReachable = true;
            }
            ASSERT_TRUE(StateOf(d) == states[position]) << "round " << round;
            ASSERT_EQ(d.IsModified(), !(savedReachable && saved == position)) << "round " << round;
            ASSERT_EQ(d.CanUndo(), position > 0);
            ASSERT_EQ(d.CanRedo(), position + 1 < states.size());
        }
        while (d.CanUndo()) d.Undo();
        EXPECT_TRUE(StateOf(d) == states.front());
        while (d.CanRedo()) d.Redo();
        EXPECT_TRUE(StateOf(d) == states.back());
    }
}

// Undo shows the stage the step changed and says which step it takes.
TEST(EditHistory, UndoShowsTheChangedStageAndNamesTheStep) {
    WorkingDocument d;
    d.SetCurrentStage(3);
    ASSERT_TRUE(d.Place({shMini, 2, 0}, 1, 1));
    d.ExchangeWith(7);
    d.SetCurrentStage(0);
    EXPECT_STREQ(d.UndoName(), "ステージ交換");
    d.Undo();
    EXPECT_EQ(d.CurrentStage(), 3);
    EXPECT_EQ(d.StageCells(3).Colors[1][1], 2);
    EXPECT_EQ(d.StageCells(7).Colors[1][1], NoColor);
    EXPECT_STREQ(d.UndoName(), "ブロック配置");
    EXPECT_STREQ(d.RedoName(), "ステージ交換");
    d.Apply(LeftRightFlip());
    EXPECT_FALSE(d.CanRedo()) << "a new step drops the steps that could be redone";
    EXPECT_STREQ(d.UndoName(), LeftRightFlip().stepName);
}

// Typing in one field is one step until another step, an undo or a save ends it.
TEST(EditHistory, TypingInOneFieldIsOneStep) {
    TempDir dir;
    WorkingDocument d;
    d.SetThemeName("a");
    d.SetThemeName("ab");
    d.SetThemeName("abc");
    d.SetAuthorName("x");
    d.SetAuthorName("xy");
    d.Undo();
    EXPECT_EQ(d.AuthorName(), "");
    EXPECT_EQ(d.ThemeName(), "abc");
    d.Undo();
    EXPECT_EQ(d.ThemeName(), "");
    EXPECT_FALSE(d.CanUndo());

    d.Redo();
    d.SetThemeName("abcd");  // after a redo: a step of its own
    d.SaveAs(dir / "t.wr2");
    d.SetThemeName("abcde");  // after a save: a step of its own
    EXPECT_TRUE(d.IsModified());
    d.Undo();
    EXPECT_EQ(d.ThemeName(), "abcd");
    EXPECT_FALSE(d.IsModified());
    d.Undo();
    EXPECT_EQ(d.ThemeName(), "abc");
}

// New and Open start an empty history; a failed save keeps it.
TEST(EditHistory, NewAndOpenStartAfreshAndAFailedSaveKeepsIt) {
    TempDir dir;
    WorkingDocument d;
    d.ClearCurrentStage();
    d.SaveAs(dir / "a.wr2");
    d.SetStageCount(4);
    EXPECT_THROW(d.SaveAs(dir / "missing" / "b.wr2"), std::exception);
    EXPECT_TRUE(d.CanUndo());
    EXPECT_TRUE(d.IsModified());
    d.Undo();
    EXPECT_FALSE(d.IsModified()) << "back at the state saved";
    d.Open(dir / "a.wr2");
    EXPECT_FALSE(d.CanUndo());
    EXPECT_FALSE(d.CanRedo());
    d.ClearCurrentStage();
    d.New();
    EXPECT_FALSE(d.CanUndo());
}

// The newest 1000 steps stay; whole-stage steps keep one stage each, so 1000
// of them stay well under 8 MB. A saved state that dropped off is never
// reached again.
TEST(EditHistory, KeepsTheNewestThousandStepsCompactly) {
    WorkingDocument d;
    // A block that every flip moves, placed where no step remembers it.
    StagePlanes cells = d.StageCells(0);
    cells.Colors[1][2] = 3;
    cells.Shades[1][2] = 2;
    d.SetStageCells(0, cells);
    for (int n = 0; n < 1100; ++n) d.Apply(LeftRightFlip());
    EXPECT_EQ(d.History().StepCount(), EditHistory::kStepLimit);
    EXPECT_LT(d.History().Bytes(), 8u << 20);
    int undone = 0;
    while (d.CanUndo()) {
        d.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_TRUE(d.IsModified());
}

}  // namespace
}  // namespace picoran
