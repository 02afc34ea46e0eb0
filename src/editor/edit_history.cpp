/*
 * Keeps done and undone steps in one deque, with position_ as the border: Undo hands out the step
 * before it, Redo the step at it. The caller applies the returned step, since nothing here touches
 * the document. The pointers lead into the deque, so a later Push or Clear may end them.
 */
#include "editor/edit_history.h"

#include <utility>

namespace picoran {

void EditHistory::Clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    typingOpen_ = false;
}

void EditHistory::Push(EditStep step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    // A saved state among the steps just dropped can't be reached again by undo or redo.
    if (saved_ > static_cast<long>(position_)) saved_ = -1;
    typingOpen_ = step.typing != TypedField::None;
    steps_.push_back(std::move(step));
    ++position_;
    if (steps_.size() > kStepLimit) {
        steps_.pop_front();
        --position_;
        // Positions shift down by one with the oldest step gone. A saved state at 0 lay before
        // that step, so it becomes -1.
        saved_ = saved_ > 0 ? saved_ - 1 : -1;
    }
}

EditStep* EditHistory::OpenTyping(TypedField field) {
    // Only the newest step can grow, and only until an undo, a redo or a save closes it.
    if (!typingOpen_ || position_ == 0 || position_ != steps_.size()) return nullptr;
    EditStep& last = steps_.back();
    return last.typing == field ? &last : nullptr;
}

const char* EditHistory::UndoName() const { return CanUndo() ? steps_[position_ - 1].name : ""; }

const char* EditHistory::RedoName() const { return CanRedo() ? steps_[position_].name : ""; }

// An undo or a redo ends typing, even when there is nothing to take.
const EditStep* EditHistory::Undo() {
    typingOpen_ = false;
    if (!CanUndo()) return nullptr;
    return &steps_[--position_];
}

const EditStep* EditHistory::Redo() {
    typingOpen_ = false;
    if (!CanRedo()) return nullptr;
    return &steps_[position_++];
}

void EditHistory::MarkSaved() {
    saved_ = static_cast<long>(position_);
    typingOpen_ = false;
}

std::size_t EditHistory::Bytes() const {
    std::size_t bytes = 0;
    for (const EditStep& step : steps_) {
        bytes += sizeof step + step.stages.capacity() * sizeof(StageChange);
        for (const EditedValues* values : {&step.before, &step.after})
            bytes += values->themeName.capacity() + values->authorName.capacity();
    }
    return bytes;
}

}  // namespace picoran
