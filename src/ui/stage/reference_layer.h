// The reference picture as the stage view draws it: over the empty cells at
// its opacity and faintly over the blocks, so that it seems to lie under the
// stage. It is painted on the screen only, after the stage's picture, and
// never reaches that picture.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

#include "ui/stage/reference_picture.h"

class QPainter;
class QWidget;

namespace picoran {

struct StageDocument;

class ReferenceLayer {
  public:
    // The view it is drawn on, which it repaints when it changes.
    explicit ReferenceLayer(QWidget& view) : view_(view) {}

    bool HasPicture() const { return state_.has_value(); }
    // The picture as decoded, and where it lies; the state holds its size.
    const QImage& Picture() const { return picture_; }
    const ReferencePicture& State() const { return *state_; }
    void Set(QImage picture, const ReferencePicture& state);
    // Moves, scales or shows it otherwise.
    template <class Edit>
    void Change(Edit&& change) {
        const ReferencePicture before = *state_;
        change(*state_);
        if (before.Cells() != state_->Cells()) scaled_ = QImage();
        view_.update();
    }
    void Clear();

    // Draws it over the cells of the stage shown that the exposed rectangle
    // holds, at the view's cell size.
    void Paint(QPainter& painter, const QRect& exposed, int cellPixels, const StageDocument& record,
               int stage);

  private:
    // The picture at the view's size where it lies, transparent elsewhere.
    void Scale(int cellPixels);

    QWidget& view_;
    QImage picture_;
    std::optional<ReferencePicture> state_;
    QImage scaled_;  // made again when the place, the size or the zoom change
};

}  // namespace picoran
