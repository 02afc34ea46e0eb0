#include "ui/commands/reference_commands.h"

#include <QCryptographicHash>
#include <QStatusTipEvent>
#include <algorithm>
#include <cmath>
#include <exception>

#include "editor/working_document.h"
#include "ui/commands/import_commands.h"
#include "ui/pictures/picture_formats.h"
#include "ui/pictures/reference_file.h"
#include "ui/platform/file_names.h"
#include "ui/settings/editor_settings.h"
#include "ui/stage/reference_layer.h"
#include "ui/stage/reference_mover.h"
#include "ui/stage/stage_view.h"
#include "ui/text/error_text.h"
#include "ui/text/hints.h"

namespace picoran {

namespace {

const QString kReferenceFolderName = QStringLiteral("referencePicture");
// The fields of a work file's entry, in order.
enum Field { kWorkFile, kPicture, kColumn, kRow, kWidth, kOpacity, kShown, kFieldCount };

// The work file's entry: "referencePictures/<SHA-1 of its path>", as a path
// is no key of the settings file.
QString ReferenceEntryKey(const std::filesystem::path& workFile) {
    const QByteArray path = PathText(workFile).toUtf8();
    return QStringLiteral("referencePictures/") +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

}  // namespace

ReferenceCommands::ReferenceCommands(CommandContext& context, ImportCommands& import)
    : context_(context), import_(import) {
    mover_ = new ReferenceMover(
        context_.view, Layer(), [this] { Remember(false); }, [this] { Changed(true); });
    // Another tool chosen ends the mode, which would keep its mouse from it.
    QObject::connect(&context_.view, &StageView::toolChosen, mover_, [this] {
        if (!Adjusting()) return;
        mover_->Stop();
        Changed(true);
    });
    context_.document.AddObserver(this);
}

ReferenceCommands::~ReferenceCommands() { context_.document.RemoveObserver(this); }

ReferenceLayer& ReferenceCommands::Layer() const { return context_.view.Reference(); }

bool ReferenceCommands::HasPicture() const { return Layer().HasPicture(); }
bool ReferenceCommands::Shown() const { return HasPicture() && Layer().State().Shown(); }
int ReferenceCommands::Opacity() const { return HasPicture() ? Layer().State().Opacity() : 0; }
bool ReferenceCommands::Adjusting() const { return mover_ && mover_->Active(); }

void ReferenceCommands::ChoosePicture() {
    dialog_.filter = PictureFileFilter();
    if (dialog_.initialDir.isEmpty())
        dialog_.initialDir = context_.settings.Folder(kReferenceFolderName);
    if (!context_.platform.ChooseOpenFile(dialog_)) return;
    const std::filesystem::path path = LocalPath(dialog_.fileName);
    QImage picture = ReadReferencePicture(path);
    ReferencePicture state(picture.size());
    // A picture chosen in place of another shows as that one did.
    if (HasPicture()) state.SetOpacity(Layer().State().Opacity());
    Layer().Set(std::move(picture), state);
    picturePath_ = PathText(std::filesystem::absolute(path));
    dialog_.initialDir = FolderOf(picturePath_);
    context_.settings.SetFolder(kReferenceFolderName, dialog_.initialDir);
    Changed(true);
}

void ReferenceCommands::ToggleShown() {
    if (!HasPicture()) return;
    const bool shown = !Layer().State().Shown();
    Layer().Change([&](ReferencePicture& p) { p.SetShown(shown); });
    // Hidden, it cannot be moved.
    if (!shown && Adjusting()) mover_->Stop();
    Changed(true);
}

void ReferenceCommands::SetOpacity(int percent) {
    if (!HasPicture()) return;
    Layer().Change([&](ReferencePicture& p) {
        p.SetOpacity(percent);
        p.SetShown(true);
    });
    Changed(true);
}

void ReferenceCommands::ToggleAdjusting() {
    if (!HasPicture()) return;
    if (Adjusting()) {
        mover_->Stop();
    } else {
        Layer().Change([](ReferencePicture& p) { p.SetShown(true); });
        mover_->Start(
            tr("下絵を動かす：ドラッグか矢印キーで移動、ホイールか＋－キーで大きさ、Escで終わる"));
        context_.view.setFocus(Qt::OtherFocusReason);
    }
    Changed(true);
}

void ReferenceCommands::Fit() {
    if (!HasPicture()) return;
    Layer().Change([](ReferencePicture& p) {
        p.Fit();
        p.SetShown(true);
    });
    Changed(true);
}

void ReferenceCommands::Fill() {
    if (!HasPicture()) return;
    Layer().Change([](ReferencePicture& p) {
        p.Fill();
        p.SetShown(true);
    });
    Changed(true);
}

void ReferenceCommands::ConvertUnderSelection() {
    if (!HasPicture()) return;
    const ReferencePicture& state = Layer().State();
    QRect cells(0, 0, kGridSize, kGridSize);
    if (context_.view.HasSelection()) {
        const StageRegion selected = context_.view.SelectedRegion();
        cells = QRect(selected.column, selected.row, selected.columns, selected.rows);
    }
    // A cell belongs to the picture when most of it lies on the picture.
    const QRect covered(
        state.Place(),
        QSize(state.WidthCells(), std::max(1, static_cast<int>(std::lround(state.HeightCells())))));
    cells &= covered;
    if (cells.isEmpty()) {
        context_.platform.ShowMessage(tr("選択範囲の下に下絵がありません。"));
        return;
    }
    // A pixel a cell, each the average of the picture's pixels under its cell.
    const QImage part = Layer()
                            .Picture()
                            .copy(state.PixelsUnder(cells).toAlignedRect())
                            .scaled(cells.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    import_.ImportPicture(CheckedPicture(part),
                          CellRect{cells.x(), cells.y(), cells.width(), cells.height()});
}

void ReferenceCommands::Clear() {
    if (Adjusting()) mover_->Stop();
    Layer().Clear();
    picturePath_.clear();
    if (!workFile_.empty()) context_.settings.RemoveValueAt(ReferenceEntryKey(workFile_));
    context_.refreshActions();
}

void ReferenceCommands::Remember(bool now) {
    if (workFile_.empty() || !HasPicture()) return;
    const ReferencePicture& state = Layer().State();
    QStringList entry(kFieldCount);
    entry[kWorkFile] = PathText(workFile_);
    entry[kPicture] = picturePath_;
    entry[kColumn] = QString::number(state.Place().x());
    entry[kRow] = QString::number(state.Place().y());
    entry[kWidth] = QString::number(state.WidthCells());
    entry[kOpacity] = QString::number(state.Opacity());
    entry[kShown] = state.Shown() ? QStringLiteral("1") : QStringLiteral("0");
    context_.settings.SetValueAt(ReferenceEntryKey(workFile_), entry);
    if (now) context_.settings.Write();
}

void ReferenceCommands::Changed(bool now) {
    Remember(now);
    context_.refreshActions();
}

void ReferenceCommands::DocumentReplaced() {
    if (Adjusting()) mover_->Stop();
    Layer().Clear();
    picturePath_.clear();
    workFile_ = context_.document.FilePath();
    if (!workFile_.empty()) Restore();
    context_.refreshActions();
}

void ReferenceCommands::FileChanged() {
    // Saved under another name: the picture goes with the work file.
    if (workFile_ == context_.document.FilePath()) return;
    workFile_ = context_.document.FilePath();
    if (HasPicture()) {
        Remember(true);
        return;
    }
    // Saved over a work file that had a picture of its own: that one went with it.
    const QString key = ReferenceEntryKey(workFile_);
    if (context_.settings.ValueAt(key).isValid()) context_.settings.RemoveValueAt(key);
}

void ReferenceCommands::Restore() {
    const QString key = ReferenceEntryKey(workFile_);
    const QStringList entry = context_.settings.ValueAt(key).toStringList();
    if (entry.size() != kFieldCount || entry[kWorkFile] != PathText(workFile_)) return;
    QImage picture;
    try {
        picture = ReadReferencePicture(LocalPath(entry[kPicture]));
    } catch (const std::exception& error) {
        // Gone or damaged since: told, not asked about, and forgotten.
        Tell(tr("下絵を読めないため外しました：%1").arg(ErrorText(error)));
        context_.settings.RemoveValueAt(key);
        return;
    }
    ReferencePicture state(picture.size());
    state.SetWidth(entry[kWidth].toInt());
    state.MoveTo(QPoint(entry[kColumn].toInt(), entry[kRow].toInt()));
    state.SetOpacity(entry[kOpacity].toInt());
    state.SetShown(entry[kShown] != QStringLiteral("0"));
    Layer().Set(std::move(picture), state);
    picturePath_ = entry[kPicture];
}

void ReferenceCommands::Tell(const QString& text) {
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(&context_.window, &tip);
    // Also the stage view's hint until the mouse moves over it, so that the
    // mouse entering it as the window appears does not take the note away.
    SetHint(&context_.view, text);
}

}  // namespace picoran
