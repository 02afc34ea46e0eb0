// Stages carried out of the overview to another editor's, and what is dropped
// on it: stages from another editor's overview, or a stage file, inserted at
// the place they are let go over.
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "editor/working_document.h"
#include "formats/stage_clipboard.h"
#include "render/stage_picture.h"
#include "ui/panels/stage_thumbnails.h"
#include "ui/pictures/rgb_picture.h"

namespace picoran {

namespace {

// The single local stage file of a drop, or nothing.
QString DroppedStageFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QLatin1String(".sd2"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

}  // namespace

bool StageThumbnails::Takes(const QDropEvent& event) const {
    // Its own stages come back as a carry within, never as a copy.
    if (event.source() == this) return false;
    const QMimeData* data = event.mimeData();
    return (data && data->hasFormat(QLatin1String(kStagesMimeType))) ||
           !DroppedStageFile(data).isEmpty();
}

void StageThumbnails::CarryOut() {
    std::vector<StagePlanes> stages;
    const std::vector<int> carried = CarriedStages();
    for (int stage : carried) stages.push_back(document_.StageCells(stage));
    const std::vector<std::uint8_t> bytes = EncodeStages(stages);
    auto* data = new QMimeData;
    data->setData(QLatin1String(kStagesMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QImage picture = ToQImage(render::RenderStage(document_.Record(), carried.front()));
    drag->setPixmap(QPixmap::fromImage(picture.scaled(picture.size() / 2)));
    EndDrag();
    drag->exec(Qt::CopyAction);
}

void StageThumbnails::dragEnterEvent(QDragEnterEvent* event) {
    if (Takes(*event)) event->acceptProposedAction();
}

void StageThumbnails::dragMoveEvent(QDragMoveEvent* event) {
    if (!Takes(*event)) return;
    event->acceptProposedAction();
    dropTarget_ = StageAt(event->position().toPoint());
    update();
}

void StageThumbnails::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    dropTarget_ = -1;
    update();
}

void StageThumbnails::dropEvent(QDropEvent* event) {
    const int at = StageAt(event->position().toPoint());
    dropTarget_ = -1;
    update();
    if (!Takes(*event)) return;
    event->acceptProposedAction();
    // Let go beyond the places: after the stages in use.
    const int place = at < 0 ? kStageCount : at;
    const QString file = DroppedStageFile(event->mimeData());
    if (!file.isEmpty())
        emit stageFileDropped(file, place);
    else
        emit stagesDropped(event->mimeData()->data(QLatin1String(kStagesMimeType)), place);
}

}  // namespace picoran
