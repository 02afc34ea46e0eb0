// The bitmap conversion commands: a picture from a file or the clipboard, the
// placement dialog, and the conversion into mini blocks by the model's rules.
#include <QDialog>

#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/pictures/picture_formats.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/file_names.h"

namespace picoran {

void MainWindow::ImportBitmapFile() {
    if (!platform_.ChooseOpenFile(openBitmapDialog_)) return;
    ImportPictureFile(LocalPath(openBitmapDialog_.fileName));
}

void MainWindow::ImportPictureFile(const std::filesystem::path& path) {
    const DecodedPicture picture = ReadPictureFile(path);
    openBitmapDialog_.initialDir = FolderOf(PathText(path));
    ImportPicture(picture);
}

void MainWindow::ImportClipboardBitmap() {
    const DecodedPicture picture = platform_.ClipboardPicture();
    if (picture.problem == PictureProblem::Missing ||
        picture.problem == PictureProblem::Unreadable) {
        platform_.ShowMessage(tr("クリップボードにビットマップがありません。"));
        return;
    }
    ImportPicture(picture);
}

void MainWindow::ImportPicture(const DecodedPicture& picture) {
    // A picture that does not fit was never decoded, or is gone already.
    if (picture.problem == PictureProblem::TooLarge) {
        platform_.ShowMessage(PictureTooLargeMessage());
        return;
    }
    if (picture.picture.isNull()) return;
    bitmapDialog_->LoadPicture(picture.picture);
    bitmapDialog_->PreparePlacement();
    // Only 開始 converts: Esc and the close box leave the stage as it was.
    if (platform_.ShowModal(*bitmapDialog_) != QDialog::Accepted) return;
    document_.ImportPicture(ToPixelGrid(bitmapDialog_->Picture()), bitmapDialog_->StartX(),
                            bitmapDialog_->StartY(), bitmapDialog_->Options());
}

}  // namespace picoran
