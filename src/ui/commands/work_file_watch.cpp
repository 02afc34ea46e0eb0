#include "ui/commands/work_file_watch.h"

#include <QApplication>

#include "editor/working_document.h"
#include "formats/file_io.h"
#include "ui/platform/file_names.h"
#include "ui/platform/guard.h"
#include "ui/text/shown_text.h"

namespace picoran {

namespace {

constexpr const char* kChangedQuestion =
    QT_TRANSLATE_NOOP("picoran::MainWindow",
                      "作業ファイルは他のプログラムによって変更されています。上書きしますか？");
constexpr const char* kReadOnlyQuestion = QT_TRANSLATE_NOOP(
    "picoran::MainWindow", "%1\nは読み取り専用になっています。\n置き換えて保存しますか？");
constexpr const char* kReopenQuestion =
    QT_TRANSLATE_NOOP("picoran::MainWindow",
                      "作業ファイルは他のプログラムによって変更されています。\n開き直しますか？");
constexpr const char* kChangedNotice =
    QT_TRANSLATE_NOOP("picoran::MainWindow",
                      "作業ファイルは他のプログラムによって変更されています。\n"
                      "保存するときに、上書きするかどうかをお尋ねします。");
constexpr const char* kOpenElsewhere =
    QT_TRANSLATE_NOOP("picoran::MainWindow",
                      "この作業ファイルは、ほかのエディタでも開かれています。\n"
                      "両方で編集すると、あとから保存する方で上書きするかどうかをお尋ねします。");

}  // namespace

WorkFileWatch::WorkFileWatch(CommandContext& context, std::function<void()> reopen)
    : context_(context), reopen_(std::move(reopen)) {}

Answer WorkFileWatch::AskBeforeWritingOver() {
    WorkingDocument& document = context_.document;
    workFileLock_.TakeOver();
    // A file made read-only since it was opened is replaced only when the user says so.
    if (const std::optional<std::filesystem::path> target = document.SaveTarget();
        target && IsReadOnlyFile(*target))
        if (const Answer answer = context_.platform.AskYesNoCancel(
                tr(kReadOnlyQuestion).arg(ShownText(PathText(*target))));
            answer != Answer::Yes)
            return answer;
    // Only the file read is written over: a legacy file's work goes beside it.
    if (document.SaveTarget() != document.FilePath() || !document.FileChangedOnDisk())
        return Answer::Yes;
    // The question tells of the change: coming back to the window does not again.
    toldChange_ = StampOf(document.FilePath());
    return context_.platform.AskYesNoCancel(tr(kChangedQuestion));
}

void WorkFileWatch::LookAtWorkFile() {
    WorkingDocument& document = context_.document;
    workFileLock_.TakeOver();
    // Not in the middle of a command that shows a dialog: the next activation looks.
    if (lookingAtWorkFile_ || QApplication::activeModalWidget() || !document.FileChangedOnDisk())
        return;
    // Each change is told once; the question before a save stays.
    const std::optional<FileStamp> stamp = StampOf(document.FilePath());
    if (stamp == toldChange_) return;
    toldChange_ = stamp;
    lookingAtWorkFile_ = true;
    if (document.IsModified()) {
        context_.platform.ShowMessage(tr(kChangedNotice));
    } else if (context_.platform.AskYesNo(tr(kReopenQuestion))) {
        RunGuarded(context_.platform, reopen_);
    }
    lookingAtWorkFile_ = false;
}

void WorkFileWatch::LockWorkFile() {
    if (context_.document.FilePath() == workFileLock_.Path()) return;
    workFileLock_.Take(context_.document.FilePath());
    toldChange_.reset();
}

void WorkFileWatch::MarkChangeTold() { toldChange_ = StampOf(context_.document.FilePath()); }

void WorkFileWatch::TellIfOpenElsewhere() {
    if (workFileLock_.IsHeldElsewhere()) context_.platform.ShowMessage(tr(kOpenElsewhere));
}

}  // namespace picoran
