// The bitmap conversion commands: a picture from a file or the clipboard, the
// placement dialog, and the conversion into mini blocks by the model's rules.
#include <QDialog>
#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

#include "model/bitmap_match.h"
#include "ui/bitmap_import_dialog.h"
#include "ui/main_window.h"
#include "ui/rgb_picture.h"

namespace picoran {

namespace {

QImage ReadPicture(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error(
            (path + QStringLiteral(": ") + reader.errorString()).toStdString());
    return picture;
}

}  // namespace

void MainWindow::ImportBitmapFile() {
    if (!platform_.ChooseOpenFile(openBitmapDialog_)) return;
    ImportPictureFile(openBitmapDialog_.fileName);
}

void MainWindow::ImportPictureFile(const QString& path) {
    const QImage picture = ReadPicture(path);
    openBitmapDialog_.initialDir = QFileInfo(path).absolutePath();
    ImportPicture(picture);
}

void MainWindow::ImportClipboardBitmap() {
    const QImage picture = platform_.ClipboardImage();
    if (picture.isNull()) {
        platform_.ShowMessage(QStringLiteral("クリップボードにビットマップがありません。"));
        return;
    }
    ImportPicture(picture);
}

void MainWindow::ImportPicture(const QImage& picture) {
    bitmapDialog_->LoadPicture(picture);
    if (!FitsStage(picture.width(), picture.height())) {
        platform_.ShowMessage(QStringLiteral("サイズが24x24以内でありません！"));
        return;
    }
    bitmapDialog_->PreparePlacement();
    // Only 開始 converts: Esc and the close box leave the stage as it was.
    if (platform_.ShowModal(*bitmapDialog_) != QDialog::Accepted) return;
    document_.ImportPicture(ToPixelGrid(bitmapDialog_->Picture()), bitmapDialog_->StartX(),
                            bitmapDialog_->StartY(), bitmapDialog_->Options());
}

}  // namespace picoran
