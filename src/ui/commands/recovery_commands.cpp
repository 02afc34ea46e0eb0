#include "ui/commands/recovery_commands.h"

#include <QDir>

#include "editor/working_document.h"
#include "ui/commands/work_file_watch.h"
#include "ui/dialogs/recovery_dialog.h"
#include "ui/platform/file_names.h"
#include "ui/platform/platform.h"
#include "ui/recovery/left_temporaries.h"
#include "ui/recovery/recovery_writer.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/shown_text.h"

namespace picoran {

namespace {

QString DamagedCopiesMessage(const QStringList& keptAside) {
    return QCoreApplication::translate("picoran::MainWindow",
                                       "復元用のコピーが壊れているため、開きませんでした。\n"
                                       "コピーは次の名前で残してあります。\n") +
           FewNames(keptAside);
}

}  // namespace

void RecoveryCommands::OfferRecovery() {
    // Where saves of the editor's have written: a save that was killed left its file there.
    QStringList folders{FolderOf(context_.settings.Path()), recovery_.Store().Folder()};
    for (const QString& file : context_.settings.RecentFiles()) folders << FolderOf(file);
    TakeInLeftTemporaries(folders, recovery_.Store());
    const LeftCopies copies = recovery_.Store().FindLeftCopies();
    if (copies.sound.empty()) {
        // Nothing to decide: the damaged copies are told in one message.
        if (!copies.keptAside.isEmpty())
            context_.platform.ShowMessage(DamagedCopiesMessage(copies.keptAside));
        return;
    }
    RecoveryDialog dialog(copies, &context_.window);
    context_.platform.ShowModal(dialog);
    for (const int discarded : dialog.Discarded())
        RecoveryStore::Discard(copies.sound[static_cast<std::size_t>(discarded)].path);
    if (const std::optional<int> restored = dialog.Restored())
        RestoreLeftCopy(copies.sound[static_cast<std::size_t>(*restored)]);
}

void RecoveryCommands::RestoreLeftCopy(const LeftCopy& left) {
    HeldCopy copy(left.path);
    // Another editor started meanwhile may have taken it.
    const std::optional<RecoverySnapshot> snapshot =
        copy.IsHeld() ? copy.Read() : std::optional<RecoverySnapshot>();
    if (!snapshot) {
        context_.platform.ShowMessage(tr("この作業は復元できなくなりました。\n") +
                                      ShownText(QDir::toNativeSeparators(left.path)));
        return;
    }
    context_.document.Restore(*snapshot);
    // The dialog told of a newer file: coming back to the window does not again.
    if (left.fileNewer) watch_.MarkChangeTold();
    // The old copy goes only once this editor's own copy holds the work.
    if (recovery_.WriteNow()) copy.Remove();
}

}  // namespace picoran
