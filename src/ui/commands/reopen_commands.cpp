/*
 * Keeps the start option in the settings and at start hands the first recent file to FileCommands
 * to open.
 */
#include "ui/commands/reopen_commands.h"

#include "editor/working_document.h"
#include "ui/commands/file_commands.h"
#include "ui/settings/editor_settings.h"

namespace picoran {

bool ReopenCommands::ReopensLast() const { return context_.settings.Recall(kRememberedReopenLast); }

void ReopenCommands::ToggleReopenLast() {
    context_.settings.Remember(kRememberedReopenLast, !ReopensLast());
    context_.settings.Write();
}

void ReopenCommands::ReopenLastAtStart() {
    const WorkingDocument& document = context_.document;
    // Unsaved changes or a file path mean that the document already holds something, which the
    // last work file must not replace.
    if (!ReopensLast() || document.IsModified() || !document.FilePath().empty()) return;
    const QStringList recent = context_.settings.RecentFiles();
    if (!recent.isEmpty()) files_.OpenRecentFile(recent.front());
}

}  // namespace picoran
