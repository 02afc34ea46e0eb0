// Which stages the overview selects, by the mouse and by the keys.
#include <QKeyEvent>
#include <algorithm>

#include "editor/working_document.h"
#include "ui/panels/stage_thumbnails.h"

namespace picoran {

std::vector<int> StageThumbnails::SelectedStages() const {
    std::vector<int> stages;
    for (int stage = 0; stage < kStageCount; ++stage)
        if (selected_.test(static_cast<std::size_t>(stage))) stages.push_back(stage);
    return stages;
}

// Stages outside the range are dropped: first 14 with count 4 selects 14 and 15. The stage shown
// is added even when it lies outside the range, so the selection is not empty for a count of 0. No
// signal is emitted.
void StageThumbnails::SelectRange(int first, int count) {
    selected_.reset();
    for (int stage = std::max(first, 0); stage < std::min(first + count, kStageCount); ++stage)
        selected_.set(static_cast<std::size_t>(stage));
    anchor_ = std::clamp(first, 0, kStageCount - 1);
    selected_.set(static_cast<std::size_t>(document_.CurrentStage()));
    update();
}

// A selection of several stages survives when the stage shown is one of them. The choosing methods
// below rely on this: they set the selection before they emit stageChosen.
void StageThumbnails::FollowStageShown() {
    const int shown = document_.CurrentStage();
    if (selected_.test(static_cast<std::size_t>(shown))) return;
    selected_.reset();
    selected_.set(static_cast<std::size_t>(shown));
    anchor_ = shown;
    update();
}

// The anchor stays put, so extending again starts from the same stage: from anchor 5, going to 2
// selects 2 to 5, and then going to 7 selects 5 to 7. Repainting is left to the caller.
void StageThumbnails::SelectFromAnchorTo(int stage) {
    selected_.reset();
    for (int s = std::min(anchor_, stage); s <= std::max(anchor_, stage); ++s)
        selected_.set(static_cast<std::size_t>(s));
}

// Shift is tested first, so Ctrl+Shift+click selects a range too.
void StageThumbnails::ChooseByClick(int stage, Qt::KeyboardModifiers modifiers) {
    const auto place = static_cast<std::size_t>(stage);
    if (modifiers & Qt::ShiftModifier) {
        SelectFromAnchorTo(stage);
    } else if (modifiers & Qt::ControlModifier) {
        // The stage shown stays selected: taking it out shows another selected one.
        if (selected_.test(place) && selected_.count() > 1) {
            selected_.reset(place);
            anchor_ = stage;
            update();
            // At least one stage is left, as more than one was selected. With 2, 5 and 9 selected
            // and 5 shown, Ctrl+click on 5 shows 2, the lowest left.
            if (stage == document_.CurrentStage()) emit stageChosen(SelectedStages().front());
            return;
        }
        // Also reached by Ctrl+click on the only selected stage, which therefore stays selected.
        selected_.set(place);
        anchor_ = stage;
    } else {
        selected_.reset();
        selected_.set(place);
        anchor_ = stage;
    }
    update();
    emit stageChosen(stage);
}

void StageThumbnails::ChooseByKey(int stage, bool extend) {
    stage = std::clamp(stage, 0, kStageCount - 1);
    if (extend) {
        SelectFromAnchorTo(stage);
    } else {
        selected_.reset();
        selected_.set(static_cast<std::size_t>(stage));
        anchor_ = stage;
    }
    update();
    emit stageChosen(stage);
}

void StageThumbnails::keyPressEvent(QKeyEvent* event) {
    // Esc lets go of carried stages where they were.
    if (event->key() == Qt::Key_Escape && pressed_ >= 0) {
        EndDrag();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectRange(0, document_.StageCount());
        return;
    }
    const int shown = document_.CurrentStage();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // Keypad arrows carry KeypadModifier, so it must not count as a foreign modifier; Ctrl or Alt
    // with an arrow is passed on.
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    int to = -1;
    switch (event->key()) {
        case Qt::Key_Left:
            to = shown - 1;
            break;
        case Qt::Key_Right:
            to = shown + 1;
            break;
        case Qt::Key_Up:
            to = shown - columns_;
            break;
        case Qt::Key_Down:
            to = shown + columns_;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:  // the last stage in use
            to = document_.StageCount() - 1;
            break;
        default:
            break;
    }
    // A step off the grid is passed on, not clamped: with 4 columns, Up from stage 2 gives -2 and
    // Down from 13 gives 17. Left and Right do cross rows, from 4 to 3.
    if (to < 0 || to >= kStageCount || others != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    ChooseByKey(to, extend);
}

}  // namespace picoran
