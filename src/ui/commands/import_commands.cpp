/*
 * Takes a picture from a file, the clipboard or a caller that has already decoded it, and converts
 * it into the stage shown. The file and clipboard routes each produce a DecodedPicture and end in
 * ImportPicture, which turns away what cannot be used and runs the shared placement dialog. The
 * document changes only in the last step, after the dialog was accepted.
 */
#include "ui/commands/import_commands.h"

#include <QDialog>

#include "editor/working_document.h"
#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/pictures/picture_formats.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/file_names.h"
#include "ui/stage/stage_view.h"

namespace picoran {

void ImportCommands::ImportBitmapFile() {
    FileDialogSpec& dialog = context_.dialogs.files.openBitmap;
    if (!context_.platform.ChooseOpenFile(dialog)) return;
    ImportPictureFile(LocalPath(dialog.fileName));
}

void ImportCommands::ImportPictureFile(const std::filesystem::path& path) {
    const DecodedPicture picture = ReadPictureFile(path);
    // Set before the import, so the next file dialog starts in this folder even when the placement
    // is cancelled; a path that came from no dialog counts too.
    context_.dialogs.files.openBitmap.initialDir = FolderOf(PathText(path));
    ImportPicture(picture);
}

void ImportCommands::ImportClipboardBitmap() {
    const DecodedPicture picture = context_.platform.ClipboardPicture();
    // A picture that is too large passes on, as ImportPicture has its own message with the size.
    if (picture.problem == PictureProblem::Missing ||
        picture.problem == PictureProblem::Unreadable) {
        context_.platform.ShowMessage(tr("クリップボードにビットマップがありません。"));
        return;
    }
    ImportPicture(picture);
}

void ImportCommands::ImportPicture(const DecodedPicture& picture, std::optional<CellRect> aim) {
    // A picture that does not fit was never decoded, or is gone already.
    if (picture.problem == PictureProblem::TooLarge) {
        context_.platform.ShowMessage(PictureTooLargeMessage(picture.size));
        return;
    }
    if (picture.picture.isNull()) return;
    BitmapImportDialog& dialog = context_.dialogs.bitmap.Get();
    dialog.LoadPicture(picture.picture);
    std::optional<CellRect> selection;
    if (const StageRegion region = context_.view.SelectedRegion(); region.columns > 0)
        selection = CellRect{region.column, region.row, region.columns, region.rows};
    // An aim wins over the selection, and the flag passed below tells the dialog which of the two
    // it got.
    if (aim) selection = aim;
    dialog.PrepareConversion(context_.document.StageCells(context_.document.CurrentStage()),
                             selection, aim.has_value());
    // Only 開始 converts: Esc and the close box leave the stage as it was.
    if (context_.platform.ShowModal(dialog) != QDialog::Accepted) return;
    context_.document.ImportPicture(dialog.WorkingPicture(), dialog.Conversion());
}

}  // namespace picoran
