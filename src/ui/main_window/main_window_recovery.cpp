// Work left in recovery copies by editors that ended abnormally, offered back
// at start: every copy in one dialog, the damaged ones put aside. Temporary
// files that their saves left are taken in first.
#include <QDir>

#include "ui/dialogs/recovery_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/file_names.h"
#include "ui/recovery/left_temporaries.h"
#include "ui/recovery/recovery_writer.h"
#include "ui/text/shown_text.h"

namespace picoran {

namespace {

QString DamagedCopiesMessage(const QStringList& keptAside) {
    return MainWindow::tr(
               "復元用のコピーが壊れているため、開きませんでした。\n"
               "コピーは次の名前で残してあります。\n") +
           FewNames(keptAside);
}

}  // namespace

void MainWindow::OfferRecovery() {
    // Where saves of the editor's have written: a save that was killed left its file there.
    QStringList folders{FolderOf(settings_.Path()), recovery_->Store().Folder()};
    for (const QString& file : settings_.RecentFiles()) folders << FolderOf(file);
    TakeInLeftTemporaries(folders, recovery_->Store());
    const LeftCopies copies = recovery_->Store().FindLeftCopies();
    if (copies.sound.empty()) {
        // Nothing to decide: the damaged copies are told in one message.
        if (!copies.keptAside.isEmpty())
            platform_.ShowMessage(DamagedCopiesMessage(copies.keptAside));
        return;
    }
    RecoveryDialog dialog(copies, this);
    platform_.ShowModal(dialog);
    for (const int discarded : dialog.Discarded())
        RecoveryStore::Discard(copies.sound[static_cast<std::size_t>(discarded)].path);
    if (const std::optional<int> restored = dialog.Restored())
        RestoreLeftCopy(copies.sound[static_cast<std::size_t>(*restored)]);
}

void MainWindow::RestoreLeftCopy(const LeftCopy& left) {
    HeldCopy copy(left.path);
    // Another editor started meanwhile may have taken it.
    const std::optional<RecoverySnapshot> snapshot =
        copy.IsHeld() ? copy.Read() : std::optional<RecoverySnapshot>();
    if (!snapshot) {
        platform_.ShowMessage(tr("この作業は復元できなくなりました。\n") +
                              ShownText(QDir::toNativeSeparators(left.path)));
        return;
    }
    document_.Restore(*snapshot);
    // The dialog told of a newer file: coming back to the window does not again.
    if (left.fileNewer) toldChange_ = StampOf(document_.FilePath());
    // The old copy goes only once this editor's own copy holds the work.
    if (recovery_->WriteNow()) copy.Remove();
}

}  // namespace picoran
