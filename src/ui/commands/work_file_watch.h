// The work file as others may change it: the question before a save writes
// over a file changed since it was read or saved here, the look at the file
// when the window is activated, and the lock that tells when the file is open
// in another editor.
#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "formats/file_stamp.h"
#include "ui/commands/command_context.h"
#include "ui/platform/platform.h"
#include "ui/recovery/work_file_lock.h"

namespace picoran {

class WorkFileWatch {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    // `reopen` reads the work file again.
    WorkFileWatch(CommandContext& context, std::function<void()> reopen);

    // Before a save over the work file: Yes to write, No to save under another
    // name, Cancel to stop; asked only when the file changed since.
    Answer AskBeforeWritingOver();
    // Offers to open the work file again when it changed and the document did
    // not, or tells that it changed; once for each change.
    void LookAtWorkFile();
    // Holds the lock of the document's file.
    void LockWorkFile();
    void TellIfOpenElsewhere();
    // The work file's change as it is now counts as told.
    void MarkChangeTold();

  private:
    CommandContext& context_;
    std::function<void()> reopen_;
    WorkFileLock workFileLock_;
    std::optional<FileStamp> toldChange_;  // the file's last change told
    bool lookingAtWorkFile_ = false;
};

}  // namespace picoran
