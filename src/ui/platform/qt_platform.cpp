#include "ui/platform/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "formats/region_clipboard.h"
#include "formats/stage_clipboard.h"
#include "ui/pictures/picture_formats.h"
#include "ui/platform/editor_clipboard.h"
#include "ui/text/editor_language.h"

namespace picoran {

namespace {

// Room a window manager's title bar takes besides the title: the window's
// icon and its buttons.
constexpr int kTitleBarExtras = 120;
constexpr int kFileDialogWidth = 760;
constexpr int kFileDialogHeight = 460;
constexpr int kSidebarPadding = 8;  // beside the widest place

// A message box as wide as its longest line and its title. Qt wraps a line
// wider than 500 pixels wherever it likes, in the middle of a Japanese word,
// and sizes the box by its text alone, so that the title bar cuts the title.
void FitTextAndTitle(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int title =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4 + kTitleBarExtras;
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 800;
    label->setMinimumWidth(std::min(room, std::max(widest, title)));
}

int WidestPlace(const QListView& places) {
    const QAbstractItemModel* model = places.model();
    int widest = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        widest = std::max(widest, places.sizeHintForIndex(model->index(row, 0)).width());
    return widest;
}

// Qt's own file dialog opens small, with columns cut to a fixed width: the
// dates and the places in the side bar end in "…". The name column takes the
// room the others leave. A native dialog has none of these parts.
void WidenFileDialog(QFileDialog& box) {
    box.resize(box.sizeHint().expandedTo(QSize(kFileDialogWidth, kFileDialogHeight)));
    if (auto* list = box.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The side bar's width is restored from Qt's settings when the dialog
    // shows, so it is set once the dialog is open.
    QTimer::singleShot(0, &box, [&box] {
        auto* places = box.findChild<QListView*>(QStringLiteral("sidebar"));
        auto* splitter = box.findChild<QSplitter*>(QStringLiteral("splitter"));
        if (!places || !splitter || splitter->count() != 2) return;
        const int room = WidestPlace(*places) + 2 * places->frameWidth() + kSidebarPadding;
        splitter->setSizes({room, box.width() - room});
    });
}

}  // namespace

void QtPlatform::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, EditorTitle(), text, QMessageBox::Ok, parent_);
    FitTextAndTitle(box);
    Run(box);
}

bool QtPlatform::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, EditorTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    // Esc and the close box give the escape button: No.
    box.setEscapeButton(QMessageBox::No);
    FitTextAndTitle(box);
    return Run(box) == QMessageBox::Yes;
}

Answer QtPlatform::AskYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, EditorTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // Access letters as the yes/no questions have them.
    box.button(QMessageBox::Yes)
        ->setText(QCoreApplication::translate("picoran::QtPlatform", "はい(&Y)"));
    box.button(QMessageBox::No)
        ->setText(QCoreApplication::translate("picoran::QtPlatform", "いいえ(&N)"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("picoran::QtPlatform", "キャンセル(&C)"));
    // Esc and the close box give the escape button: nothing is decided.
    box.setEscapeButton(QMessageBox::Cancel);
    FitTextAndTitle(box);
    switch (Run(box)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

bool QtPlatform::ChooseFile(FileDialogSpec& dialog, bool save) {
    QFileDialog box(parent_);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilters(QtNameFilters(dialog.filter));
    // The descriptions name their patterns themselves.
    box.setOption(QFileDialog::HideNameFilterDetails);
    box.setDefaultSuffix(dialog.defaultExt);
    if (save && !dialog.overwritePrompt) box.setOption(QFileDialog::DontConfirmOverwrite);
    QString dir = dialog.initialDir;
    if (!dialog.fileName.isEmpty()) {
        const QFileInfo offered(dialog.fileName);
        if (offered.isAbsolute()) dir = offered.absolutePath();
        box.selectFile(offered.fileName());
    }
    if (!dir.isEmpty()) box.setDirectory(dir);
    WidenFileDialog(box);
    if (Run(box) != QDialog::Accepted) return false;
    const QStringList chosen = box.selectedFiles();
    if (chosen.isEmpty()) return false;
    // Native dialogs may ignore the default suffix, so it is checked here.
    dialog.fileName =
        QDir::toNativeSeparators(ApplyDefaultExtension(chosen.front(), dialog.defaultExt));
    return true;
}

bool QtPlatform::ChooseOpenFile(FileDialogSpec& dialog) { return ChooseFile(dialog, false); }

bool QtPlatform::ChooseSaveFile(FileDialogSpec& dialog) { return ChooseFile(dialog, true); }

void QtPlatform::ReportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, EditorTitle(), text, QMessageBox::Ok, parent_);
    FitTextAndTitle(box);
    Run(box);
}

DecodedPicture QtPlatform::ClipboardPicture() {
    const QClipboard* clipboard = QApplication::clipboard();
    return PictureFromMimeData(clipboard ? clipboard->mimeData() : nullptr);
}

QByteArray QtPlatform::ClipboardCells() { return ClipboardBytes(kRegionMimeType); }

// Image programs take the picture: as PNG, and in the system's own form.
void QtPlatform::SetClipboardCells(const QByteArray& cells, const QImage& picture) {
    PutOnClipboard(kRegionMimeType, cells, picture);
}

QByteArray QtPlatform::ClipboardStages() { return ClipboardBytes(kStagesMimeType); }

void QtPlatform::SetClipboardStages(const QByteArray& stages, const QImage& picture) {
    PutOnClipboard(kStagesMimeType, stages, picture);
}

int QtPlatform::ShowModal(QDialog& dialog) { return Run(dialog); }

int QtPlatform::Run(QDialog& dialog) {
    // A box asked from a dialog, or from another of the editor's windows
    // (the stage overview), gives the keys back to that window.
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    const QPointer<QWidget> asking =
        modal ? modal.data()
              : (QApplication::activeWindow() != parent_ ? QApplication::activeWindow() : nullptr);
    const int result = dialog.exec();
    if (asking && asking != &dialog && asking->isVisible()) {
        asking->activateWindow();
    } else if (parent_ && parent_->isVisible()) {
        parent_->activateWindow();
        // The window's own control for the keys (its focus proxy) takes them again.
        parent_->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

}  // namespace picoran
