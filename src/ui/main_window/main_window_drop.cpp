// Files and pictures dropped on the window: the first local file of the drop
// opens as if given at start, and on the stage view a stage file fills the
// stage shown; a picture, as a file or as data, goes through the bitmap
// conversion.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "ui/commands/commands.h"
#include "ui/main_window/main_window.h"
#include "ui/pictures/picture_formats.h"
#include "ui/platform/file_names.h"
#include "ui/platform/guard.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Nothing is decoded until the drop.
    if (!DroppedFile(event->mimeData()).isEmpty() || HasPicture(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty()) {
        // A picture dragged from another program, without a file of its own.
        const DecodedPicture picture = PictureFromMimeData(event->mimeData());
        if (picture.problem == PictureProblem::Missing ||
            picture.problem == PictureProblem::Unreadable)
            return;
        event->acceptProposedAction();
        RunGuarded(platform_, [&] { commands_->import.ImportPicture(picture); });
        return;
    }
    event->acceptProposedAction();
    const QPoint at = stageView_->mapFrom(this, event->position().toPoint());
    // Only the part of the view that is shown, not what is scrolled away.
    const bool onStageView = stageView_->visibleRegion().contains(at);
    if (onStageView && FileCommands::IsStageFileName(fileName))
        RunGuarded(platform_, [&] { commands_->files.ReadStageFile(fileName); });
    else
        OpenFileNamed(LocalPath(fileName));
}

}  // namespace picoran
