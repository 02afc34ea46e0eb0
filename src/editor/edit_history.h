// The history of the document's changes for undo and redo: each step keeps the
// cells of the stages it changed and the header values as edited, before and
// after, so that undo and redo restore the document exactly.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/stage_planes.h"

namespace picoran {

// The values of the header as the user edits them; they reach the record at a save.
struct EditedValues {
    int stageCount = kStageCount;
    std::string themeName;
    std::string authorName;

    friend bool operator==(const EditedValues&, const EditedValues&) = default;
};

struct StageChange {
    int stage = 0;
    StagePlanes before{};
    StagePlanes after{};
};

// What typing changes, so that consecutive typing in one field is one step.
enum class TypedField { None, ThemeName, AuthorName };

struct EditStep {
    const char* name = "";            // a short name for the menu, UTF-8
    std::vector<StageChange> stages;  // the first is the stage shown after redo
    // The stage shown after undo, where the step's content is then, when it is
    // not the first of the stages (a moved stage goes back to its old place).
    std::optional<int> shownAfterUndo;
    EditedValues before;
    EditedValues after;
    TypedField typing = TypedField::None;
};

class EditHistory {
  public:
    static constexpr std::size_t kStepLimit = 1000;

    // Empty, with the saved state at its start.
    void Clear();

    // Adds a step after the current position: the steps that could be redone
    // go, and beyond the limit the oldest step goes.
    void Push(EditStep step);
    // The last step, while typing in its field may still extend it.
    EditStep* OpenTyping(TypedField field);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The names of the steps that Undo and Redo would take; "" for none.
    const char* UndoName() const;
    const char* RedoName() const;
    // Moves back or forward over one step and returns it, or nothing.
    const EditStep* Undo();
    const EditStep* Redo();

    void MarkSaved();
    // No position of the history is the saved state.
    void MarkUnsaved() { saved_ = -1; }
    bool AtSaved() const { return saved_ == static_cast<long>(position_); }

    std::size_t StepCount() const { return steps_.size(); }
    // The memory the steps take, approximately.
    std::size_t Bytes() const;

  private:
    std::deque<EditStep> steps_;
    std::size_t position_ = 0;  // steps before it are done, from it on undone
    long saved_ = 0;            // the position of the saved state; -1 when it is gone
    bool typingOpen_ = false;
};

}  // namespace picoran
