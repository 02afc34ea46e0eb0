// The work file as others may change it: the question before a save writes
// over a file changed since it was read or saved here, the look at the file
// when the window is activated, and the lock that tells when the file is open
// in another editor. A read-only file is replaced only when the user says so.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>

#include "formats/file_io.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/file_names.h"
#include "ui/text/shown_text.h"

namespace picoran {

namespace {

// The main window's source texts, which its tr() translates.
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

bool MainWindow::event(QEvent* event) {
    // Looked at once the activation is done, not in the middle of it.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(
            this, [this] { LookAtWorkFile(); }, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

Answer MainWindow::AskBeforeWritingOver() {
    workFileLock_.TakeOver();
    // A file made read-only since it was opened is replaced only when the user says so.
    if (const std::optional<std::filesystem::path> target = document_.SaveTarget();
        target && IsReadOnlyFile(*target))
        if (const Answer answer =
                platform_.AskYesNoCancel(tr(kReadOnlyQuestion).arg(ShownText(PathText(*target))));
            answer != Answer::Yes)
            return answer;
    // Only the file read is written over: a legacy file's work goes beside it.
    if (document_.SaveTarget() != document_.FilePath() || !document_.FileChangedOnDisk())
        return Answer::Yes;
    // The question tells of the change: coming back to the window does not again.
    toldChange_ = StampOf(document_.FilePath());
    return platform_.AskYesNoCancel(tr(kChangedQuestion));
}

void MainWindow::LookAtWorkFile() {
    workFileLock_.TakeOver();
    // Not in the middle of a command that shows a dialog: the next activation looks.
    if (lookingAtWorkFile_ || QApplication::activeModalWidget() || !document_.FileChangedOnDisk())
        return;
    // Each change is told once; the question before a save stays.
    const std::optional<FileStamp> stamp = StampOf(document_.FilePath());
    if (stamp == toldChange_) return;
    toldChange_ = stamp;
    lookingAtWorkFile_ = true;
    if (document_.IsModified()) {
        platform_.ShowMessage(tr(kChangedNotice));
    } else if (platform_.AskYesNo(tr(kReopenQuestion))) {
        const std::filesystem::path path = document_.FilePath();
        Guard([&] { ReadDocument(path, FileKind::Work); });
    }
    lookingAtWorkFile_ = false;
}

void MainWindow::LockWorkFile() {
    if (document_.FilePath() == workFileLock_.Path()) return;
    workFileLock_.Take(document_.FilePath());
    toldChange_.reset();
}

void MainWindow::TellIfOpenElsewhere() {
    if (workFileLock_.IsHeldElsewhere()) platform_.ShowMessage(tr(kOpenElsewhere));
}

}  // namespace picoran
