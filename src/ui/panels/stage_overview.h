// The stage overview: a window with all sixteen stages as small pictures that
// follows every edit as the working document reports it. It reports a stage
// clicked and a stage dragged to another place; the main window acts on them.
// Esc and its 閉じる button close it, also where no window manager gives it a
// title bar.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "editor/document_observer.h"
#include "ui/panels/stage_thumbnails.h"
#include "ui/settings/remembered.h"
#include "ui/text/translated_texts.h"

class QScrollArea;

namespace picoran {

class EditorSettings;
class WorkingDocument;

// Where the overview was and its size, without the frame.
inline constexpr Remembered<QRect> kRememberedOverviewPlace{"overview/place", {}, ValidRect};

class StageOverview : public QWidget, private DocumentObserver {
    Q_OBJECT

  public:
    // A tool window of `parent`, watching the document until it goes.
    StageOverview(WorkingDocument& document, QWidget* parent);
    ~StageOverview() override;

    StageThumbnails& Thumbnails() { return *thumbnails_; }
    // The window's size that shows the columns of pictures whole, with all rows
    // where the screen has room.
    QSize SizeFor(int columns) const;

    // Where it was last, held on a screen; the first time beside the anchor
    // (the frames of the windows it goes beside, on the screen of `window`),
    // narrowed where the screen has no room for four columns, down to two.
    void PlaceAsBefore(const EditorSettings& settings, const QWidget& window, const QRect& anchor);
    void Remember(EditorSettings& settings) const;

  signals:
    // The window was hidden, by any way of closing it.
    void hidden();
    // The window became the active one, or ceased to be.
    void activationChanged();

  protected:
    void changeEvent(QEvent* event) override;
    // A window shown again goes back where it was.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The pictures flow into as many columns as the new width holds.
    void resizeEvent(QResizeEvent* event) override;
    // Esc closes the window when no stage is being carried.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The width the pictures have, beside the frame and a vertical scroll bar.
    int RoomForPictures(int windowWidth) const;
    void CellWritten(int column, int row) override;
    void StageShown() override;
    void DocumentReplaced() override;
    void StageCountChanged() override;

    WorkingDocument& document_;
    StageThumbnails* thumbnails_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    std::optional<QPoint> place_;  // where it was when last hidden
    TranslatedTexts texts_;
};

}  // namespace picoran
